/*
 * Draws lines of text on a white picture and, on request, saves it. The size comes from the
 * metrics of the very font that draws the text, so nothing is cut off; saving draws the page
 * afresh through the same function.
 */
#include "support/page_image.h"

#include <algorithm>
#include <cmath>

#include "platform/fonts.h"

namespace fixtures {

platform::Picture draw_page(const std::vector<std::string>& lines, const platform::FontSpec& font,
                            const Page_layout& layout) {
  platform::FontSpec hard = font;
  hard.antialias = false;
  const int line_height = platform::font_metrics(hard).height;
  const int pitch = std::max(1, static_cast<int>(std::lround(line_height * layout.line_spacing)));
  int width = 1;
  for (const std::string& l : lines) width = std::max(width, platform::text_width(l, hard));
  // The last line takes its own height, not a whole pitch: 3 lines of height 10 at pitch 15 need 2
  // * 15 + 10 = 40.
  const int text_height = lines.empty() ? 1 : pitch * static_cast<int>(lines.size() - 1) + line_height;
  platform::Picture page(width + 2 * layout.margin, text_height + 2 * layout.margin, platform::rgb(255, 255, 255));
  for (size_t i = 0; i < lines.size(); ++i) {
    page.print_text(layout.margin, layout.margin + static_cast<int>(i) * pitch, lines[i], hard, 0);
  }
  return page;
}

bool save_page_bmp(const std::string& path, const std::vector<std::string>& lines, const platform::FontSpec& font,
                   const Page_layout& layout) {
  return draw_page(lines, font, layout).save_bmp(path);
}

}  // namespace fixtures
