/*
 * Checks the pages of text that fixtures draw as pictures. One test measures a drawn page against
 * the font's own metrics and looks at every pixel; the other saves a page as BMP, loads it and
 * compares it with a fresh drawing.
 */
#include "support/page_image.h"

#include <gtest/gtest.h>

#include "platform/fonts.h"
#include "support/fixtures.h"

namespace {

using platform::rgb;

// Rows that hold ink, as runs: [first, last] of each run.
std::vector<std::pair<int, int>> ink_rows(const platform::Picture& p) {
  // Only pure black counts as ink. A row with ink after one without opens a run, and later rows
  // move its end: ink on rows 3 to 5 and 9 gives [3,5] and [9,9].
  std::vector<std::pair<int, int>> runs;
  bool in = false;
  for (int y = 0; y < p.height(); ++y) {
    bool ink = false;
    for (int x = 0; x < p.width() && !ink; ++x) ink = p.pixel(x, y) == 0;
    if (ink && !in) runs.push_back({y, y});
    if (ink) runs.back().second = y;
    in = ink;
  }
  return runs;
}

TEST(PageImage, LinesOfHardEdgedBlackTextInsideTheMargins) {
  platform::FontSpec font;
  font.size = 14;
  font.antialias = true;  // the page ignores it: pages are always hard-edged
  const fixtures::Page_layout layout{30, 2.0};
  const platform::Picture page = fixtures::draw_page({"Premi\xE8re ligne", "", "Trois"}, font, layout);
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(page.width(), platform::text_width("Premi\xE8re ligne", font) + 60);
  const int pitch = 2 * platform::font_metrics(font).height;
  // Three lines make two pitches plus the height of the last, and 60 is the two margins of 30.
  EXPECT_EQ(page.height(), 2 * pitch + platform::font_metrics(font).height + 60);
  int others = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const int c = page.pixel(x, y);
      const bool inside = x >= 30 && y >= 30 && x < page.width() - 30 && y < page.height() - 30;
      if (!inside) {
        EXPECT_EQ(c, rgb(255, 255, 255)) << x << "," << y;
      }
      // Smoothed letter edges would be counted here as greys.
      others += c != 0 && c != rgb(255, 255, 255);
    }
  }
  EXPECT_EQ(others, 0) << "only black and white";
  const auto runs = ink_rows(page);
  ASSERT_EQ(runs.size(), 2u) << "two lines of ink, the empty one leaves a gap";
  // Ink starts at the top of the letters, not of the line, hence the 3 rows of tolerance.
  EXPECT_GE(runs[1].first - runs[0].first, 2 * pitch - 3) << "the third line two pitches below the first";
}

TEST(PageImage, SavedPageReadsBackTheSame) {
  fixtures::Program_folder folder;
  const platform::FontSpec font;
  ASSERT_TRUE(fixtures::save_page_bmp(folder.file("page.bmp"), {"abc"}, font));
  platform::Picture back;
  ASSERT_TRUE(back.load(folder.file("page.bmp")));
  const platform::Picture page = fixtures::draw_page({"abc"}, font);
  // The sizes must match before the loops read both pictures at the same places.
  ASSERT_EQ(back.width(), page.width());
  ASSERT_EQ(back.height(), page.height());
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) ASSERT_EQ(back.pixel(x, y), page.pixel(x, y));
  }
  const platform::Picture blank = fixtures::draw_page({}, font);
  EXPECT_FALSE(blank.empty()) << "no lines: a blank page of margins";
}

}  // namespace
