#pragma once
// The screen's fonts and text measurement, in pixels at 96 dots per inch,
// the same sizes that Picture::print_text draws.
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture.h"

namespace platform {

// The font families of the screen, Windows-1252, sorted without regard to
// case, each once. Needs the application object.
std::vector<std::string> font_families();

// The size in points that a font of `points` really gets on the screen:
// fonts are drawn at whole pixels at 96 dots per inch (10 points are 13
// pixels, which are 9.75 points).
double screen_font_size(double points);

struct TextSize {
  int width = 0;   // pixels: the widest line
  int height = 0;  // pixels: the number of lines times the font's height
};

// The size of a Windows-1252 text in a font. A line end (CR LF, or a lone CR
// or LF) starts a new line; the empty text is one empty line (width 0, one
// font height), as the original measured it.
TextSize measure_text(std::string_view text, const FontSpec& font);
int text_width(std::string_view text, const FontSpec& font);
int text_height(std::string_view text, const FontSpec& font);

struct FontMetrics {
  int ascent = 0;   // pixels above the base line
  int descent = 0;  // pixels below it
  int height = 0;   // ascent + descent: one line
};
FontMetrics font_metrics(const FontSpec& font);

}  // namespace platform
