/*
 * Checks the list of font families and the text measurements. Apart from the empty width, sizes
 * are compared with one another or with a lower bound, so no exact pixel count of a particular
 * font is expected.
 */
#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/cp1252.h"

namespace {

TEST(Fonts, TheScreenHasSortedFamiliesIncludingTheDefault) {
  const std::vector<std::string> families = platform::font_families();
  ASSERT_FALSE(families.empty());
  // Upper-case forms are compared, so names differing only in case may stand in either order.
  EXPECT_TRUE(std::is_sorted(families.begin(), families.end(), [](const std::string& a, const std::string& b) {
    return cp1252::upper(a) < cp1252::upper(b);
  }));
  // Only neighbours are compared, which relies on the sorting checked above.
  EXPECT_EQ(std::adjacent_find(families.begin(), families.end()), families.end()) << "each family once";
  EXPECT_NE(std::find(families.begin(), families.end(), platform::FontSpec{}.name), families.end());
}

TEST(Fonts, MeasurementGrowsWithTextSizeAndBoldness) {
  platform::FontSpec small;
  small.size = 10;
  platform::FontSpec large = small;
  large.size = 30;
  platform::FontSpec bold = small;
  bold.bold = true;
  struct Case {
    const char* shorter;
    const char* longer;
    const char* pourquoi;
  };
  const Case cases[] = {
      {"a", "aa", "one more letter"},
      {"il", "mw", "wider letters"},
      {"", "x", "the empty text is narrower than anything"},
      {"abc", "abc\r\nabcdef", "a longer second line"},
      {"\xE9", "\xE9\xE9", "accented letters measured as the letters they are"},
  };
  for (const Case& c : cases) {
    EXPECT_LT(platform::text_width(c.shorter, small), platform::text_width(c.longer, small)) << c.pourquoi;
  }
  EXPECT_EQ(platform::text_width("", small), 0);
  EXPECT_LT(platform::text_width("Texte", small), platform::text_width("Texte", large));
  // Bold may be as wide as the plain text, but the larger size must be strictly wider.
  EXPECT_LE(platform::text_width("Texte", small), platform::text_width("Texte", bold));
  const int line = platform::text_height("x", small);
  EXPECT_EQ(platform::text_height("", small), line) << "the empty text is one line high";
  // CR LF is one line break, while a lone LF or CR is one each: "x\ny\rz" is three lines.
  EXPECT_EQ(platform::text_height("x\r\ny", small), 2 * line);
  EXPECT_EQ(platform::text_height("x\ny\rz", small), 3 * line);
  EXPECT_LT(line, platform::text_height("x", large));
}

TEST(Fonts, AscentAndDescentMakeTheLineHeight) {
  // The lower bounds below come to 10, 16 and 32 pixels; for 8 points, 32 / 3 is cut to 10.
  for (const double size : {8.0, 12.0, 24.0}) {
    platform::FontSpec f;
    f.size = size;
    const platform::FontMetrics m = platform::font_metrics(f);
    EXPECT_GT(m.ascent, 0);
    EXPECT_GT(m.descent, 0);
    EXPECT_EQ(m.height, m.ascent + m.descent);
    EXPECT_EQ(m.height, platform::text_height("x", f));
    // Sized as at 96 dots per inch: the em is 4/3 of the points.
    EXPECT_GE(m.height, static_cast<int>(size * 4 / 3)) << size;
  }
}

}  // namespace
