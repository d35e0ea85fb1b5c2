/*
 * Checks the filter that replaces each block of a page by the And or the Or of its colours,
 * working in place on the page. Blocks start at (1,1) and each is seeded with the pixel one right
 * and one down from its corner; the filter walks them in windows of up to 79 x 39. The fixture's
 * filtrer passes the page, a progress recorder and a callback counting view refreshes, while the
 * yield callback can lower the run flag to stop the walk. A plain second computation, reference,
 * gives the expected pixels for random pages.
 */
#include "recognition/filtre_et_ou.h"

#include <gtest/gtest.h>

#include <random>

#include "binarisation_test_support.h"
#include "common/binary_file.h"
#include "common/program.h"
#include "recognition/filtre_et_ou_internal.h"
#include "support/fixtures.h"

namespace {

using page_test::kBlanc;
using page_test::kNoir;
using page_test::Page;
using page_test::rgb;
using page_test::Suivi;

constexpr int32_t kRouge = rgb(255, 0, 0);
constexpr int32_t kVert = rgb(0, 255, 0);
constexpr int32_t kJaune = rgb(255, 255, 0);
constexpr int32_t kBleu = rgb(0, 0, 255);

// Yields counted; the run flag set for the test and put back after.
class FiltreEtOu : public ::testing::Test {
 protected:
  void SetUp() override {
    // The filter gives up at a yield that finds the flag down, so without this it would leave at
    // its very first yield.
    drapeau_extraction().demarrer();
    definir_ceder([this] {
      ++cessions;
      // arret_a counts yields from 1; the default -1 is never reached.
      if (cessions == arret_a) drapeau_extraction().arreter();
    });
  }
  void TearDown() override {
    definir_ceder({});
    drapeau_extraction().arreter();
    fichiers_ouverts().close_all();
  }
  void filtrer(Page& page, Choix_filtre choix, int h, int v) {
    // The recorder is passed as an argument here, not registered for the whole program, so only
    // the yield callback has to be undone in TearDown.
    filtre_et_ou(page.mutable_view(), {choix, h, v}, suivi, [this] { ++montrees; });
  }

