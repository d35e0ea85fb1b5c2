/*
 * Measures text and lists font families through Qt's font classes. Every measurement first turns a
 * FontSpec into a QFont with to_qfont, so sizes follow the font Qt is given. Multi-line text is
 * cut by text_lines, then measured line by line in measure_text, which the width and height
 * helpers call.
 */
#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

#include "common/cp1252.h"
#include "platform/form_internal.h"
#include "platform/text.h"

namespace platform {

// The views point into the caller's text and must not outlive it.
std::vector<std::string_view> text_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    // CR LF counts as one break: in "ab\r\nc", end is 2 and start becomes 4. A trailing break
    // leaves start at the size, giving a last empty line.
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
}

std::vector<std::string> font_families() {
  std::vector<std::string> out;
  for (const QString& f : QFontDatabase::families()) {
    if (QFontDatabase::isPrivateFamily(f)) continue;
    out.push_back(from_qstring(f));
  }
  std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
    const std::string ua = cp1252::upper(a);
    const std::string ub = cp1252::upper(b);
    // Names differing only in case get a fixed order, and exact duplicates end up adjacent, as
    // unique needs.
    return ua != ub ? ua < ub : a < b;
  });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

double screen_font_size(double points) {
  const QFont f = to_qfont(FontSpec{.size = points});
  return f.pixelSize() * 72.0 / 96.0;
}

TextSize measure_text(std::string_view text, const FontSpec& font) {
  const QFontMetrics m(to_qfont(font));
  TextSize size;
  for (const std::string_view line : text_lines(text)) {
    size.width = std::max(size.width, static_cast<int>(m.horizontalAdvance(to_qstring(line))));
    size.height += m.height();
  }
  return size;
}

int text_width(std::string_view text, const FontSpec& font) { return measure_text(text, font).width; }
int text_height(std::string_view text, const FontSpec& font) { return measure_text(text, font).height; }

FontMetrics font_metrics(const FontSpec& font) {
  const QFontMetrics m(to_qfont(font));
  return {m.ascent(), m.descent(), m.ascent() + m.descent()};
}

}  // namespace platform
