/*
 * Checks the pixel storage, drawing, text, saving and loading of Picture, and the way PictureClip
 * cuts a strip into cells. Helpers at the top build icon and BMP files byte by byte; other samples
 * come from sample_images. The loading tests write those bytes into a fixture folder, load them by
 * path and compare pixels, sizes or the reported LoadError. Colours are plain integers with red in
 * the low byte, while row() exposes 32-bit words with alpha on top and red above blue, so several
 * checks depend on that difference. The tests share no mutable state and can run in any order.
 */
#include "platform/picture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/fixtures.h"
#include "support/sample_images.h"

namespace {

using platform::Colour;
using platform::Picture;
using platform::PictureClip;
using platform::rgb;

// Built from the iterator range, so zero bytes inside the image data are kept rather than ending
// the string.
std::string bytes_of(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

using sample_images::kGif;
using sample_images::kJpeg;
using sample_images::metafile;
using sample_images::put16le;
using sample_images::put32le;

// An icon file holding one 32-bit image (BGRA, bottom-up, followed by the
// 1-bit transparency mask), pixels given top-down as 0xAARRGGBB.
std::string icon_file(int w, int h, const std::vector<uint32_t>& top_down) {
  // The embedded image is built first because the directory entry in front of it must state its
  // size in bytes.
  std::string dib;
  put32le(dib, 40);
  put32le(dib, static_cast<uint32_t>(w));
  put32le(dib, static_cast<uint32_t>(2 * h));  // image and mask
  put16le(dib, 1);
  put16le(dib, 32);
  for (int i = 0; i < 6; ++i) put32le(dib, 0);
  // Rows go out last to first, as a bottom-up bitmap stores them. Writing 0xAARRGGBB little-endian
  // yields the bytes BB GG RR AA, the order a 32-bit bitmap needs.
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) put32le(dib, top_down[static_cast<size_t>(y * w + x)]);
  }
  // Mask rows take one bit a pixel, rounded up to 4 bytes: a width of 2 gives (2 + 31) / 32 * 4 =
  // 4. The mask is all zeros, so the transparency of a pixel is carried by its alpha byte alone.
  const int mask_stride = (w + 31) / 32 * 4;
  dib.append(static_cast<size_t>(mask_stride * h), '\0');
  std::string ico;
  put16le(ico, 0);
  put16le(ico, 1);  // icon
  put16le(ico, 1);  // one image
  // Width and height get one byte each in the directory entry, so this helper suits images smaller
  // than 256 pixels a side.
  ico += static_cast<char>(w);
  ico += static_cast<char>(h);
  ico += '\0';  // no palette
  ico += '\0';
  put16le(ico, 1);
  put16le(ico, 32);
  // For a 2 x 2 image this is 40 header bytes, 16 of pixels and 8 of mask: 64.
  put32le(ico, static_cast<uint32_t>(dib.size()));
  put32le(ico, 22);  // 6 + 16: where the image starts
  return ico + dib;
}

// Gives neighbouring pixels different colours with unequal channels, so a swapped channel, a
// flipped image or a shifted row shows up in a comparison. At (1, 2) the colour is rgb(40, 140,
// 90).
Picture pattern(int w, int h) {
  Picture p(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) p.set_pixel(x, y, rgb(x * 40 % 256, y * 70 % 256, (x + y) * 30 % 256));
  }
  return p;
}

// A bottom-up BMP header for w x h pixels of `bits` bits (1 or 24), with its
// palette for 1 bit (0 white, 1 black); the caller appends the pixel rows.
std::string bmp_header(int w, int h, int bits) {
  // BMP rows are padded to a multiple of 4 bytes: 4961 pixels of 1 bit give (4961 + 31) / 32 * 4 =
  // 624.
  const uint32_t stride = (static_cast<uint32_t>(w) * bits + 31) / 32 * 4;
  const uint32_t palette = bits == 1 ? 8 : 0;
  const uint32_t data = stride * static_cast<uint32_t>(h);
  std::string b = "BM";
  // 54 is the 14-byte file header plus the 40-byte information header; the palette sits between
  // them and the pixels, so it also moves the data offset written below. The size counts rows that
  // the caller may leave out on purpose.
  put32le(b, 54 + palette + data);
  put32le(b, 0);
  put32le(b, 54 + palette);
  put32le(b, 40);
  put32le(b, static_cast<uint32_t>(w));
  put32le(b, static_cast<uint32_t>(h));
  put16le(b, 1);
  put16le(b, bits);
  put32le(b, 0);
  put32le(b, data);
  put32le(b, 23622);  // 600 dots per inch
  put32le(b, 23622);
  put32le(b, bits == 1 ? 2 : 0);
  put32le(b, 0);
  if (bits == 1) {
    // Index 0 is white, so rows filled with zero bytes make a white page and a set bit makes a
    // black pixel.
    put32le(b, 0x00FFFFFF);
    put32le(b, 0x00000000);
  }
  return b;
}