  Suivi suivi;
  int cessions = 0;
  int arret_a = -1;
  int montrees = 0;
};

struct Cas_bloc {
  const char* pourquoi;
  Choix_filtre choix;
  int32_t a, b;
  int32_t attendu;
};

// And and Or work on the bits of each channel. In the last case F0 & 3C gives 30, 0F & FF gives 0F
// and 33 & 0F gives 03.
TEST_F(FiltreEtOu, MixedBlockTakesTheCombinedColour) {
  // clang-format off
  const std::vector<Cas_bloc> cas = {
      {"black and white with And", Choix_filtre::Et, kNoir, kBlanc, kNoir},
      {"black and white with Or", Choix_filtre::Ou, kNoir, kBlanc, kBlanc},
      {"red and green with And", Choix_filtre::Et, kRouge, kVert, kNoir},
      {"red and green with Or", Choix_filtre::Ou, kRouge, kVert, kJaune},
      {"each channel on its own", Choix_filtre::Et, rgb(0xF0, 0x0F, 0x33), rgb(0x3C, 0xFF, 0x0F), rgb(0x30, 0x0F, 0x03)},
  };
  // clang-format on
  for (const auto& c : cas) {
    // An 8 x 8 page: one full 6 x 6 block at (1,1); the block at (7,7) has its
    // seed (8,8) outside the page.
    Page page(8, 8, kBleu);
    // A checkerboard of the two colours, so the block is mixed whichever of them the seed (2,2)
    // holds; here x + y is 4, which gives it c.b.
    for (int y = 1; y <= 6; ++y)
      for (int x = 1; x <= 6; ++x) page.set(x, y, (x + y) % 2 ? c.a : c.b);
    // Two different blocks are probed. (7,7) is the corner of its own block, with seed (8,8);
    // (7,6) belongs to the block starting at (7,1), whose seed would be (8,2). Both seeds lie past
    // column 7, so the colours must stay.
    page.set(7, 7, c.a);
    page.set(7, 6, c.b);
    filtrer(page, c.choix, 6, 6);
    for (int y = 1; y <= 6; ++y)
      for (int x = 1; x <= 6; ++x) ASSERT_EQ(page.get(x, y), c.attendu) << c.pourquoi << " at " << x << "," << y;
    // Blocks begin at coordinate 1, so row 0 and column 0 belong to none of them.
    for (int k = 0; k < 8; ++k) {
      EXPECT_EQ(page.get(k, 0), kBleu) << c.pourquoi << ": row 0 never changes";
      EXPECT_EQ(page.get(0, k), kBleu) << c.pourquoi << ": column 0 never changes";
    }
    EXPECT_EQ(page.get(7, 6), c.b) << c.pourquoi << ": a block whose seed lies outside is not touched";
    EXPECT_EQ(page.get(7, 7), c.a) << c.pourquoi;
  }
}

TEST_F(FiltreEtOu, NoFilterChosenDoesNothingAtAll) {
  for (Choix_filtre choix : {Choix_filtre::Aucun, Choix_filtre::Coller}) {
    Page page(8, 8, kBlanc);
    page.set(2, 2, kNoir);
    filtrer(page, choix, 6, 6);
    EXPECT_EQ(page.get(2, 2), kNoir);
    EXPECT_EQ(page.get(3, 3), kBlanc);
    EXPECT_TRUE(suivi.journal.empty());
    EXPECT_EQ(cessions, 0);
    EXPECT_EQ(montrees, 0);
  }
}

// The page's colours before the filter, block by block, as the filter must
// combine them whatever order it walks the blocks in.
Page reference(const Page& avant, Choix_filtre choix, int h, int v) {
  // Results go into a copy while every colour is read from avant. With 1 x 1 blocks the seed of
  // (1,1) is (2,2), a pixel that gets filtered itself, so reading back from the result could give
  // another colour.
  Page apres = avant;
  const int w = avant.width();
  const int ht = avant.height();
  // The bound y + 1 < ht keeps the seed inside the page; the same holds for x. A block whose seed
  // is inside but which runs past the edge is cut short by std::min instead of being skipped.
  for (int y = 1; y + 1 < ht; y += v)
    for (int x = 1; x + 1 < w; x += h) {
      int32_t r = avant.get(x + 1, y + 1);
      // If no pixel differed from the running value, all of them already equal r, and leaving the
      // block alone gives the same page as writing it.
      bool change = false;
      for (int j = y; j < std::min(y + v, ht); ++j)
        for (int i = x; i < std::min(x + h, w); ++i) {
          const int32_t c = avant.get(i, j);
          if (c != r) change = true;
          r = choix == Choix_filtre::Et ? (r & c) : (r | c);
        }
      if (change)
        for (int j = y; j < std::min(y + v, ht); ++j)
          for (int i = x; i < std::min(x + h, w); ++i) apres.set(i, j, r);
    }
  return apres;
}

TEST_F(FiltreEtOu, BlocksAreCombinedFromTheColoursBeforeTheFilter) {
  struct Cas {
    int w, h, bh, bv;
    const char* pourquoi;
  };
  const std::vector<Cas> cas = {
      {9, 7, 1, 1, "one-pixel blocks: the seed is the lower-right neighbour, filtered later"},
      {13, 11, 1, 3, "one column wide: the seed is in the block to the right"},
      {13, 11, 4, 1, "one row high: the seed is in the block below"},
      {90, 50, 2, 3, "blocks cross windows of 79 x 39 and the page edges"},
      {100, 45, 79, 39, "one block a window"},
  };
  // A fixed seed, with the raw generator output taken modulo 4, gives the same pages on every
  // platform. The generator lives outside the loops, so each case and each choice gets different
  // pixels.
  std::mt19937 aleatoire(7);
  const int32_t palette[4] = {kNoir, kBlanc, kRouge, kVert};
  for (const auto& c : cas)
    for (Choix_filtre choix : {Choix_filtre::Et, Choix_filtre::Ou}) {
      Page page(c.w, c.h);
      for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) page.set(x, y, palette[aleatoire() % 4]);
      // Has to be computed before filtrer, which overwrites the page.
      const Page attendu = reference(page, choix, c.bh, c.bv);
      filtrer(page, choix, c.bh, c.bv);
      for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
          ASSERT_EQ(page.get(x, y), attendu.get(x, y)) << c.pourquoi << " at " << x << "," << y;
    }
}

TEST_F(FiltreEtOu, OneByOneBlocksAgainstTheirLowerRightNeighbour) {
  // On a 4 x 3 page only (1,1) and (2,1) have a lower-right neighbour inside the page, so these
  // two alone are filtered, against (2,2) and (3,2).
  Page page(4, 3, kBlanc);
  page.set(1, 1, kRouge);
  page.set(2, 2, kVert);  // last row: keeps its colour
  page.set(3, 1, kNoir);  // last column: keeps its colour
  filtrer(page, Choix_filtre::Ou, 1, 1);
  EXPECT_EQ(page.get(1, 1), kJaune) << "red OR its neighbour green";
  EXPECT_EQ(page.get(2, 1), kBlanc) << "white OR white";
  EXPECT_EQ(page.get(2, 2), kVert);
  EXPECT_EQ(page.get(3, 1), kNoir);
}

