/*
 * Checks the page transforms pixel by pixel, then what surrounds them: progress reports, saved
 * zone geometry and the place of the page view. transformer_page returns a new picture and takes
 * an optional tile size and Progression; the tile size decides how often progress is reported but
 * must not show in the pixels. The two placer_vue functions work from the transformed page's size,
 * the pane's size and the former frame, and treat the mirrors differently.
 */
#include "page/transformations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using T = Transformation;

// A page whose every pixel has its own colour.
platform::Picture fixture(int w, int h) {
  // Red gives x and green gives y, so a pixel that lands in the wrong place cannot match by
  // chance. The pages built here are at most 4 by 10, which keeps the channels far below 255.
  platform::Picture p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.set_pixel(x, y, platform::rgb(10 + x, 20 + y, 30 + x + y));
  return p;
}

bool identiques(const platform::Picture& a, const platform::Picture& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  // Rows are compared one at a time over width * 4 bytes, so bytes beyond a row's pixels are left
  // out while the fourth byte of each pixel counts.
  for (int y = 0; y < a.height(); ++y)
    if (std::memcmp(a.row(y), b.row(y), static_cast<size_t>(a.width()) * 4) != 0) return false;
  return true;
}

TEST(Transformations, EachPixelGoesWhereItsTransformSends) {
  struct Cas {
    T t;
    int w, h;  // of the result
    std::function<std::pair<int, int>(int, int)> cible;
  };
  // Unequal sides make a quarter turn that forgets to swap width and height fail. W and H must
  // stay constants set from literals because the lambdas use them without capturing.
  const int W = 3;
  const int H = 2;
  // clang-format off
  const std::vector<Cas> cas = {
      {T::QuartGauche, H, W, [](int x, int y) { return std::pair{y, W - 1 - x}; }},
      {T::QuartDroite, H, W, [](int x, int y) { return std::pair{H - 1 - y, x}; }},
      {T::DemiTour, W, H, [](int x, int y) { return std::pair{W - 1 - x, H - 1 - y}; }},
      {T::MiroirVertical, W, H, [](int x, int y) { return std::pair{x, H - 1 - y}; }},
      {T::MiroirHorizontal, W, H, [](int x, int y) { return std::pair{W - 1 - x, y}; }},
  };
  // clang-format on
  const platform::Picture page = fixture(W, H);
  for (const Cas& c : cas) {
    // Tiles of one pixel make the placing of tiles, not just of pixels inside a tile, decide the
    // result.
    const platform::Picture r = transformer_page(page, c.t, 1);
    ASSERT_EQ(r.width(), c.w) << int(c.t);
    ASSERT_EQ(r.height(), c.h) << int(c.t);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const auto [tx, ty] = c.cible(x, y);
        EXPECT_EQ(r.pixel(tx, ty), page.pixel(x, y)) << int(c.t) << " source " << x << "," << y;
      }
  }
  // The points named for the two quarter turns.
  const platform::Picture g = transformer_page(page, T::QuartGauche);
  EXPECT_EQ(g.pixel(0, 2), page.pixel(0, 0));
  EXPECT_EQ(g.pixel(0, 0), page.pixel(2, 0));
  EXPECT_EQ(g.pixel(1, 0), page.pixel(2, 1));
  const platform::Picture d = transformer_page(page, T::QuartDroite);
  EXPECT_EQ(d.pixel(1, 0), page.pixel(0, 0));
  EXPECT_EQ(d.pixel(0, 2), page.pixel(2, 1));
}

TEST(Transformations, InversionTurnsEachChannelIntoItsComplement) {
  platform::Picture p(2, 1);
  p.set_pixel(0, 0, 0);
  p.set_pixel(1, 0, platform::rgb(128, 128, 128));
  const platform::Picture r = transformer_page(p, T::InversionCouleurs);
  // 16777215 is 0xFFFFFF: three channels at 255, without the fourth byte.
  EXPECT_EQ(r.pixel(0, 0), 16777215);
  EXPECT_EQ(r.pixel(1, 0), platform::rgb(127, 127, 127));
}