// The ASSERT macros need a function returning void, and they leave only this helper: the calling
// test goes on after a mismatch. Sizes are compared first so that the loops stay within both
// pictures.
void expect_same_pixels(const Picture& a, const Picture& b) {
  ASSERT_EQ(a.width(), b.width());
  ASSERT_EQ(a.height(), b.height());
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << x << "," << y;
  }
}

// A packed colour uses 24 bits and is never negative, so -1 can't be mistaken for a pixel.
TEST(Picture, PixelsOutsideOrInAnEmptyPictureReadMinusOne) {
  const Picture empty;
  const Picture p(3, 2, rgb(1, 2, 3));
  struct Case {
    const Picture* picture;
    int x, y;
    Colour expected;
    const char* pourquoi;
  };
  // clang-format off
  const Case cases[] = {
      {&empty, 0, 0, -1, "empty picture"},
      {&p, 0, 0, rgb(1, 2, 3), "first pixel"},
      {&p, 2, 1, rgb(1, 2, 3), "last pixel"},
      {&p, 3, 0, -1, "right of the picture"},
      {&p, 0, 2, -1, "below the picture"},
      {&p, -1, 0, -1, "left of the picture"},
      {&p, 0, -1, -1, "above the picture"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(c.picture->pixel(c.x, c.y), c.expected) << c.pourquoi;
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(empty.width(), 0);
  EXPECT_EQ(empty.row(0), nullptr);
}

TEST(Picture, ColoursRoundTripAndRowsSeeTheSamePixels) {
  Picture p(4, 3, 0);
  const Colour colours[] = {0, rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255), rgb(255, 255, 255), rgb(12, 34, 56)};
  for (const Colour c : colours) {
    p.set_pixel(1, 2, c);
    EXPECT_EQ(p.pixel(1, 2), c);
    // The channels are unpacked by hand to pin down both layouts: rgb(12, 34, 56) is 0x38220C as a
    // Colour and 0xFF0C2238 in the row.
    const uint32_t r = static_cast<uint32_t>(c & 0xFF), g = static_cast<uint32_t>((c >> 8) & 0xFF),
                   b = static_cast<uint32_t>((c >> 16) & 0xFF);
    EXPECT_EQ(p.row(2)[1], 0xFF000000u | (r << 16) | (g << 8) | b) << c;
  }
  // The opposite direction: a word stored through the row pointer must be visible to pixel().
  p.row(0)[3] = 0xFF102030u;
  EXPECT_EQ(p.pixel(3, 0), rgb(0x10, 0x20, 0x30));
  p.set_pixel(9, 9, 0);  // ignored, no crash
  p.set_pixel(-1, 0, 0);
}

// Copy construction and assignment are both tried, and the copies are changed by each kind of
// write: set_pixel, the raw row pointer, fill, clear, text and lines. The source must keep its
// colour throughout, up to the final move.
TEST(Picture, WritesNeverReachACopy) {
  Picture a(2, 2, rgb(9, 9, 9));
  Picture b = a;
  b.set_pixel(0, 0, 0);
  b.row(1)[1] = 0xFF000000u;
  EXPECT_EQ(a.pixel(0, 0), rgb(9, 9, 9));
  EXPECT_EQ(a.pixel(1, 1), rgb(9, 9, 9));
  Picture c;
  c = a;
  c.fill(0);
  EXPECT_EQ(a.pixel(1, 0), rgb(9, 9, 9));
  c.clear();
  EXPECT_FALSE(a.empty());
  Picture d = a;
  d.print_text(0, 0, "W", platform::FontSpec{}, 0);
  d.line(0, 0, 1, 1, 0);
  EXPECT_EQ(a.pixel(0, 0), rgb(9, 9, 9)) << "drawing on a copy";
  EXPECT_EQ(a.pixel(1, 1), rgb(9, 9, 9));
  Picture moved = std::move(a);
  EXPECT_EQ(moved.pixel(0, 0), rgb(9, 9, 9));
}

TEST(Picture, LinesAndBoxesIncludeBothEnds) {
  const Colour ink = 0;
  struct Case {
    int x1, y1, x2, y2;
    bool box, filled;
    std::vector<std::string> art;  // '#' = ink, '.' = background
    const char* pourquoi;
  };
  // Both ends are drawn, so x from 1 to 3 inks three pixels. Clipping drops only what lies
  // outside: the filled box from (-5, -5) to (1, 1) leaves the 2 x 2 corner block.
  const Case cases[] = {
      {1, 1, 3, 1, false, false, {".....", ".###.", ".....", "....."}, "horizontal"},
      {3, 0, 3, 3, false, false, {"...#.", "...#.", "...#.", "...#."}, "vertical"},
      {0, 0, 3, 3, false, false, {"#....", ".#...", "..#..", "...#."}, "diagonal"},
      {3, 3, 0, 0, false, false, {"#....", ".#...", "..#..", "...#."}, "reversed diagonal"},
      {-2, 1, 9, 1, false, false, {".....", "#####", ".....", "....."}, "clipped at both sides"},
      {1, 0, 3, 2, true, false, {".###.", ".#.#.", ".###.", "....."}, "box outline"},
      {3, 2, 1, 0, true, true, {".###.", ".###.", ".###.", "....."}, "filled box, corners reversed"},
      {-5, -5, 1, 1, true, true, {"##...", "##...", ".....", "....."}, "filled box clipped"},
      {6, 6, 8, 8, true, true, {".....", ".....", ".....", "....."}, "box entirely outside"},
  };
  for (const Case& c : cases) {
    // No fill colour is given, so the expected art depends on the default background differing
    // from ink.
    Picture p(5, 4);
    if (c.box) {
      p.box(c.x1, c.y1, c.x2, c.y2, ink, c.filled);
    } else {
      p.line(c.x1, c.y1, c.x2, c.y2, ink);
    }
    for (int y = 0; y < 4; ++y) {
      std::string got;
      for (int x = 0; x < 5; ++x) got += p.pixel(x, y) == ink ? '#' : '.';
      EXPECT_EQ(got, c.art[static_cast<size_t>(y)]) << c.pourquoi << ", row " << y;
    }
  }
}

// Counts the pixels that are neither colour. With ink and background passed in, a result above
// zero means blended edge pixels.
int count_other_than(const Picture& p, Colour a, Colour b) {
  int n = 0;
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      const Colour c = p.pixel(x, y);
      if (c != a && c != b) ++n;
    }
  }
  return n;
}

