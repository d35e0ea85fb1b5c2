// JPEG files open whole or not at all: whether the data reached the last
// pixel is told from the decoder, never from Qt's log (which a user's logging
// rules silence), and an arithmetic-coded file, whose decoder reads the end
// of its data as zeros and says nothing, is cut at any point. The files are
// made here by libjpeg from a picture, of every kind the decoder takes.
#include <gtest/gtest.h>
#include <QLoggingCategory>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/picture.h"

extern "C" {
#include <jpeglib.h>
}

namespace {

using platform::Colour;
using platform::LoadError;
using platform::Picture;
using platform::rgb;

// A page-like picture with detail everywhere (a gradient under boxes and
// lines), so that a file cut at a share of its length is cut in its data.
Picture page(int w, int h) {
  Picture p(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) p.set_pixel(x, y, rgb(x * 255 / w, y * 255 / h, 128));
  }
  for (int y = 4; y + 6 < h; y += 12) {
    for (int x = 3 + y % 7; x + 5 < w; x += 11) p.box(x, y, x + 4, y + 5, rgb(20, 20, 20), (x + y) % 3 != 0);
  }
  return p;
}

enum class Colours { rgb, grey, cmyk };

struct Kind {
  Colours colours = Colours::rgb;
  bool progressive = false;
  bool arithmetic = false;
  bool full_chroma = false;  // 4:4:4 instead of libjpeg's 4:2:0
  int restart_rows = 0;
};

// The inks stored for a pixel of a CMYK file, and the colour they stand for
// as Qt's reader takes them (Adobe's inverted inks, each darkened by the
// black).
std::vector<JSAMPLE> inks_of(Colour c) {
  const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  return {static_cast<JSAMPLE>(r), static_cast<JSAMPLE>(g), static_cast<JSAMPLE>(b), static_cast<JSAMPLE>(200)};
}
Colour colour_of_inks(Colour c) {
  const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  return rgb(r * 200 / 255, g * 200 / 255, b * 200 / 255);
}
// The colour a grey file keeps of a pixel: libjpeg's luminance.
Colour grey_of(Colour c) {
  const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  const int y = (299 * r + 587 * g + 114 * b + 500) / 1000;
  return rgb(y, y, y);
}
Colour expected_colour(Colour c, Colours colours) {
  switch (colours) {
    case Colours::rgb: return c;
    case Colours::grey: return grey_of(c);
    case Colours::cmyk: return colour_of_inks(c);
  }
  return c;
}

struct Encoder_errors {
  jpeg_error_mgr pub;
  std::jmp_buf failed;
};

// The picture as a JPEG file of the given kind; empty if libjpeg refused.
std::string jpeg_of(const Picture& p, const Kind& k) {
  jpeg_compress_struct c{};
  Encoder_errors errors{};
  c.err = jpeg_std_error(&errors.pub);
  errors.pub.error_exit = [](j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<Encoder_errors*>(cinfo->err)->failed, 1);
  };
  unsigned char* out = nullptr;
  unsigned long size = 0;
  std::vector<JSAMPLE> row;
  if (setjmp(errors.failed)) {
    jpeg_destroy_compress(&c);
    std::free(out);
    return {};
  }
  jpeg_create_compress(&c);
  jpeg_mem_dest(&c, &out, &size);
  c.image_width = static_cast<JDIMENSION>(p.width());
  c.image_height = static_cast<JDIMENSION>(p.height());
  c.input_components = k.colours == Colours::grey ? 1 : k.colours == Colours::cmyk ? 4 : 3;
  c.in_color_space = k.colours == Colours::grey ? JCS_GRAYSCALE : k.colours == Colours::cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 92, TRUE);
  if (k.progressive) jpeg_simple_progression(&c);
  c.arith_code = k.arithmetic ? TRUE : FALSE;
  c.restart_in_rows = k.restart_rows;
  if (k.full_chroma) c.comp_info[0].h_samp_factor = c.comp_info[0].v_samp_factor = 1;
  jpeg_start_compress(&c, TRUE);
  row.resize(static_cast<size_t>(p.width()) * static_cast<size_t>(c.input_components));
  while (c.next_scanline < c.image_height) {
    const int y = static_cast<int>(c.next_scanline);
    for (int x = 0; x < p.width(); ++x) {
      const Colour px = p.pixel(x, y);
      JSAMPLE* at = &row[static_cast<size_t>(x * c.input_components)];
      if (k.colours == Colours::cmyk) {
        const std::vector<JSAMPLE> inks = inks_of(px);
        std::copy(inks.begin(), inks.end(), at);
      } else if (k.colours == Colours::grey) {
        at[0] = static_cast<JSAMPLE>(grey_of(px) & 0xFF);
      } else {
        at[0] = static_cast<JSAMPLE>(px & 0xFF);
        at[1] = static_cast<JSAMPLE>((px >> 8) & 0xFF);
        at[2] = static_cast<JSAMPLE>((px >> 16) & 0xFF);
      }
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::string bytes(reinterpret_cast<const char*>(out), size);
  std::free(out);
  return bytes;
}

// The mean difference a channel, over the whole picture.
double mean_difference(const Picture& got, const Picture& source, Colours colours) {
  double sum = 0;
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      const Colour a = got.pixel(x, y);
      const Colour b = expected_colour(source.pixel(x, y), colours);
      for (int shift : {0, 8, 16}) sum += std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF));
    }
  }
  return sum / (3.0 * source.width() * source.height());
}

