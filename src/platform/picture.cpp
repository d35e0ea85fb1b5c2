#include "platform/picture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "common/ensemble_fichiers.h"
#include "common/grande_memoire.h"
#include "common/systeme_fichiers.h"
#include "platform/picture_bmp.h"
#include "platform/picture_jpeg.h"
#include "platform/picture_wmf.h"
#include "platform/text.h"

namespace platform {

namespace {

// Pixels per inch of the screen the original was drawn for.
constexpr double kDotsPerInch = 96.0;
// Points per inch.
constexpr double kPointsPerInch = 72.0;
// 96 dots per inch in the dots-per-metre unit of BMP headers and QImage.
constexpr int kDotsPerMetre = 3780;
// The reader's own limit, megabytes: the largest picture allowed at 32 bits a
// pixel (Qt's default, 128, refuses a 600 dpi A4 scan).
constexpr int kReaderAllocationLimitMegabytes =
    static_cast<int>((kMaxPicturePixels * 4 + (int64_t{1} << 20) - 1) >> 20);
// Size of the BMP file header plus the 40-byte information header.
constexpr int kBmpHeaderBytes = 54;

const QImage& empty_image() {
  static const QImage empty;
  return empty;
}

uint32_t word_of(Colour c) {
  const uint32_t r = static_cast<uint32_t>(c) & 0xFF;
  const uint32_t g = (static_cast<uint32_t>(c) >> 8) & 0xFF;
  const uint32_t b = (static_cast<uint32_t>(c) >> 16) & 0xFF;
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

Colour colour_of(uint32_t word) {
  return rgb(static_cast<int>((word >> 16) & 0xFF), static_cast<int>((word >> 8) & 0xFF),
             static_cast<int>(word & 0xFF));
}

QColor qcolor_of(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// 32-bit pixels with no transparency: what every picture holds.
QImage to_rgb32(const QImage& in) {
  if (in.isNull()) return QImage();
  if (in.format() == QImage::Format_RGB32) return in;
  if (!in.hasAlphaChannel()) return in.convertToFormat(QImage::Format_RGB32);
  QImage out(in.size(), QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter p(&out);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.drawImage(0, 0, in);
  p.end();
  return out;
}

void put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// Windows metafiles: the placeable header's key, or a standard header
// (type 1 in memory or 2 on disk, 9 words long).
bool is_wmf(std::string_view b) {
  auto u8 = [&](size_t i) { return static_cast<uint8_t>(b[i]); };
  if (b.size() >= 4 && u8(0) == 0xD7 && u8(1) == 0xCD && u8(2) == 0xC6 && u8(3) == 0x9A) return true;
  return b.size() >= 18 && (u8(0) == 1 || u8(0) == 2) && u8(1) == 0 && u8(2) == 9 && u8(3) == 0;
}

// The largest file read as a picture: the uncompressed pixels of the largest
// picture allowed, 32 bits each, and room for headers and colour tables.
constexpr int64_t kMaxPictureFileBytes = kMaxPicturePixels * 4 + (int64_t{1} << 20);

// An open file, closed with this object.
struct OpenFile {
  int fd = -1;
  int64_t size = 0;
  OpenFile() = default;
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

// Opens a regular file for reading. Opened without blocking, so that a named
// pipe or a device is refused at once instead of waiting for a writer.
LoadError open_regular(const std::string& path, OpenFile& f) {
  f.fd = systeme::ouvrir(path, O_RDONLY | O_NONBLOCK);
  if (f.fd < 0) return LoadError::cannot_read;
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) return LoadError::cannot_read;
  if (!S_ISREG(st.st_mode)) return LoadError::not_a_regular_file;
  if (st.st_size > kMaxPictureFileBytes) return LoadError::too_large;
  f.size = st.st_size;
  return LoadError::none;
}

// Up to n bytes from byte `offset` on; fewer only at the file's end. -1 when a read failed.
int64_t read_at(int fd, int64_t offset, size_t n, char* out) {
  size_t got = 0;
  while (got < n) {
    const ssize_t r = ::pread(fd, out + got, n - got, static_cast<off_t>(offset + static_cast<int64_t>(got)));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return -1;
    if (r == 0) break;
    got += static_cast<size_t>(r);
  }
  return static_cast<int64_t>(got);
}

// The whole of an open file, in one read where the size is known: a scanned
// page is tens of megabytes.
LoadError read_whole(const OpenFile& f, std::string& out) {
  out.resize(static_cast<size_t>(f.size));
  const int64_t got = read_at(f.fd, 0, out.size(), out.data());
  if (got < 0) return LoadError::cannot_read;
  out.resize(static_cast<size_t>(got));  // shrank while read: what was there
  return LoadError::none;
}

// A plain BMP decoded from its bytes; false when the general reader is to take them.
bool decode_plain_bmp_bytes(std::string_view bytes, QImage& out) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto size = static_cast<int64_t>(bytes.size());
  return detail::decode_plain_bmp(
      data, std::min(bytes.size(), detail::kBmpHeadBytes), size, kMaxPicturePixels,
      [&](int64_t offset, size_t n, unsigned char* to) {
        if (offset < 0 || offset + static_cast<int64_t>(n) > size) return false;
        std::memcpy(to, data + offset, n);
        return true;
      },
      out);
}

}  // namespace

PictureClip::PictureClip(const Picture& strip, int rows, int cols)
    : strip_(strip), rows_(std::max(rows, 0)), cols_(std::max(cols, 0)) {
  if (strip_.empty()) rows_ = cols_ = 0;
}

int PictureClip::CellWidth() const { return cols_ > 0 ? strip_.width() / cols_ : 0; }
int PictureClip::CellHeight() const { return rows_ > 0 ? strip_.height() / rows_ : 0; }

Picture PictureClip::GraphicCell(int k) const {
  if (k < 0 || k >= count() || CellWidth() == 0 || CellHeight() == 0) return Picture();
  const int w = CellWidth();
  const int h = CellHeight();
  return Picture(strip_.image().copy((k % cols_) * w, (k / cols_) * h, w, h));
}

QFont to_qfont(const FontSpec& font) {
  QFont f(to_qstring(font.name));
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * kDotsPerInch / kPointsPerInch))));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikeout);
  f.setStyleStrategy(font.antialias ? QFont::PreferAntialias : QFont::NoAntialias);
  return f;
}

