#pragma once
// Page pictures for end-to-end tests: lines of black text on white, drawn
// without antialiasing, so that a test knows exactly what a page holds.
#include <string>
#include <vector>

#include "platform/picture.h"

namespace fixtures {

struct Page_layout {
  int margin = 20;            // pixels around the text on every side
  double line_spacing = 1.5;  // line pitch as a multiple of the font's height
};

// Lines are Windows-1252. The page is as wide as the widest line and as
// tall as the lines need, plus the margins; the first line's top is at the
// top margin, each next line `line_spacing` font heights lower.
platform::Picture draw_page(const std::vector<std::string>& lines, const platform::FontSpec& font,
                            const Page_layout& layout = {});

// The same page saved as a 24-bit BMP; false when it cannot be written.
bool save_page_bmp(const std::string& path, const std::vector<std::string>& lines, const platform::FontSpec& font,
                   const Page_layout& layout = {});

// The two pictures have the same size and the same pixels.
inline bool same_pixels(const platform::Picture& a, const platform::Picture& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

}  // namespace fixtures