// Qt's JPEG warnings silenced as a user's logging rules may silence them,
// for the life of the object.
class Silenced_jpeg_warnings {
 public:
  Silenced_jpeg_warnings() { QLoggingCategory::setFilterRules("qt.gui.imageio.jpeg.warning=false"); }
  ~Silenced_jpeg_warnings() { QLoggingCategory::setFilterRules(QString()); }
  Silenced_jpeg_warnings(const Silenced_jpeg_warnings&) = delete;
  Silenced_jpeg_warnings& operator=(const Silenced_jpeg_warnings&) = delete;
};

TEST(PictureJpeg, EveryKindOfCompleteFileOpensWithItsPixels) {
  const Picture source = page(120, 88);
  struct Cas {
    const char* nom;
    Kind kind;
    size_t cut;  // bytes dropped from the end
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {"baseline",              {},                                       0, "the usual file"},
      {"4:4:4",                 {.full_chroma = true},                    0, "colours at full resolution"},
      {"progressive",           {.progressive = true},                    0, "scans that refine one another"},
      {"arithmetic",            {.arithmetic = true},                     0, "arithmetic coding"},
      {"arithmetic progressive",{.progressive = true, .arithmetic = true},0, "both"},
      {"restarts",              {.restart_rows = 1},                      0, "a restart marker every row of blocks"},
      {"arithmetic restarts",   {.arithmetic = true, .restart_rows = 1},  0, "arithmetic coding restarted every row"},
      {"grey",                  {.colours = Colours::grey},               0, "one channel"},
      {"grey progressive",      {.colours = Colours::grey, .progressive = true}, 0, "one channel, in scans"},
      {"cmyk",                  {.colours = Colours::cmyk},               0, "four inks, Adobe's way"},
      {"sans fin",              {},                                       2, "all its pixels, only the end marker missing"},
      {"progressive sans fin",  {.progressive = true},                    2, "every scan there, only the end marker missing"},
      {"arithmetic sans fin",   {.arithmetic = true},                     2, "arithmetic, only the end marker missing"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    const std::string file = jpeg_of(source, c.kind);
    ASSERT_GT(file.size(), 1000u) << c.nom;
    Picture p;
    ASSERT_TRUE(p.load_from_bytes(file.substr(0, file.size() - c.cut)))
        << c.nom << ": " << c.pourquoi << ": " << platform::describe(p.load_error());
    EXPECT_EQ(p.load_error(), LoadError::none) << c.nom;
    ASSERT_EQ(p.width(), source.width()) << c.nom;
    ASSERT_EQ(p.height(), source.height()) << c.nom;
    // Lossy, and the colours of 4:2:0 at half the resolution.
    EXPECT_LT(mean_difference(p, source, c.kind.colours), 8.0) << c.nom << ": " << c.pourquoi;
    EXPECT_EQ(p.row(0)[0] >> 24, 0xFFu) << c.nom << ": opaque";
  }
}

TEST(PictureJpeg, AFileCutShortIsRefusedWhereverItIsCutAndWhateverIsLogged) {
  const Picture source = page(240, 320);
  const Silenced_jpeg_warnings silenced;
  struct Cas {
    const char* nom;
    Kind kind;
    int percent;  // of the file kept
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {"baseline",               {},                                        50, "the lower half missing, grey"},
      {"baseline",               {},                                        90, "the last rows missing"},
      {"4:4:4",                  {.full_chroma = true},                     50, "the lower half missing"},
      {"progressive",            {.progressive = true},                     50, "the refining scans missing"},
      {"progressive",            {.progressive = true},                     95, "the last scan cut"},
      {"arithmetic",             {.arithmetic = true},                      10, "arithmetic: the rest read as zeros, noise"},
      {"arithmetic",             {.arithmetic = true},                      50, "arithmetic: half of it noise"},
      {"arithmetic",             {.arithmetic = true},                      90, "arithmetic: its last rows noise"},
      {"arithmetic progressive", {.progressive = true, .arithmetic = true}, 50, "arithmetic scans missing"},
      {"arithmetic progressive", {.progressive = true, .arithmetic = true}, 97, "the last arithmetic scan cut"},
      {"arithmetic restarts",    {.arithmetic = true, .restart_rows = 1},   50, "arithmetic with restart markers"},
      {"grey",                   {.colours = Colours::grey},                50, "one channel"},
      {"cmyk",                   {.colours = Colours::cmyk},                50, "four inks"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    const std::string file = jpeg_of(source, c.kind);
    ASSERT_GT(file.size(), 4000u) << c.nom;
    Picture p(3, 3);
    EXPECT_FALSE(p.load_from_bytes(file.substr(0, file.size() * static_cast<size_t>(c.percent) / 100)))
        << c.nom << " cut at " << c.percent << " %: " << c.pourquoi;
    EXPECT_EQ(p.load_error(), LoadError::incomplete)
        << c.nom << " cut at " << c.percent << " %: " << platform::describe(p.load_error());
    EXPECT_TRUE(p.empty()) << c.nom;
  }
}

}  // namespace