Picture::Picture() : image_(std::make_unique<QImage>()) {}

Picture::Picture(int width, int height, Colour fill) : image_(std::make_unique<QImage>()) {
  if (width <= 0 || height <= 0) return;
  *image_ = QImage(width, height, QImage::Format_RGB32);
  if (image_->isNull()) return;  // out of memory: stays empty
  conseiller_grandes_pages(image_->bits(), static_cast<size_t>(image_->sizeInBytes()));
  image_->setDotsPerMeterX(kDotsPerMetre);
  image_->setDotsPerMeterY(kDotsPerMetre);
  image_->fill(word_of(fill));
}

Picture::Picture(const QImage& image) : image_(std::make_unique<QImage>(to_rgb32(image))) {}

Picture::~Picture() = default;

// Copies share the pixels until one of them writes (QImage copies on write).
Picture::Picture(const Picture& other) : image_(std::make_unique<QImage>(other.image_ ? *other.image_ : QImage())) {}

Picture& Picture::operator=(const Picture& other) {
  if (this != &other) image() = other.image();
  return *this;
}

// A moved-from picture has no image object; every member treats that as empty.
Picture::Picture(Picture&& other) noexcept = default;
Picture& Picture::operator=(Picture&& other) noexcept = default;

QImage& Picture::image() {
  if (!image_) image_ = std::make_unique<QImage>();
  return *image_;
}

const QImage& Picture::image() const { return image_ ? *image_ : empty_image(); }

