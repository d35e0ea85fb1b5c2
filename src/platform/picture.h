#pragma once
// A picture of 32-bit pixels: what the original's picture boxes hold. Colours
// are R + 256 G + 65536 B; a pixel outside the picture reads as -1.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QImage;

namespace platform {

using Colour = int32_t;  // R + 256 G + 65536 B
constexpr Colour rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

struct FontSpec {
  std::string name = "DejaVu Sans";  // family
  double size = 12;                  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  // Off where characters are drawn to be recognised: only pure ink and background.
  bool antialias = true;
};

class Picture {
 public:
  Picture();  // empty
  Picture(int width, int height, Colour fill = 0xFFFFFF);
  ~Picture();
  Picture(const Picture& other);
  Picture& operator=(const Picture& other);
  Picture(Picture&& other) noexcept;
  Picture& operator=(Picture&& other) noexcept;

  bool empty() const;
  int width() const;   // pixels; 0 when empty
  int height() const;

  Colour pixel(int x, int y) const;          // -1 outside or when empty
  void set_pixel(int x, int y, Colour c);    // ignored outside
  // Raw rows for the engine's hot loops: pixels as 0xFFRRGGBB words.
  uint32_t* row(int y);
  const uint32_t* row(int y) const;

  void fill(Colour c);
  void clear();  // makes the picture empty
  void line(int x1, int y1, int x2, int y2, Colour c);
  void box(int x1, int y1, int x2, int y2, Colour c, bool filled);
  // Text drawn with its top-left corner at (x, y); the text is Windows-1252.
  void print_text(int x, int y, std::string_view text, const FontSpec& font, Colour c);

  // BMP, DIB, ICO, JPG, GIF, PNG and WMF files. The empty name gives the empty
  // picture (how pictures are cleared). False when the file cannot be read;
  // the picture is then empty.
  bool load(const std::string& path);
  bool save_bmp(const std::string& path) const;

  // For the window layer only.
  QImage& image();
  const QImage& image() const;

 private:
  std::unique_ptr<QImage> image_;
};

}  // namespace platform
