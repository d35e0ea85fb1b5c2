#pragma once
// A picture of 32-bit pixels: what the original's picture boxes hold. Colours
// are R + 256 G + 65536 B; a pixel outside the picture reads as -1.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QFont;
class QImage;

namespace platform {

using Colour = int32_t;  // R + 256 G + 65536 B
constexpr Colour rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// The most pixels a loaded picture may hold: a 600 dpi A3 page (7016 x 9922)
// with a little room. Every decoder is bounded by it before it allocates.
inline constexpr int64_t kMaxPicturePixels = 70'000'000;

// Why the last load gave no picture.
enum class LoadError {
  none,
  cannot_read,             // missing, not readable, or the read failed
  not_a_regular_file,      // a folder, a named pipe, a device: never read
  too_large,               // more than kMaxPicturePixels, or a file too big to be one
  not_a_picture,           // no decoder takes it, or its data is damaged
  out_of_memory,           // within the bound, but the pixels could not be allocated
  metafile_without_fonts,  // libwmf found none of its fonts (Debian fonts-urw-base35)
  incomplete,              // its data ends before its last pixel: a JPEG cut short
};
// A short English description, for test failures.
const char* describe(LoadError error);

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
  int width() const;  // pixels; 0 when empty
  int height() const;

  Colour pixel(int x, int y) const;        // -1 outside or when empty
  void set_pixel(int x, int y, Colour c);  // ignored outside
  // Raw rows for the engine's hot loops: pixels as 0xFFRRGGBB words.
  uint32_t* row(int y);
  const uint32_t* row(int y) const;

  void fill(Colour c);
  void clear();  // makes the picture empty
  // Both end points are drawn; parts outside the picture are clipped.
  void line(int x1, int y1, int x2, int y2, Colour c);
  // The rectangle between the two corners, both included, in either order.
  void box(int x1, int y1, int x2, int y2, Colour c, bool filled);
  // Text drawn with its top-left corner at (x, y); the text is Windows-1252.
  // A line end (CR LF, or a lone CR or LF) starts a new line one font height
  // lower at the same x. Only the ink is drawn: the background stays.
  void print_text(int x, int y, std::string_view text, const FontSpec& font, Colour c);

  // BMP, DIB, ICO, JPG, GIF, PNG and WMF files. The empty name gives the empty
  // picture (how pictures are cleared). False when the file cannot be read;
  // the picture is then empty and load_error() says why. Only regular files
  // are read (a named pipe is refused at once, never waited on).
  // Transparent parts of icons and PNGs are laid on white. Metafiles are
  // drawn at 96 dots per inch on white, and refused (not_a_picture) when
  // their drawing would take more than about two seconds of the processor.
  // A JPEG that ends before its last pixel is refused (incomplete), rather
  // than shown at full size with the missing part grey or noise.
  bool load(const std::string& path);
  // The same from the bytes of a file.
  bool load_from_bytes(std::string_view bytes);
  // Why the last load or load_from_bytes of this picture failed; none after
  // one that succeeded. Not carried by copies.
  LoadError load_error() const { return load_error_; }
  // A 24-bit bottom-up BMP at 96 dots per inch. False when the picture is
  // empty or the file cannot be written.
  bool save_bmp(const std::string& path) const;
  // The same file's bytes (empty for the empty picture).
  std::string bmp_bytes() const;

  // For the window layer only.
  QImage& image();
  const QImage& image() const;
  // Takes any image; it is converted to 32-bit pixels (transparency laid on white).
  explicit Picture(const QImage& image);

 private:
  std::unique_ptr<QImage> image_;
  LoadError load_error_ = LoadError::none;
};

// A strip of equal cells cut out of one picture (the original's picture-clip
// control): `rows` x `cols` cells, numbered from 0 left to right, then top to
// bottom. A picture whose size is not a multiple of the grid loses the
// remainder at its right and bottom edges.
class PictureClip {
 public:
  PictureClip() = default;
  PictureClip(const Picture& strip, int rows, int cols);
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  int count() const { return rows_ * cols_; }
  int CellWidth() const;  // pixels
  int CellHeight() const;
  // Cell k as a picture of its own; the empty picture for a k outside the strip.
  Picture GraphicCell(int k) const;

 private:
  Picture strip_;
  int rows_ = 0;
  int cols_ = 0;
};

// The Qt font of a font description, sized as Windows does at 96 dots per
// inch (12 points = 16 pixels of em height). For the window layer only.
QFont to_qfont(const FontSpec& font);

}  // namespace platform