TEST_F(FiltreEtOu, WalkOfTheRowsShowsProgress) {
  struct Cas {
    const char* pourquoi;
    int h, bh, bv;
    std::vector<int> pourcentages;
  };
  // Six blocks of 6 make 36 rows, the most that fit in 39, hence the steps of 36 from row 1. The
  // values are 1 + 30 = 31, 37 + 30 = 67 and 73 + 30 = 103, capped at 100. With blocks 80 wide
  // nothing fits in 79 and the walk goes by 30 rows: 1, 31, 61, 91. The leading 0 in each list is
  // the bar being reset.
  const std::vector<Cas> cas = {
      // Rows of windows at 1, 37, 73; each shows (y0 + 30) / 100, the last one capped.
      {"6 x 6 blocks: six block rows a window row", 100, 6, 6, {0, 31, 67, 100}},
      {"no block fits: rows of V still walked, y0 / Ht shown", 100, 80, 30, {0, 1, 31, 61, 91}},
      {"a page of one row has no row of windows", 1, 6, 6, {0}},
  };
  for (const auto& c : cas) {
    Suivi s;
    suivi = s;
    montrees = 0;
    cessions = 0;
    Page page(20, c.h, kBlanc);
    page.set(1, c.h - 1, kNoir);  // on the page's last row, which a page of one row has
    filtrer(page, Choix_filtre::Et, c.bh, c.bv);
    EXPECT_EQ(suivi.etapes, std::vector<std::string>{"Utilisation du filtre"}) << c.pourquoi;
    EXPECT_EQ(suivi.pourcentages, c.pourcentages) << c.pourquoi;
    // The reset to 0 comes without a refresh, hence one refresh fewer than percentages.
    EXPECT_EQ(montrees, static_cast<int>(c.pourcentages.size()) - 1) << c.pourquoi << ": the view once a row";
    EXPECT_EQ(cessions, static_cast<int>(c.pourcentages.size())) << c.pourquoi << ": one yield first, one a row";
  }
  Page page(20, 20, kBlanc);
  page.set(1, 1, kNoir);
  filtrer(page, Choix_filtre::Et, 80, 6);
  EXPECT_EQ(page.get(1, 1), kNoir);
  EXPECT_EQ(page.get(2, 2), kBlanc) << "no block fits a window 80 wide: the page is unchanged";
}

TEST_F(FiltreEtOu, StopKeepsTheRowsFilteredSoFar) {
  // Rows of windows at 1 and 37 (6 x 6 blocks); stop at the yield after the first.
  fixtures::Program_folder folder;
  fichiers_ouverts().open(2, folder.file("OCR.tmp"));
  Page page(20, 60, kBlanc);
  page.set(1, 1, kNoir);
  page.set(1, 37, kNoir);
  // Yield 1 comes before any row and yield 2 after the first row of windows. The stop is noticed
  // before the percentage and the view are updated, so the bar still shows just its reset to 0.
  arret_a = 2;
  filtrer(page, Choix_filtre::Et, 6, 6);
  EXPECT_EQ(page.get(2, 2), kNoir) << "the first row was filtered";
  EXPECT_EQ(page.get(2, 38), kBlanc) << "the second never was";
  EXPECT_EQ(montrees, 0) << "the view is not refreshed for the row the stop followed";
  EXPECT_EQ(suivi.pourcentages, std::vector<int>{0});
  EXPECT_FALSE(fichiers_ouverts().is_open(2));
}

TEST_F(FiltreEtOu, StopBeforeTheFirstRow) {
  Page page(20, 20, kBlanc);
  page.set(1, 1, kNoir);
  arret_a = 1;
  filtrer(page, Choix_filtre::Ou, 6, 6);
  EXPECT_EQ(page.get(2, 2), kBlanc);
  // This is the telling check: Or would have turned the whole block white, (1,1) included.
  EXPECT_EQ(page.get(1, 1), kNoir);
  EXPECT_TRUE(suivi.pourcentages.empty()) << "the bar is not reset before the first test";
}

// Each argument is an option's value, -1 when chosen and 0 when not. The position decides the
// result, and having none chosen counts as Aucun.
TEST(ChoixFiltre, OptionValuesGiveTheChoice) {
  EXPECT_EQ(choix_filtre(-1, 0, 0, 0), Choix_filtre::Aucun);
  EXPECT_EQ(choix_filtre(0, -1, 0, 0), Choix_filtre::Et);
  EXPECT_EQ(choix_filtre(0, 0, -1, 0), Choix_filtre::Ou);
  EXPECT_EQ(choix_filtre(0, 0, 0, -1), Choix_filtre::Coller);
  EXPECT_EQ(choix_filtre(0, 0, 0, 0), Choix_filtre::Aucun);
}

}  // namespace