TEST(Transformations, RepeatedTransformsGiveBackAFullPage) {
  // With tiles of 18, 2550 leaves 12 pixels over and 3300 leaves 6, so the last column and row of
  // tiles are cut short.
  platform::Picture page(2550, 3300);
  std::mt19937 alea(7);
  for (int y = 0; y < page.height(); ++y) {
    uint32_t* r = page.row(y);
    for (int x = 0; x < page.width(); ++x) r[x] = 0xFF000000u | (alea() & 0xFFFFFFu);
  }
  struct Cas {
    T t;
    int fois;
  };
  for (const Cas& c : std::vector<Cas>{{T::QuartGauche, 4},
                                       {T::QuartDroite, 4},
                                       {T::DemiTour, 2},
                                       {T::MiroirVertical, 2},
                                       {T::MiroirHorizontal, 2},
                                       {T::InversionCouleurs, 2}}) {
    platform::Picture p = page;
    for (int i = 0; i < c.fois; ++i) {
      p = transformer_page(p, c.t, 18);
      // The rounds before the last must differ from the page, or a transform that does nothing
      // would pass.
      if (i + 1 < c.fois) {
        EXPECT_FALSE(identiques(p, page)) << int(c.t) << " after " << i + 1;
      }
    }
    EXPECT_TRUE(identiques(p, page)) << int(c.t);
  }
  const platform::Picture demi = transformer_page(page, T::DemiTour, 18);
  const platform::Picture miroirs =
      transformer_page(transformer_page(page, T::MiroirVertical, 18), T::MiroirHorizontal, 18);
  EXPECT_TRUE(identiques(demi, miroirs)) << "a half turn is the two mirrors";
}

TEST(Transformations, TheProgressBarRisesOncePerRowOfTiles) {
  struct Cas {
    int hauteur, tuile, depart;
    std::vector<int> montres;
    std::string pourquoi;
  };
  // The values match multiples of the tile height as a percentage of the page height, cut to a
  // whole number: with height 9, the multiples 3, 6 and 9 give 33, 66 and 100. The multiple 0
  // reports nothing because the bar would not rise.
  const std::vector<Cas> cas = {
      {10, 3, 0, {30, 60, 90}, "rows of tiles start at 0, 3, 6, 9: never 100"},
      {9, 3, 0, {33, 66, 100}, "a height that is a multiple of the tile height reaches 100"},
      {10, 3, 40, {60, 90}, "the bar only rises"},
      {5, 0, 0, {20, 40, 60, 80, 100}, "a tile height below 1 is taken as 1"},
  };
  for (const Cas& c : cas) {
    std::vector<int> vus;
    Progression p{c.depart, [&](int v) { vus.push_back(v); }};
    transformer_page(fixture(4, c.hauteur), T::QuartGauche, c.tuile, &p);
    EXPECT_EQ(vus, c.montres) << c.pourquoi;
    EXPECT_EQ(p.valeur, c.montres.back()) << c.pourquoi;
  }
  std::vector<int> vus;
  Progression p{0, [&](int v) { vus.push_back(v); }};
  EXPECT_TRUE(transformer_page(platform::Picture(), T::DemiTour, 3, &p).empty()) << "no page: the result is empty";
  EXPECT_TRUE(vus.empty());
}

TEST(Transformations, SavedGeometryIsRoundedHalfToEvenAndSaturated) {
  Zones z;
  // 10.5, 11.5 and 2.5 are ties and go to the even 10, 12 and 2.
  z.emplacement(Genre_zone::Extraction, 1) = {10.5, 11.5, 2.5, 40000, true};
  // 3e9 does not fit 32 bits, and converting such a double to an int is undefined, so the clamp
  // has to come first.
  z.emplacement(Genre_zone::Extraction, 2) = {0, 0, 3e9, -3e9, true};
  z.emplacement(Genre_zone::Colonne, 9) = {-40000, 3, 4, 5, false};
  const Geometrie_zones g = sauver_geometrie(z, Cadre{0.0, 0.0, 100.0, 100.0});
  const Geometrie_zone& e = g.emplacements[0][0];
  EXPECT_EQ(e.gauche, 10);
  EXPECT_EQ(e.haut, 12);
  EXPECT_EQ(e.largeur, 2);
  EXPECT_EQ(e.hauteur, 40000) << "a tall page's zone passes 16 bits";
  EXPECT_EQ(g.emplacements[0][1].largeur, INT32_MAX) << "clamped to 32 bits";
  EXPECT_EQ(g.emplacements[0][1].hauteur, INT32_MIN);
  // Slots are numbered from 1 but stored from 0: column slot 9 is [2][8].
  EXPECT_EQ(g.emplacements[2][8].gauche, -40000) << "hidden column slots are saved too";
}