int count_of(const Picture& p, Colour a) {
  int n = 0;
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) n += p.pixel(x, y) == a;
  }
  return n;
}

TEST(Picture, TextWithoutAntialiasingHasOnlyInkAndBackground) {
  const Colour white = rgb(255, 255, 255);
  const Colour black = 0;
  struct Case {
    bool antialias;
    double size;
    bool bold;
    bool expect_grey;
    const char* pourquoi;
  };
  const Case cases[] = {
      {false, 12, false, false, "the learning font's usual size"},
      {false, 12, true, false, "bold"},
      {false, 48, false, false, "large: curves still hard-edged"},
      {true, 48, false, true, "antialiased large text has grey edges: the flag matters"},
  };
  for (const Case& c : cases) {
    platform::FontSpec font;
    font.size = c.size;
    font.bold = c.bold;
    font.antialias = c.antialias;
    Picture p(200, 100, white);
    // The sample mixes spaces, curves, diagonals and a byte above 127. The ink count below keeps a
    // blank picture from passing the test for want of grey.
    p.print_text(2, 2, "  Ag@\xE9  ", font, black);
    EXPECT_GT(count_of(p, black), 0) << c.pourquoi;
    // Both outcomes are compared with the table, so the antialiased case shows that this count can
    // detect grey at all.
    EXPECT_EQ(count_other_than(p, black, white) > 0, c.expect_grey) << c.pourquoi;
  }
}

