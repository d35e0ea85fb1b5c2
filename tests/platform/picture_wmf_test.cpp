// Metafiles that libwmf would take seconds or minutes over (its cost grows
// with the square of the records that leave blocks in its list, and a bitmap
// record without its bitmap sends its reader past the record) are refused
// before it is given them; the metafiles that drawing programs write, whose
// saved states are restored and whose bitmaps are whole, still open.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "platform/picture_wmf.h"
#include "support/fixtures.h"
#include "support/sample_images.h"

namespace {

using platform::LoadError;
using platform::Picture;
using sample_images::metafile_of;
using sample_images::put16le;
using sample_images::put32le;
using sample_images::wmf_record;

std::string times(int n, const std::string& records) {
  std::string out;
  out.reserve(records.size() * static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) out += records;
  return out;
}

// A 24-bit bitmap of w x h pixels, all of the grey 0x404040, with its
// information header; `pixel_bytes` of its rows, padded to 4 bytes, kept.
std::string bitmap(int w, int h, size_t pixel_bytes) {
  std::string b;
  for (uint32_t v : {40u, static_cast<uint32_t>(w), static_cast<uint32_t>(h)}) put32le(b, v);
  put16le(b, 1);   // planes
  put16le(b, 24);  // bits a pixel
  for (int i = 0; i < 6; ++i) put32le(b, 0);
  return b + std::string(pixel_bytes, '\x40');
}

constexpr int kSaveDC = 0x001E;
constexpr int kRestoreDC = 0x0127;
constexpr int kIntersectClipRect = 0x0416;
constexpr int kRectangle = 0x041B;
constexpr int kExtTextOut = 0x0A32;
constexpr int kStretchDib = 0x0F43;
constexpr int kDibStretchBlt = 0x0B41;
constexpr int kSrcCopy[] = {0x0020, 0x00CC};  // the raster operation, low word first

std::string stretch_dib(const std::string& bits) {
  // usage, source height and width, source y and x, destination height, width, y, x
  return wmf_record(kStretchDib, {kSrcCopy[0], kSrcCopy[1], 0, 2, 2, 0, 0, 20, 40, 0, 0}, bits);
}

TEST(PictureWmf, CostlyMetafilesAreRefusedAndDrawnOnesOpen) {
  const std::string save = wmf_record(kSaveDC, {});
  const std::string clip = wmf_record(kIntersectClipRect, {15, 30, 2, 3});
  const std::string rectangle = wmf_record(kRectangle, {15, 30, 2, 3});
  const std::string restore = wmf_record(kRestoreDC, {0xFFFF});  // -1: the last state saved
  // y, x, 40 characters, no options, "AbAb…"
  std::vector<int> line = {10, 5, 40, 0};
  line.insert(line.end(), 20, 'A' | ('b' << 8));
  const std::string text = wmf_record(kExtTextOut, line);
  struct Cas {
    const char* nom;
    std::string octets;
    bool ouvre;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"savedc", metafile_of(times(30'000, save), 0, 0, 40, 20), false,
       "30,000 states saved and never restored, 180 KB: seconds in libwmf"},
      {"clips", metafile_of(times(60'000, clip), 0, 0, 40, 20), false, "60,000 clip rectangles never restored"},
      {"textes", metafile_of(times(2'000, text), 0, 0, 40, 20), false,
       "2,000 texts of 40 characters, 100 KB: libwmf draws a character in a fifth of a millisecond"},
      {"bitmap coupe", metafile_of(stretch_dib(std::string(2, '\0')), 0, 0, 40, 20), false,
       "a bitmap record whose bitmap header is cut: seconds for 40 bytes"},
      {"bitmap absent", metafile_of(stretch_dib(""), 0, 0, 40, 20), false, "a bitmap record with no bitmap at all"},
      {"etats rendus", metafile_of(times(5'000, save + clip + rectangle + restore), 0, 0, 40, 20), true,
       "each state saved, clipped, drawn in and restored, as drawing programs write them"},
      {"etats imbriques", metafile_of(times(20, save) + times(20'000, rectangle), 0, 0, 40, 20), true,
       "20 states open under 20,000 drawings"},
      {"texte", metafile_of(times(20, text), 0, 0, 40, 20), true, "20 lines of 40 characters"},
      {"bitmap", metafile_of(stretch_dib(bitmap(2, 2, 16)), 0, 0, 40, 20), true, "a whole bitmap, stretched"},
      {"bitmap sans pixels", metafile_of(stretch_dib(bitmap(2, 2, 4)), 0, 0, 40, 20), true,
       "a whole bitmap header over too few pixels: libwmf draws nothing"},
      {"remplissage",
       metafile_of(wmf_record(kDibStretchBlt, {0x0042, 0x0000, 0, 2, 2, 0, 0, 20, 40, 0, 0}), 0, 0, 40, 20), true,
       "a stretch of no bitmap: a black fill"},
  };
  for (const Cas& c : cas) {
    Picture p;
    EXPECT_EQ(p.load_from_bytes(c.octets), c.ouvre) << c.nom << ": " << c.pourquoi;
    EXPECT_EQ(p.load_error(), c.ouvre ? LoadError::none : LoadError::not_a_picture)
        << c.nom << ": " << platform::describe(p.load_error());
    if (c.ouvre) {
      EXPECT_EQ(p.width(), 40) << c.nom;
      EXPECT_EQ(p.height(), 20) << c.nom;
    }
  }
  Picture p;
  ASSERT_TRUE(p.load_from_bytes(metafile_of(stretch_dib(bitmap(2, 2, 16)), 0, 0, 40, 20)));
  EXPECT_EQ(p.pixel(5, 5), platform::rgb(0x40, 0x40, 0x40)) << "the bitmap is drawn over the whole frame";
}

constexpr int kSetWindowOrg = 0x020B;
constexpr int kSetWindowExt = 0x020C;
constexpr int kCreatePen = 0x02FA;
constexpr int kCreateBrush = 0x02FC;
constexpr int kCreateFont = 0x02FB;
constexpr int kSelectObject = 0x012D;
constexpr int kMoveTo = 0x0214;
constexpr int kLineTo = 0x0213;

// A drawing of w x h units at 96 units to the inch, one unit a pixel: its
// window, a pen `pen_width` wide (none at 0) and a solid red brush, then `records`.
std::string drawing(int w, int h, int pen_width, const std::string& records) {
  std::string r = wmf_record(kSetWindowOrg, {0, 0}) + wmf_record(kSetWindowExt, {h, w});
  r += wmf_record(kCreatePen, {pen_width > 0 ? 0 : 5, pen_width, 0, 0, 0}) + wmf_record(kSelectObject, {0});
  r += wmf_record(kCreateBrush, {0, 0x00FF, 0x0000, 0}) + wmf_record(kSelectObject, {1});
  return metafile_of(r + records, 0, 0, w, h, 3);
}

// A text of n characters "AbAb…" at (10, 10) in an Arial `height` units high.
std::string text_in_font(int height, int n) {
  std::vector<int> line = {10, 10, n, 0};
  line.insert(line.end(), static_cast<size_t>((n + 1) / 2), 'A' | ('b' << 8));
  return wmf_record(kCreateFont, {-height, 0, 0, 0, 400, 0, 0, 0, 'A' | ('r' << 8), 'i' | ('a' << 8), 'l'}) +
         wmf_record(kSelectObject, {2}) + wmf_record(kExtTextOut, line);
}

// What libwmf is given to draw is bounded by the time it takes, not by its
// records: a few records can fill gigapixels, a text in a large font costs
// libwmf a tenth of a second a letter, a thick line the pen's area at every
// point. Such a file is given up once libwmf has had the processor for the
// time allowed; a large frame, more pixels than Qt's image reader takes by
// default, still opens.
TEST(PictureWmf, DrawingsAreBoundedByTheirTimeNotTheirRecords) {
  const std::string rectangle = wmf_record(kRectangle, {5000, 5000, 0, 0});
  const std::string line = wmf_record(kMoveTo, {100, 100}) + wmf_record(kLineTo, {4900, 4900});
  struct Cas {
    const char* nom;
    std::string octets;
    bool ouvre;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"rectangles", drawing(5000, 5000, 0, times(200, rectangle)), false,
       "200 rectangles over a frame of 5000 x 5000, 3 KB: over half a minute of libwmf's"},
      {"police", drawing(5000, 5000, 0, text_in_font(3000, 200)), false,
       "200 letters in a font of 3000 units: a tenth of a second each"},
      {"trait", drawing(5000, 5000, 2000, line), false, "one line of a pen 2000 pixels wide"},
      {"grand cadre", drawing(6000, 6000, 0, wmf_record(kRectangle, {20, 20, 0, 0})), true,
       "36 million pixels, more than Qt's image reader takes by default"},
  };
  // What the drawing is given, and how long the program then waits at most
  // on a busy machine; and time to end it.
  const auto allowed = std::chrono::nanoseconds(platform::detail::kMaxMetafileCost);
  const auto bound = allowed * 3 * fixtures::kTimeFactor + std::chrono::seconds(1);
  for (const Cas& c : cas) {
    Picture p(3, 3);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(p.load_from_bytes(c.octets), c.ouvre) << c.nom << ": " << c.pourquoi;
    EXPECT_LT(std::chrono::steady_clock::now() - start, bound) << c.nom << ": " << c.pourquoi;
    EXPECT_EQ(p.load_error(), c.ouvre ? LoadError::none : LoadError::not_a_picture)
        << c.nom << ": " << platform::describe(p.load_error());
    if (c.ouvre) {
      EXPECT_EQ(p.width(), 6000) << c.nom;
      EXPECT_EQ(p.height(), 6000) << c.nom;
      EXPECT_EQ(p.pixel(10, 10), platform::rgb(255, 0, 0)) << c.nom;
      EXPECT_EQ(p.pixel(5999, 5999), platform::rgb(255, 255, 255)) << c.nom;
    }
  }
}

}  // namespace