TEST(Transformations, ThePageViewOfTheMainWindowIsFittedOrCentred) {
  struct Cas {
    T t;
    int l, h;
    Cadre_page attendu;
    std::string pourquoi;
  };
  const Cadre_page avant{5, 6, 70, 80};
  // Quarter turns scale by the smaller of 400 / l and 300 / h: 300 x 600 gives 0.5, hence 150 x
  // 300 at left 125. The half turn and the mirrors are not scaled, so a page wider than the pane
  // gets a negative left, here -200.
  const std::vector<Cas> cas = {
      {T::QuartGauche, 300, 600, {(400 - 150) / 2, 0, 150, 300}, "taller than the pane: fitted to its height"},
      {T::QuartDroite, 800, 100, {0, (300 - 50) / 2, 400, 50}, "wider: fitted to its width"},
      {T::QuartGauche, 100, 30, {0, (300 - 120) / 2, 400, 120}, "a small page is enlarged to fit"},
      // k = 60 / 400: 400 x 106.67, top (300 - 106.67) / 2 = 96.67, as a load fits it.
      {T::QuartDroite, 60, 16, {0, 97, 400, 107}, "sizes and places in whole pixels"},
      {T::DemiTour, 800, 100, {(400 - 800) / 2, (300 - 100) / 2, 800, 100}, "full size, centred"},
      {T::MiroirHorizontal, 20, 10, {190, 145, 20, 10}, "full size, centred"},
      {T::MiroirVertical, 21, 10, {190, 145, 21, 10}, "(400 - 21) / 2 = 189.5: half to even"},
      {T::InversionCouleurs, 800, 100, avant, "the inversion keeps the view's place"},
  };
  for (const Cas& c : cas) EXPECT_EQ(placer_vue_principale(c.t, c.l, c.h, 400, 300, avant), c.attendu) << c.pourquoi;
  EXPECT_EQ(placer_vue_principale(T::QuartGauche, 100, 50, 0, 0, avant), (Cadre_page{-50, -25, 100, 50}))
      << "no pane: no scaling, no division by zero";
}

TEST(Transformations, ThePageViewAfterTheSimpleModeWindowKeepsItsPlaceForTheMirrors) {
  struct Cas {
    T t;
    int l, h;
    Cadre_page attendu;
    std::string pourquoi;
  };
  const Cadre_page avant{5, 6, 70, 80};
  // The mirrors keep only the former corner (5, 6); the 70 x 80 size gives way to the page's own.
  const std::vector<Cas> cas = {
      {T::QuartGauche, 300, 600, {125, 0, 150, 300}, "\"Pivoter\": fitted and centred"},
      {T::QuartDroite, 800, 100, {0, 125, 400, 50}, "\"+\": fitted and centred"},
      {T::MiroirHorizontal, 800, 100, {5, 6, 800, 100}, "\"Miroir\": full size at the former place"},
      {T::MiroirVertical, 20, 10, {5, 6, 20, 10}, "\"V.\": full size at the former place"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(placer_vue_principale_simple(c.t, c.l, c.h, 400, 300, avant), c.attendu) << c.pourquoi;
  EXPECT_EQ(placer_vue_principale_simple(T::QuartDroite, 100, 50, 0, 0, avant), (Cadre_page{-50, -25, 100, 50}))
      << "no pane: no scaling, no division by zero";
}

}  // namespace