bool Picture::empty() const { return image().isNull(); }
int Picture::width() const { return empty() ? 0 : image().width(); }
int Picture::height() const { return empty() ? 0 : image().height(); }

Colour Picture::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return -1;
  return colour_of(row(y)[x]);
}

void Picture::set_pixel(int x, int y, Colour c) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  row(y)[x] = word_of(c);
}

uint32_t* Picture::row(int y) {
  if (y < 0 || y >= height()) return nullptr;
  return reinterpret_cast<uint32_t*>(image().scanLine(y));  // detaches a shared copy
}

const uint32_t* Picture::row(int y) const {
  if (y < 0 || y >= height()) return nullptr;
  return reinterpret_cast<const uint32_t*>(image().constScanLine(y));
}

void Picture::fill(Colour c) {
  if (!empty()) image().fill(word_of(c));
}

void Picture::clear() { image() = QImage(); }

void Picture::line(int x1, int y1, int x2, int y2, Colour c) {
  // Bresenham, so that the pixels drawn do not depend on the paint engine.
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1;
  int y = y1;
  for (;;) {
    set_pixel(x, y, c);
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void Picture::box(int x1, int y1, int x2, int y2, Colour c, bool filled) {
  if (empty()) return;
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), width() - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), height() - 1);
  if (left > right || top > bottom) return;
  if (filled) {
    const uint32_t w = word_of(c);
    for (int y = top; y <= bottom; ++y) std::fill(row(y) + left, row(y) + right + 1, w);
    return;
  }
  line(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::min(y1, y2), c);
  line(std::min(x1, x2), std::max(y1, y2), std::max(x1, x2), std::max(y1, y2), c);
  line(std::min(x1, x2), std::min(y1, y2), std::min(x1, x2), std::max(y1, y2), c);
  line(std::max(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), c);
}

void Picture::print_text(int x, int y, std::string_view text, const FontSpec& font, Colour c) {
  if (empty() || text.empty()) return;
  const QFont qf = to_qfont(font);
  QPainter p(&image());
  p.setFont(qf);
  p.setPen(qcolor_of(c));
  p.setRenderHint(QPainter::TextAntialiasing, font.antialias);
  p.setRenderHint(QPainter::Antialiasing, font.antialias);
  const QFontMetrics m(qf, &image());
  int top = y;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line_text = text.substr(start, end - start);
    if (!line_text.empty()) p.drawText(QPoint(x, top + m.ascent()), to_qstring(line_text));
    if (end == text.size()) break;
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    top += m.height();
    if (start == text.size()) break;
  }
}

bool Picture::load(const std::string& path) {
  clear();
  load_error_ = LoadError::none;
  if (path.empty()) return true;
  OpenFile f;
  load_error_ = open_regular(path, f);
  if (load_error_ != LoadError::none) return false;
  // A plain BMP, a scanned page's usual file, is decoded as it is read, in
  // pieces, without the whole file in memory.
  unsigned char head[detail::kBmpHeadBytes];
  const int64_t head_size = read_at(f.fd, 0, sizeof head, reinterpret_cast<char*>(head));
  if (head_size > 0) {
    QImage plain;
    const bool decoded = detail::decode_plain_bmp(
        head, static_cast<size_t>(head_size), f.size, kMaxPicturePixels,
        [&](int64_t offset, size_t n, unsigned char* to) {
          return read_at(f.fd, offset, n, reinterpret_cast<char*>(to)) == static_cast<int64_t>(n);
        },
        plain);
    if (decoded) {
      *this = Picture(plain);
      return true;
    }
  }
  std::string bytes;
  load_error_ = read_whole(f, bytes);
  if (load_error_ != LoadError::none) return false;
  return load_from_bytes(bytes);
}