TEST(Picture, TextStartsAtItsTopLeftCornerAndLineEndsGoDown) {
  platform::FontSpec font;
  font.antialias = false;
  Picture p(200, 100);
  p.print_text(50, 30, "X", font, 0);
  // Starting values beyond the 200 x 100 picture make the upper bounds fail if no ink is found.
  int top = 1000, left = 1000;
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      if (p.pixel(x, y) == 0) {
        top = std::min(top, y);
        left = std::min(left, x);
      }
    }
  }
  EXPECT_GE(top, 30);
  EXPECT_LT(top, 30 + 16);  // within the em height of 12 points at 96 dpi
  EXPECT_GE(left, 50);
  EXPECT_LT(left, 50 + 4);

  Picture two(200, 100);
  two.print_text(0, 0, "X\r\nX", font, 0);
  int rows_with_ink = 0;
  int last = -1;
  for (int y = 0; y < two.height(); ++y) {
    bool ink = false;
    for (int x = 0; x < two.width(); ++x) ink = ink || two.pixel(x, y) == 0;
    if (ink) {
      ++rows_with_ink;
      last = y;
    }
  }
  // 12 points at 96 dpi are 16 pixels, so ink below row 16 has to come from the second line.
  EXPECT_GT(last, 16) << "the second line is below the first";
  // The same letter in the same font covers the same number of pixels wherever it is drawn, so two
  // of them give exactly double; a box drawn for a control character, or a clipped letter, would
  // break the equality.
  EXPECT_EQ(count_of(two, 0), 2 * count_of(p, 0)) << "no glyph drawn for CR or LF";
}

TEST(Picture, BmpSavedAndLoadedIsPixelExact) {
  fixtures::Program_folder folder;
  for (const int w : {1, 3, 4, 7}) {  // every row padding
    const Picture p = pattern(w, 5);
    const std::string path = folder.file("p.bmp");
    ASSERT_TRUE(p.save_bmp(path));
    const std::string bytes = fixtures::read_file(path);
    // Has to stop the test here, since byte 28 is read directly below.
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<uint8_t>(bytes[28]), 24) << "24 bits a pixel";
    // For w = 7 a row is 21 bytes, padded to 24; five rows make 120, and the file 174.
    EXPECT_EQ(bytes.size(), 54u + static_cast<size_t>((w * 3 + 3) / 4 * 4 * 5));
    Picture back;
    ASSERT_TRUE(back.load(path)) << w;
    expect_same_pixels(back, p);
    // A .dib file is a BMP under another name.
    fixtures::write_file(folder.file("p.DIB"), bytes);
    Picture dib;
    ASSERT_TRUE(dib.load(folder.file("p.DIB")));
    expect_same_pixels(dib, p);
  }
  // Saving reports failure through its return value, both for a picture with no pixels and for a
  // folder that doesn't exist.
  EXPECT_FALSE(Picture().save_bmp(folder.file("empty.bmp")));
  EXPECT_FALSE(pattern(2, 2).save_bmp(folder.file("no/such/folder/x.bmp")));
}

TEST(Picture, GifJpegIconAndMetafileLoad) {
  fixtures::Program_folder folder;
  const Colour white = rgb(255, 255, 255);
  const Colour red = rgb(255, 0, 0);
  struct Case {
    const char* name;
    std::string bytes;
    int width, height;
    std::vector<std::pair<std::pair<int, int>, Colour>> pixels;
    int tolerance;  // per channel: JPEG is lossy
  };
  // A fully transparent icon pixel, 0x00000000 at (1, 0), is expected as white: Picture colours
  // have no alpha, so transparency is resolved during loading.
  const Case cases[] = {
      {"t.gif", bytes_of(kGif), 2, 2, {{{0, 0}, red}, {{1, 0}, white}, {{0, 1}, rgb(0, 0, 255)}, {{1, 1}, 0}}, 0},
      {"t.jpg", bytes_of(kJpeg), 16, 8, {{{3, 3}, 0}, {{12, 3}, white}}, 8},
      // All its pixels, only the end marker missing.
      {"no_end.jpg", bytes_of(kJpeg).substr(0, kJpeg.size() - 2), 16, 8, {{{3, 3}, 0}, {{12, 3}, white}}, 8},
      {"t.ico",
       icon_file(2, 2, {0xFFFF0000u, 0x00000000u, 0xFF00FF00u, 0xFF0000FFu}),
       2,
       2,
       {{{0, 0}, red}, {{1, 0}, white}, {{0, 1}, rgb(0, 255, 0)}, {{1, 1}, rgb(0, 0, 255)}},
       0},
      {"t.wmf", metafile(), 40, 20, {{{0, 0}, red}, {{18, 19}, red}, {{22, 10}, white}, {{39, 19}, white}}, 0},
      {"o.wmf", metafile(300, 100), 40, 20, {{{1, 1}, red}, {{18, 18}, red}, {{22, 10}, white}}, 0},
  };
  for (const Case& c : cases) {
    fixtures::write_file(folder.file(c.name), c.bytes);
    Picture p;
    ASSERT_TRUE(p.load(folder.file(c.name))) << c.name << ": " << platform::describe(p.load_error());
    EXPECT_EQ(p.width(), c.width) << c.name;
    EXPECT_EQ(p.height(), c.height) << c.name;
    for (const auto& [at, colour] : c.pixels) {
      const Colour got = p.pixel(at.first, at.second);
      // Each channel is compared separately, because a difference of one in blue changes the
      // packed value by 65536 and would defeat a tolerance on the whole number.
      for (int shift : {0, 8, 16}) {
        EXPECT_NEAR((got >> shift) & 0xFF, (colour >> shift) & 0xFF, c.tolerance)
            << c.name << " at " << at.first << "," << at.second;
      }
    }
  }
}

