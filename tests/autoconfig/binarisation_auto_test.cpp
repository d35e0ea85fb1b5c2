/*
 * Tests the automatic binarisation on small pages drawn in memory. The helper binariser fills one
 * input structure and returns the map, and encre turns that map into the set of its ink positions,
 * so the tests can compare sets. They cover the zone's limits, the tile sizes, the colour
 * tolerance and reduction to ninety percent. The last test runs the whole stage through a
 * recording double and checks its files and calls.
 */
#include "autoconfig/binarisation_auto.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "autoconfig/recherche_auto.h"
#include "page/reglages_extraction.h"
#include "platform/picture.h"
#include "support/fixtures.h"

namespace {

using platform::Picture;
using platform::rgb;

// The 1-based positions of the ink bytes of a map.
std::set<int> encre(const std::string& carte) {
  std::set<int> p;
  for (size_t i = 0; i < carte.size(); ++i)
    if (carte[i]) p.insert(static_cast<int>(i) + 1);
  return p;
}

// The defaults are full size and small tiles, so each test names only what it varies.
std::string binariser(const Picture& page, Rectangle_page zone, Encre_couleur encre_, int taille = 100,
                      Taille_tuile tuile = {5, 4}) {
  Entree_binarisation_auto e;
  e.page = view_of(page);
  e.zone = zone;
  e.tuile = tuile;
  e.encre = encre_;
  e.taille_image = taille;
  return binariser_auto(e);
}

constexpr Encre_couleur kNoir{0, 0, 0, 10};

TEST(BinarisationAuto, InkOfTheZoneAtItsPlace) {
  // A 12 x 6 page, ink in every other pixel; the map's rows stay 12 long.
  Picture page(12, 6, 0xFFFFFF);
  // A chequerboard makes a shift by one row or one column visible, which a plain black page would
  // hide.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 12; ++x)
      if ((x + y) % 2 == 0) page.set_pixel(x, y, 0);
  // Builds the expected set in the map's numbering, x + y * 12 + 1. It does no clipping, so a case
  // whose zone leaves the page passes bounds that are already cut.
  const auto attendu = [&](int x1, int y1, int x2, int y2) {
    std::set<int> p;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if ((x + y) % 2 == 0) p.insert(x + y * 12 + 1);
    return p;
  };
  struct Cas {
    const char* pourquoi;
    Rectangle_page zone;
    std::set<int> encre;
  };
  const Cas cas[] = {
      {"edges included", {2, 1, 8, 4}, attendu(2, 1, 8, 4)},
      {"zone of width 0: column ZL only", {4, 0, 4, 5}, attendu(4, 0, 4, 5)},
      {"zone past the picture's edges", {9, 3, 30, 20}, attendu(9, 3, 11, 5)},
      {"tiles larger than the page", {0, 0, 11, 5}, attendu(0, 0, 11, 5)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    // Tiles only divide the work: each zone must give the same map with tiles of one pixel, of 5 x
    // 4, and larger than the page.
    for (Taille_tuile t : {Taille_tuile{5, 4}, Taille_tuile{1, 1}, Taille_tuile{40, 40}}) {
      const std::string carte = binariser(page, c.zone, kNoir, 100, t);
      EXPECT_EQ(carte.size(), 7u * 12 + 80);
      EXPECT_EQ(encre(carte), c.encre);
    }
  }
}

// Fixes both sides of the tolerance: with kNoir, 25 in every channel is ink, while 26 in red or in
// blue alone is not. At 100 around mid-grey, both white and black are ink.
TEST(BinarisationAuto, InkBounds) {
  struct Cas {
    Encre_couleur encre;
    platform::Colour pixel;
    bool est_encre;
  };
  const Cas cas[] = {
      {kNoir, rgb(25, 25, 25), true},
      {kNoir, rgb(26, 0, 0), false},
      {kNoir, rgb(0, 0, 26), false},
      {{128, 128, 128, 100}, rgb(255, 255, 255), true},
      {{128, 128, 128, 100}, rgb(0, 0, 0), true},
  };
  for (const Cas& c : cas) {
    Picture page(3, 2, c.pixel);
    // The page is a single colour and the zone covers it all, so the answer is its six pixels or
    // none.
    EXPECT_EQ(encre(binariser(page, {0, 0, 2, 1}, c.encre)).size(), c.est_encre ? 6u : 0u) << c.pixel;
  }
}

TEST(BinarisationAuto, AtNinetyPercentRowsAndColumnsAreSkipped) {
  Picture page(12, 12, 0);
  const std::string carte = binariser(page, {0, 0, 11, 11}, kNoir, 90);
  // Source 0 and 1 are passed over, 2..9 land in 1..8, 10 is passed over, 11 in 9.
  std::set<int> attendu;
  // The rows stay 12 long although the image shrinks, so the positions run from 14 to 118, 81 in
  // all.
  for (int yy = 1; yy <= 9; ++yy)
    for (int xx = 1; xx <= 9; ++xx) attendu.insert(xx + yy * 12 + 1);
  EXPECT_EQ(encre(carte), attendu);
}

// Stands in for the window: serves a fixed page, zone and tile size, and records the tiles shown,
// the yields and the clearing of the copy.
class Poste_copie : public Poste_auto {
 public:
  Picture page;
  int cessions = 0;
  bool videe = false;
  std::vector<std::pair<int, int>> tuiles;
  Pixel_view copie() override { return view_of(page); }
  Rectangle_page zone() override { return {1, 1, 3, 2}; }
  Taille_tuile tuile() override { return {2, 2}; }
  void montrer_tuile(int x0, int y0) override { tuiles.emplace_back(x0, y0); }
  void ceder() override { ++cessions; }
  void vider_copie() override { videe = true; }
};

TEST(BinarisationAuto, TheStageWritesOcrTmpAndDeletesOcr1Tmp) {
  fixtures::Program_folder dossier;
  // Created beforehand so that its deletion by the stage can be seen.
  fixtures::write_file(dossier.file("OCR1.tmp"), std::string(400, '\x01'));
  Reglages_extraction r;
  r.definir(valeur::kToleranceCouleur, 0);
  Poste_copie poste;
  poste.page = Picture(6, 4, 0);
  const Page_binarisee carte = analyse_image_auto(poste, r);
  EXPECT_FALSE(fixtures::file_exists(dossier.file("OCR1.tmp")));
  EXPECT_EQ(fixtures::read_file(dossier.file("OCR.tmp")), carte.octets);
  // The zone covers columns 1 to 3 of rows 1 and 2 on a page 6 wide: 1 + 1 * 6 + 1 = 8 opens the
  // first run, 1 + 2 * 6 + 1 = 14 the second.
  EXPECT_EQ(encre(carte.octets), (std::set<int>{8, 9, 10, 14, 15, 16}));
  // One yield for four tiles: the stage does not yield at every tile.
  EXPECT_EQ(poste.cessions, 1);
  EXPECT_TRUE(poste.videe);
  // Only the tiles that meet the zone, each shown before it is read.
  EXPECT_EQ(poste.tuiles, (std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {0, 2}, {2, 2}}));
}

}  // namespace
