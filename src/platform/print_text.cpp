// Plain text onto the printer's pages, over the Printer interface only.
#include <algorithm>
#include <string>

#include "platform/printer.h"

namespace platform {

namespace {

// The longest head of `line` that fits `width`: cut after the last space that
// fits, else after the last character that fits (at least one character).
size_t fitting_head(Printer& p, std::string_view line, int width, const FontSpec& font, size_t& skip) {
  skip = 0;
  if (p.text_width(line, font) <= width) return line.size();
  // Binary search for the longest prefix that fits.
  size_t lo = 1;
  size_t hi = line.size();
  while (lo < hi) {
    const size_t mid = (lo + hi + 1) / 2;
    if (p.text_width(line.substr(0, mid), font) <= width) lo = mid;
    else hi = mid - 1;
  }
  const size_t space = line.substr(0, lo + 1).find_last_of(' ');
  if (space != std::string_view::npos && space > 0) {
    skip = 1;
    return space;
  }
  return lo;
}

}  // namespace

bool print_plain_text(Printer& p, std::string_view text, const FontSpec& font) {
  if (p.name().empty()) return true;
  const PageSize page = p.page_size();
  const int line_height = std::max(1, p.text_height("Ag", font));
  int y = 0;
  const auto next_line = [&] {
    y += line_height;
    if (y + line_height > page.height) {
      p.new_page();
      y = 0;
    }
  };
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    while (!line.empty()) {
      size_t skip = 0;
      const size_t head = fitting_head(p, line, page.width, font, skip);
      p.print_text(0, y, line.substr(0, head), font);
      line.remove_prefix(head + skip);
      if (!line.empty()) next_line();
    }
    if (end >= text.size()) break;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    next_line();
  }
  // The line end after the text moves nothing that could still be seen: no
  // page is started for it.
  return p.end_document();
}

}  // namespace platform