TEST(Picture, UnreadableFilesFailCleanlyAndSayWhy) {
  using platform::LoadError;
  fixtures::Program_folder folder;
  std::string truncated_bmp = pattern(4, 4).bmp_bytes();
  // 20 bytes hold the 14-byte file header and only the first 6 of the information header.
  truncated_bmp.resize(20);
  const std::string truncated_wmf = metafile().substr(0, 30);
  // Headers that name more pixels than a picture may hold, with no pixels.
  std::string wide_jpeg = bytes_of(kJpeg);
  // FF C0 marks the JPEG frame header. After the 2 marker bytes, 2 of length and 1 of precision
  // come the height at +5 and the width at +7, both big-endian, hence 4E 20 for 20000.
  const size_t sof = wide_jpeg.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  for (size_t at : {sof + 5, sof + 7}) wide_jpeg.replace(at, 2, "\x4E\x20");  // 20000 high and wide
  // The header of 8000 x 8000 pixels over the data of 16 x 8; the data cut
  // before its end marker.
  std::string cut_wide_jpeg = bytes_of(kJpeg);
  // 1F 40 is 8000. At 64 million pixels this header gets past the size limit that stops the 20000
  // x 20000 one, so the shortage of data is what must be reported.
  for (size_t at : {sof + 5, sof + 7}) cut_wide_jpeg.replace(at, 2, "\x1F\x40");
  const std::string cut_jpeg = bytes_of(kJpeg).substr(0, kJpeg.size() - 10);
  const std::string wide_mono_bmp = bmp_header(10000, 7001, 1);
  const std::string wide_wmf = metafile(0, 0, 19998, 19998);
  std::filesystem::create_directory(folder.file("folder.bmp"));
  // Opening a named pipe for reading normally blocks until a writer appears, so the loader must
  // recognise it beforehand or this test would hang.
  ASSERT_EQ(mkfifo(folder.file("pipe.bmp").c_str(), 0600), 0);
  struct Case {
    const char* name;
    std::string bytes;
    bool write;
    LoadError error;
    const char* pourquoi;
  };
  const Case cases[] = {
      {"missing.bmp", "", false, LoadError::cannot_read, "no such file"},
      {"folder.bmp", "", false, LoadError::not_a_regular_file, "a folder"},
      {"pipe.bmp", "", false, LoadError::not_a_regular_file, "a named pipe, refused without waiting for a writer"},
      {"empty.bmp", "", true, LoadError::not_a_picture, "empty file"},
      {"text.jpg", "not a picture at all\r\n", true, LoadError::not_a_picture, "text under a picture name"},
      {"cut.bmp", truncated_bmp, true, LoadError::not_a_picture, "truncated BMP"},
      {"cut.wmf", truncated_wmf, true, LoadError::not_a_picture, "truncated metafile"},
      {"cut.gif", bytes_of(kGif).substr(0, 12), true, LoadError::not_a_picture, "truncated GIF"},
      {"wide.jpg", wide_jpeg, true, LoadError::too_large, "400 million pixels named by a small JPEG"},
      {"cut8000.jpg", cut_wide_jpeg, true, LoadError::incomplete, "8000 x 8000 pixels named over 128 decoded"},
      {"cut.jpg", cut_jpeg, true, LoadError::incomplete, "a JPEG whose last bytes are missing"},
      {"wide1.bmp", wide_mono_bmp, true, LoadError::too_large, "70 million and one 1-bit pixels"},
      {"wide.wmf", wide_wmf, true, LoadError::too_large, "a metafile's frame of 19998 x 19998, refused before drawing"},
  };
  for (const Case& c : cases) {
    // Cases with write unset leave the path as prepared above: absent, a folder or a pipe. Writing
    // to the pipe would itself block, as nothing reads from it.
    if (c.write) fixtures::write_file(folder.file(c.name), c.bytes);
    // Starts with pixels, so the emptiness check below shows that a failed load discards the
    // previous picture.
    Picture p(3, 3);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(p.load(folder.file(c.name))) << c.pourquoi;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2) * fixtures::kTimeFactor) << c.pourquoi;
    EXPECT_TRUE(p.empty()) << c.pourquoi;
    EXPECT_EQ(p.load_error(), c.error) << c.pourquoi << ": " << platform::describe(p.load_error());
  }
  // Here too the old pixels go, but the load succeeds. An empty picture alone therefore doesn't
  // signal failure; the return value and load_error() do.
  Picture p(3, 3);
  EXPECT_TRUE(p.load(""));
  EXPECT_TRUE(p.empty());
  EXPECT_EQ(p.load_error(), LoadError::none);
}

