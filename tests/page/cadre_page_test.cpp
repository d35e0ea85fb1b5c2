// The fit of the shown page into the image pane.
#include "page/cadre_page.h"

#include <gtest/gtest.h>

namespace {

TEST(AjusterPage, FitsThePageIntoA400By300Pane) {
  struct Case {
    int w, h;
    Cadre_page attendu;
    const char* pourquoi;
  };
  const Cadre_page avant{7, 9, 100, 100};
  const Case cases[] = {
      // k = 800 / 400 = 2: 400 x 100, centred vertically at (300 - 100) / 2.
      {800, 200, {0, 100, 400, 100}, "wider in proportion: fitted to the width"},
      // k = 600 / 300 = 2: 150 x 300, centred horizontally at (400 - 150) / 2.
      {300, 600, {125, 0, 150, 300}, "taller in proportion: fitted to the height"},
      {1600, 1200, {0, 0, 400, 300}, "equal ratios fit by width, the whole pane"},
      // k = 60 / 400 = 0.15 > 16 / 300: 400 x 106.67, top (300 - 106.67) / 2.
      {60, 16, {0, 97, 400, 107}, "a small font sample is enlarged"},
      {0, 0, {150, 100, 100, 100}, "an empty picture: k = 0, the box only centred at its size"},
      {0, 50, {200, 0, 0, 300}, "zero width, some height: fitted to the height"},
  };
  for (const Case& c : cases) EXPECT_EQ(ajuster_page(c.w, c.h, 400, 300, avant), c.attendu) << c.pourquoi;
  EXPECT_EQ(ajuster_page(80, 60, 0, 0, avant), (Cadre_page{-50, -50, 100, 100})) << "an empty pane divides by nothing";
}

}  // namespace
