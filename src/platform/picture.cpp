// A plain implementation of the picture over QImage, enough for the window
// layer's own use and tests.
#include "platform/picture.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include "platform/text.h"

namespace platform {

namespace {
QRgb to_rgb(Colour c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
Colour from_rgb(QRgb p) { return qRed(p) + 256 * qGreen(p) + 65536 * qBlue(p); }
}  // namespace

Picture::Picture() : image_(std::make_unique<QImage>()) {}

Picture::Picture(int width, int height, Colour fill) : image_(std::make_unique<QImage>()) {
  if (width > 0 && height > 0) {
    *image_ = QImage(width, height, QImage::Format_RGB32);
    image_->fill(to_rgb(fill));
  }
}

Picture::~Picture() = default;
Picture::Picture(const Picture& other) : image_(std::make_unique<QImage>(*other.image_)) {}
Picture& Picture::operator=(const Picture& other) {
  if (this != &other) *image_ = *other.image_;
  return *this;
}
Picture::Picture(Picture&& other) noexcept : image_(std::make_unique<QImage>()) { image_->swap(*other.image_); }
Picture& Picture::operator=(Picture&& other) noexcept {
  image_->swap(*other.image_);
  return *this;
}

bool Picture::empty() const { return image_->isNull(); }
int Picture::width() const { return image_->isNull() ? 0 : image_->width(); }
int Picture::height() const { return image_->isNull() ? 0 : image_->height(); }

Colour Picture::pixel(int x, int y) const {
  if (empty() || x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return -1;
  return from_rgb(image_->pixel(x, y));
}

void Picture::set_pixel(int x, int y, Colour c) {
  if (empty() || x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return;
  image_->setPixel(x, y, to_rgb(c));
}

uint32_t* Picture::row(int y) { return reinterpret_cast<uint32_t*>(image_->scanLine(y)); }
const uint32_t* Picture::row(int y) const { return reinterpret_cast<const uint32_t*>(image_->constScanLine(y)); }

void Picture::fill(Colour c) {
  if (!empty()) image_->fill(to_rgb(c));
}

void Picture::clear() { *image_ = QImage(); }

void Picture::line(int x1, int y1, int x2, int y2, Colour c) {
  if (empty()) return;
  QPainter p(image_.get());
  p.setPen(QColor(to_rgb(c)));
  p.drawLine(x1, y1, x2, y2);
}

void Picture::box(int x1, int y1, int x2, int y2, Colour c, bool filled) {
  if (empty()) return;
  QPainter p(image_.get());
  const QRect r = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
  if (filled) {
    p.fillRect(r, QColor(to_rgb(c)));
  } else {
    p.setPen(QColor(to_rgb(c)));
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
}

void Picture::print_text(int x, int y, std::string_view text, const FontSpec& font, Colour c) {
  if (empty()) return;
  QPainter p(image_.get());
  QFont f(to_qstring(font.name));
  f.setPointSizeF(font.size);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikeout);
  if (!font.antialias) f.setStyleStrategy(QFont::NoAntialias);
  p.setFont(f);
  p.setPen(QColor(to_rgb(c)));
  p.drawText(QPoint(x, y + p.fontMetrics().ascent()), to_qstring(text));
}

bool Picture::load(const std::string& path) {
  if (path.empty()) {
    clear();
    return true;
  }
  QImage loaded;
  if (!loaded.load(to_qstring(path))) {
    clear();
    return false;
  }
  *image_ = loaded.convertToFormat(QImage::Format_RGB32);
  return true;
}

bool Picture::save_bmp(const std::string& path) const {
  if (empty()) return false;
  return image_->save(to_qstring(path), "BMP");
}

QImage& Picture::image() { return *image_; }
const QImage& Picture::image() const { return *image_; }

}  // namespace platform