// A 600 dpi scan of an A4 page, 4961 x 7016: 35 million pixels, more than the
// image reader takes by default.
TEST(Picture, AScanOfAnA4PageAt600DotsPerInchLoads) {
  constexpr int kW = 4961;
  constexpr int kH = 7016;
  fixtures::Program_folder folder;
  const int stride = (kW + 31) / 32 * 4;
  std::string mono = bmp_header(kW, kH, 1);
  // The pixel set below is x = 4960 in the last stored row: byte 4960 / 8 = 620 of that row, and
  // bit 0x80 >> 0, since the leftmost pixel is the highest bit.
  std::string rows(static_cast<size_t>(stride) * kH, '\0');
  // One black pixel at the top right (the last row of a bottom-up file).
  rows[static_cast<size_t>(stride) * (kH - 1) + (kW - 1) / 8] = static_cast<char>(0x80 >> ((kW - 1) % 8));
  fixtures::write_file(folder.file("a4.bmp"), mono + rows);
  Picture p;
  ASSERT_TRUE(p.load(folder.file("a4.bmp"))) << platform::describe(p.load_error());
  EXPECT_EQ(p.width(), kW);
  EXPECT_EQ(p.height(), kH);
  // The black corner, its white neighbour and the white opposite corner together catch a wrong row
  // order, bit order or palette.
  EXPECT_EQ(p.pixel(kW - 1, 0), 0);
  EXPECT_EQ(p.pixel(kW - 2, 0), rgb(255, 255, 255));
  EXPECT_EQ(p.pixel(0, kH - 1), rgb(255, 255, 255));
}

TEST(PictureClip, CellsAreCutLeftToRightThenDown) {
  // A strip of 3 x 2 cells of 4 x 5 pixels, each filled with its own colour.
  Picture strip(12, 10);
  // Cell k sits at column k % 3 and row k / 3. For k = 4 that is x 4 to 7 and y 5 to 9, in
  // rgb(160, 0, 0); the far corners are included, hence + 3 and + 4.
  for (int k = 0; k < 6; ++k)
    strip.box((k % 3) * 4, (k / 3) * 5, (k % 3) * 4 + 3, (k / 3) * 5 + 4, rgb(k * 40, 0, 0), true);
  // Rows come before columns: 10 / 2 = 5 high and 12 / 3 = 4 wide. Swapped arguments would give
  // cells 6 wide.
  const PictureClip clip(strip, 2, 3);
  EXPECT_EQ(clip.count(), 6);
  EXPECT_EQ(clip.CellWidth(), 4);
  EXPECT_EQ(clip.CellHeight(), 5);
  for (int k = 0; k < 6; ++k) {
    const Picture cell = clip.GraphicCell(k);
    ASSERT_EQ(cell.width(), 4) << k;
    ASSERT_EQ(cell.height(), 5) << k;
    // First and last pixel of the cell are both read, so a cut that is off by one in either
    // direction picks up another cell's colour.
    EXPECT_EQ(cell.pixel(0, 0), rgb(k * 40, 0, 0)) << k;
    EXPECT_EQ(cell.pixel(3, 4), rgb(k * 40, 0, 0)) << k;
  }
  // Valid indices run from 0 to count() - 1; outside them the result is an empty picture.
  EXPECT_TRUE(clip.GraphicCell(6).empty());
  EXPECT_TRUE(clip.GraphicCell(-1).empty());
  EXPECT_EQ(PictureClip(Picture(), 1, 57).count(), 0) << "an empty strip has no cells";
}

}  // namespace