bool Picture::load_from_bytes(std::string_view bytes) {
  clear();
  load_error_ = LoadError::not_a_picture;
  if (bytes.empty()) return false;
  QImage read;
  if (decode_plain_bmp_bytes(bytes, read)) {
    *this = Picture(read);
    load_error_ = LoadError::none;
    return true;
  }
  if (is_wmf(bytes)) {
    load_error_ = detail::draw_metafile(bytes, kDotsPerInch, kMaxPicturePixels, read);
    if (load_error_ != LoadError::none) return false;
  } else if (detail::is_jpeg(bytes)) {
    load_error_ = detail::decode_jpeg(bytes, kMaxPicturePixels, read);
    if (load_error_ != LoadError::none) return false;
  } else {
    // The reader works on the caller's bytes, without a copy of its own.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    // The header's size is checked before any pixel is decoded; the limit on
    // the reader's own allocation stands behind it for formats whose size is
    // known only once decoding has started.
    const QSize size = reader.size();
    if (size.isValid() && int64_t{size.width()} * size.height() > kMaxPicturePixels) {
      load_error_ = LoadError::too_large;
      return false;
    }
    reader.setAllocationLimit(kReaderAllocationLimitMegabytes);
    read = reader.read();
    if (read.isNull()) return false;
  }
  if (int64_t{read.width()} * read.height() > kMaxPicturePixels) {
    load_error_ = LoadError::too_large;
    return false;
  }
  *this = Picture(read);
  if (empty()) {
    load_error_ = LoadError::out_of_memory;
    return false;
  }
  load_error_ = LoadError::none;
  return true;
}

const char* describe(LoadError error) {
  switch (error) {
    case LoadError::none: return "no error";
    case LoadError::cannot_read: return "the file cannot be read";
    case LoadError::not_a_regular_file: return "not a regular file";
    case LoadError::too_large: return "more pixels than a picture may hold";
    case LoadError::not_a_picture: return "not a picture this program reads, or a damaged one";
    case LoadError::out_of_memory: return "not enough memory for its pixels";
    case LoadError::metafile_without_fonts:
      return "libwmf found none of its fonts: install the Debian package fonts-urw-base35";
    case LoadError::incomplete: return "its data ends before its last pixel";
  }
  return "unknown";
}

std::string Picture::bmp_bytes() const {
  if (empty()) return {};
  const uint32_t w = static_cast<uint32_t>(width());
  const uint32_t h = static_cast<uint32_t>(height());
  const uint32_t stride = (w * 3 + 3) / 4 * 4;  // rows padded to 4 bytes
  const uint32_t data_bytes = stride * h;
  std::string out;
  out.reserve(kBmpHeaderBytes + data_bytes);
  out += "BM";
  put32(out, kBmpHeaderBytes + data_bytes);
  put32(out, 0);
  put32(out, kBmpHeaderBytes);
  put32(out, 40);
  put32(out, w);
  put32(out, h);  // positive: bottom-up
  put16(out, 1);
  put16(out, 24);
  put32(out, 0);  // no compression
  put32(out, data_bytes);
  put32(out, kDotsPerMetre);
  put32(out, kDotsPerMetre);
  put32(out, 0);
  put32(out, 0);
  for (int y = static_cast<int>(h) - 1; y >= 0; --y) {
    const uint32_t* r = row(y);
    for (uint32_t x = 0; x < w; ++x) {
      out += static_cast<char>(r[x] & 0xFF);
      out += static_cast<char>((r[x] >> 8) & 0xFF);
      out += static_cast<char>((r[x] >> 16) & 0xFF);
    }
    out.append(stride - w * 3, '\0');
  }
  return out;
}

bool Picture::save_bmp(const std::string& path) const {
  if (empty()) return false;
  const std::string bytes = bmp_bytes();
  // Made, or emptied, through a link too, with the rights of a new file
  // (0666 less the umask).
  const int fd = systeme::ouvrir(path, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) return false;
  const bool ok = ecrire_entier(fd, bytes);
  return ::close(fd) == 0 && ok;
}

}  // namespace platform
