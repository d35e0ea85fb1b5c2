/*
 * Checks how the client area is shared between the text box, its frame, the page pane and the
 * divider, and when the window is instead told to grow. The cases start from one common window and
 * change a few of its fields, so each shows the effect of those fields alone. The first test
 * expects no growth and compares the rectangles; the second looks at the growth amounts and
 * ignores the rectangles. Sizes are in pixels, the growth in twips.
 */
#include "shell/startup/disposition.h"

#include <gtest/gtest.h>

namespace {

using shell::Disposition;
using shell::Entrees_disposition;
using shell::Rectangle;

// An 800 x 600 client area with a 27-pixel toolbar and a 20-pixel status bar:
// usable from 37 down to 570, H = 533.
Entrees_disposition fenetre() {
  Entrees_disposition e;
  e.largeur = 800;
  e.hauteur = 600;
  e.barre_outils = true;
  e.hauteur_barre_outils = 27;
  e.barre_etat = true;
  e.hauteur_barre_etat = 20;
  e.largeur_page = 400;
  e.hauteur_page = 800;  // a tall page: ratio 0.5
  return e;
}

// Halves round to the even number: 266.5 gives 266 and 197.5 gives 198. Ordinary rounding up would
// fail the first of these, so the rule must be kept when the layout changes.
TEST(Disposer, PaneTextAndDividerForEachCase) {
  struct Cas {
    const char* pourquoi;
    Entrees_disposition e;
    Rectangle texte;
    Rectangle volet;
    bool separateur;
  };
  auto cache = fenetre();
  cache.volet_image = false;
  auto proportionnel = fenetre();
  proportionnel.texte_proportionnel = true;
  auto large = fenetre();
  // At the full height of 533 a ratio of 10 would need a width of 5330. The column has 375, so the
  // width decides and the height becomes 37.5, rounded to 38.
  large.largeur_page = 3000;
  large.hauteur_page = 300;  // ratio 10: fitted to the column width
  // Copied after the page size is set, so both wide cases share the same page.
  auto large_proportionnel = large;
  large_proportionnel.texte_proportionnel = true;
  auto sans_barres = fenetre();
  sans_barres.barre_outils = false;
  sans_barres.barre_etat = false;
  auto sans_page = fenetre();
  // A zero page height must not break the ratio: the box keeps the full height of 533 with a width
  // of 0.
  sans_page.largeur_page = 0;
  sans_page.hauteur_page = 0;
  // W = (800 - 50) / 2 = 375; page box of a tall page: 533 x 0.5 = 266.5 wide.
  // clang-format off
  const Cas cas[] = {
      {"pane shown: text in the right half, pane centred in the left half", fenetre(),
       {400 + 10 + (800 - 750 - 10) / 4, 37, 375, 533},
       {(800 - 533 - 10) / 4, 37, 266, 533}, true},  // 64.25 -> 64; 266.5 -> 266 (to even)
      {"pane hidden: text centred, width SW - 20", cache, {10, 37, 780, 533}, {0, 37, 266, 533}, false},
      {"proportional text takes the page box", proportionnel,
       {400 + 10 + static_cast<int>((800 - 533 - 10) / 4.0 + 0.5), 37, 266, 533},  // 474.25 -> 474
       {64, 37, 266, 533}, true},
      // w = 375, h = 37.5, t = 37 + (533 - 37.5) / 2 = 284.75
      {"a very wide page is fitted to the column and centred vertically", large,
       {420, 37, 375, 533}, {(800 - 750 - 10) / 4, 285, 375, 38}, true},
      {"wide page with proportional text", large_proportionnel, {420, 285, 375, 38}, {10, 285, 375, 38}, true},
      {"no bars: margins of 10", sans_barres, {420, 10, 375, 580}, {(800 - 580 - 10) / 4, 10, 290, 580}, true},
      {"no page: an empty page box", sans_page, {420, 37, 375, 533}, {198, 37, 0, 533}, true},  // 197.5 -> 198 (to even)
  };
  // clang-format on
  for (const auto& c : cas) {
    const Disposition d = shell::disposer(c.e);
    EXPECT_EQ(d.agrandir_hauteur, 0) << c.pourquoi;
    EXPECT_EQ(d.agrandir_largeur, 0) << c.pourquoi;
    EXPECT_EQ(d.texte, c.texte) << c.pourquoi;
    // The frame lies one pixel outside the text on each side: text at 420, 37 of 375 x 533 gives a
    // frame at 419, 36 of 377 x 535.
    EXPECT_EQ(d.cadre, (Rectangle{c.texte.gauche - 1, c.texte.haut - 1, c.texte.largeur + 2, c.texte.hauteur + 2}))
        << c.pourquoi;
    EXPECT_EQ(d.volet.haut, c.volet.haut) << c.pourquoi;
    EXPECT_EQ(d.volet.largeur, c.volet.largeur) << c.pourquoi;
    EXPECT_EQ(d.volet.hauteur, c.volet.hauteur) << c.pourquoi;
    // With the pane hidden its left edge and the divider's place are not compared; the 0 in that
    // row is only a filler.
    if (c.separateur) {
      EXPECT_EQ(d.volet.gauche, c.volet.gauche) << c.pourquoi;
      EXPECT_EQ(d.separateur_x, 400) << c.pourquoi;
    }
    EXPECT_EQ(d.separateur_visible, c.separateur) << c.pourquoi;
    // The divider runs to the bottom of the client area, not to the usable bottom at 570, with or
    // without the status bar.
    EXPECT_EQ(d.separateur_bas, 600) << c.pourquoi;
  }
}

// Each limit is tried on both sides. A width of 189 gives a column of (189 - 50) / 2 = 69.5, below
// 70, and 190 gives exactly 70. With the pane hidden, 89 - 20 = 69 is too narrow.
TEST(Disposer, TooSmallWindowGrowsInsteadOfLayingOut) {
  struct Cas {
    const char* pourquoi;
    int largeur, hauteur;
    bool volet;
    int agrandir_hauteur, agrandir_largeur;
  };
  const Cas cas[] = {
      // Usable height = SH - 20 - 10 - 37.
      {"usable height of 40 pixels grows by 750 twips", 800, 37 + 40 + 30, true, 750, 0},
      {"usable height of exactly 50 is laid out", 800, 37 + 50 + 30, true, 0, 0},
      {"a column below 70 pixels grows by 900 twips", 189, 600, true, 0, 900},
      {"a column of exactly 70 is laid out", 190, 600, true, 0, 0},
      {"hidden pane: column SW - 20 below 70", 89, 600, false, 0, 900},
  };
  for (const auto& c : cas) {
    auto e = fenetre();
    e.largeur = c.largeur;
    e.hauteur = c.hauteur;
    e.volet_image = c.volet;
    const Disposition d = shell::disposer(e);
    EXPECT_EQ(d.agrandir_hauteur, c.agrandir_hauteur) << c.pourquoi;
    EXPECT_EQ(d.agrandir_largeur, c.agrandir_largeur) << c.pourquoi;
  }
}

}  // namespace
