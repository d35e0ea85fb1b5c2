// BMP files are read by a decoder of their own; its pixels must be those of
// the general image reader, and what that reader refuses stays refused.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "support/fixtures.h"
#include "support/sample_images.h"

namespace {

using platform::LoadError;
using platform::Picture;

using sample_images::put16le;
using sample_images::put32le;

struct Bmp {
  int width = 5;
  int height = 3;  // rows; stored negative when top_down
  bool top_down = false;
  int bits = 24;
  int colours_used = 0;      // the header's count; 0 for the full palette
  int palette = -1;          // entries written; -1: as the header says
  uint32_t gap = 0;          // bytes between the palette and the pixels
  int32_t offset_shift = 0;  // added to the pixels' offset in the file header
  int dots_per_metre = 11811;
  int planes = 1;
  int compression = 0;
  int cut = 0;  // bytes dropped from the file's end
};

// A BMP of the given kind whose pixel bytes run through every value, so that
// each palette index and channel value, and the row padding, are exercised.
std::string bmp_file(const Bmp& b) {
  const int64_t stride = (int64_t{b.width} * b.bits + 31) / 32 * 4;
  const int full = b.bits <= 8 ? 1 << b.bits : 0;
  const int entries = b.palette >= 0 ? b.palette : (b.colours_used ? b.colours_used : full);
  std::string f = "BM";
  const uint32_t offset = 54 + 4 * static_cast<uint32_t>(entries) + b.gap;
  const uint32_t data = static_cast<uint32_t>(stride * b.height);
  put32le(f, offset + data);
  put32le(f, 0);
  put32le(f, static_cast<uint32_t>(static_cast<int32_t>(offset) + b.offset_shift));
  put32le(f, 40);
  put32le(f, static_cast<uint32_t>(b.width));
  put32le(f, static_cast<uint32_t>(b.top_down ? -b.height : b.height));
  put16le(f, b.planes);
  put16le(f, b.bits);
  put32le(f, static_cast<uint32_t>(b.compression));
  put32le(f, data);
  put32le(f, static_cast<uint32_t>(b.dots_per_metre));
  put32le(f, static_cast<uint32_t>(b.dots_per_metre / 2));
  put32le(f, static_cast<uint32_t>(b.colours_used));
  put32le(f, 0);
  for (int i = 0; i < entries; ++i) put32le(f, static_cast<uint32_t>(i * 0x00030507 + 0x00102030) & 0x00FFFFFFu);
  f.append(b.gap, '\x55');
  for (int64_t i = 0; i < int64_t{data}; ++i) f += static_cast<char>((i * 37 + i / stride * 11) & 0xFF);
  f.resize(f.size() - static_cast<size_t>(b.cut));
  return f;
}

// What the general reader makes of the bytes, as a picture holds it; null
// when it refuses them.
QImage general_reader(const std::string& bytes) {
  QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  const QImage read = reader.read();
  if (read.isNull()) return read;
  return read.convertToFormat(QImage::Format_RGB32);
}

void expect_same(const QImage& expected, const Picture& got, const std::string& what) {
  ASSERT_FALSE(got.empty()) << what;
  ASSERT_EQ(got.width(), expected.width()) << what;
  ASSERT_EQ(got.height(), expected.height()) << what;
  EXPECT_EQ(got.image().dotsPerMeterX(), expected.dotsPerMeterX()) << what;
  EXPECT_EQ(got.image().dotsPerMeterY(), expected.dotsPerMeterY()) << what;
  for (int y = 0; y < expected.height(); ++y) {
    const auto* e = reinterpret_cast<const uint32_t*>(expected.constScanLine(y));
    for (int x = 0; x < expected.width(); ++x) ASSERT_EQ(got.row(y)[x], e[x]) << what << " at " << x << "," << y;
  }
}

TEST(PictureBmp, PixelsAreTheGeneralReadersForEveryPlainKind) {
  fixtures::Program_folder folder;
  std::vector<std::pair<std::string, Bmp>> cases;
  for (const int bits : {1, 4, 8, 24, 32})
    for (const int width : {1, 2, 3, 5, 8, 9, 13, 33})  // every row padding, and whole bytes of 1-bit pixels
      for (const bool top_down : {false, true}) {
        Bmp b;
        b.bits = bits;
        b.width = width;
        b.height = 4;
        b.top_down = top_down;
        cases.emplace_back(
            std::to_string(bits) + " bits, " + std::to_string(width) + " wide" + (top_down ? ", top-down" : ""), b);
      }
  // Indices past a short palette, pixels some way after it, a header without a resolution.
  cases.push_back({"8 bits, 20 colours", {.width = 7, .bits = 8, .colours_used = 20}});
  cases.push_back({"4 bits, 3 colours", {.width = 7, .bits = 4, .colours_used = 3}});
  cases.push_back({"24 bits, pixels 10 bytes after the header", {.gap = 10}});
  cases.push_back({"8 bits, pixels 6 bytes after the palette", {.bits = 8, .gap = 6}});
  cases.push_back({"no resolution", {.dots_per_metre = 0}});
  // Left to the general reader: still its pixels.
  cases.push_back({"pixels said to start inside the palette", {.bits = 8, .offset_shift = -8}});
  cases.push_back({"1 bit, one colour", {.width = 9, .bits = 1, .colours_used = 1}});
  for (const auto& [what, b] : cases) {
    const std::string bytes = bmp_file(b);
    const QImage expected = general_reader(bytes);
    ASSERT_FALSE(expected.isNull()) << what;
    const std::string path = folder.file("p.bmp");
    fixtures::write_file(path, bytes);
    Picture from_file;
    ASSERT_TRUE(from_file.load(path)) << what << ": " << platform::describe(from_file.load_error());
    EXPECT_EQ(from_file.load_error(), LoadError::none);
    expect_same(expected, from_file, what + " (file)");
    Picture from_bytes;
    ASSERT_TRUE(from_bytes.load_from_bytes(bytes)) << what;
    expect_same(expected, from_bytes, what + " (bytes)");
  }
}

// A page is read in pieces: rows that straddle the pieces, and many of them.
TEST(PictureBmp, ALargePageReadInPiecesIsWhole) {
  fixtures::Program_folder folder;
  for (const int bits : {1, 24}) {
    const Bmp b{.width = 2481, .height = 700, .bits = bits, .dots_per_metre = 0};
    const std::string bytes = bmp_file(b);
    fixtures::write_file(folder.file("page.bmp"), bytes);
    Picture p;
    ASSERT_TRUE(p.load(folder.file("page.bmp")));
    expect_same(general_reader(bytes), p, std::to_string(bits) + " bits");
  }
}

// What the general reader refuses is refused for the same reason; a file it
// takes although it is short is still taken, as large as it says.
TEST(PictureBmp, DamagedFilesGetTheGeneralReadersAnswer) {
  fixtures::Program_folder folder;
  const struct {
    const char* what;
    Bmp bmp;
  } cases[] = {
      {"7 bits a pixel", {.bits = 7}},
      {"two planes", {.planes = 2}},
      {"an unknown compression", {.compression = 9}},
      {"a palette of 300 colours", {.bits = 8, .colours_used = 300}},
      {"a palette cut short", {.bits = 8, .colours_used = 256, .palette = 4, .cut = 30}},
      {"the last pixel row cut", {.width = 6, .height = 4, .cut = 5}},
      {"every pixel row cut", {.width = 6, .height = 4, .cut = 4 * 20}},
      {"no height", {.height = 0}},
  };
  for (const auto& c : cases) {
    const std::string bytes = bmp_file(c.bmp);
    const QImage expected = general_reader(bytes);
    const std::string path = folder.file("d.bmp");
    fixtures::write_file(path, bytes);
    Picture from_file(2, 2);
    Picture from_bytes(2, 2);
    const bool file_read = from_file.load(path);
    const bool bytes_read = from_bytes.load_from_bytes(bytes);
    EXPECT_EQ(file_read, !expected.isNull()) << c.what;
    EXPECT_EQ(bytes_read, !expected.isNull()) << c.what;
    if (expected.isNull()) {
      EXPECT_EQ(from_file.load_error(), LoadError::not_a_picture) << c.what;
      EXPECT_EQ(from_bytes.load_error(), LoadError::not_a_picture) << c.what;
      EXPECT_TRUE(from_file.empty()) << c.what;
    } else {
      EXPECT_EQ(from_file.width(), expected.width()) << c.what;
      EXPECT_EQ(from_file.height(), expected.height()) << c.what;
    }
  }
}

}  // namespace
