// The fit of the shown page, the names the file commands refuse and the
// font sample page.
#include "page/chargement.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/fonts.h"

namespace {

TEST(AjusterPage, FitsThePageIntoA400By300Pane) {
  struct Case {
    int w, h;
    CadrePage attendu;
    const char* why;
  };
  const CadrePage avant{7, 9, 100, 100};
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
  for (const Case& c : cases) EXPECT_EQ(ajuster_page(c.w, c.h, 400, 300, avant), c.attendu) << c.why;
  EXPECT_EQ(ajuster_page(80, 60, 0, 0, avant), (CadrePage{-50, -50, 100, 100})) << "an empty pane divides by nothing";
}

TEST(AjusterPage, BarePatternsOfTheTwoRoads) {
  struct Case {
    const char* nom;
    bool manuel, simple;
  };
  const Case cases[] = {
      {"*.bmp", true, true},     {"*.BMP", false, true},        {"*.jpg", false, true},
      {"*", false, false},       {"/p/page.bmp", false, false}, {"a*.bmp", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(motif_nu_manuel(c.nom), c.manuel) << c.nom;
    EXPECT_EQ(motif_nu_simple(c.nom), c.simple) << c.nom;
  }
}

TEST(EchantillonPoliceTest, PageIsTheWidestTripleCaptionByTwoLinesWithABlackAAtTheTopLeft) {
  platform::FontSpec police;
  police.name = "DejaVu Sans";
  police.size = 12;
  police.bold = true;
  const EchantillonPolice e = dessiner_echantillon_police(police);
  platform::FontSpec sans_lissage = police;
  sans_lissage.antialias = false;
  int largeur = 0;
  for (int c = 33; c <= 128; ++c)
    largeur = std::max(largeur, platform::text_width("  " + std::string(3, static_cast<char>(c)) + "  ", sans_lissage));
  const int ligne = platform::text_height("  A  ", sans_lissage);
  EXPECT_EQ(e.largeur, largeur);
  EXPECT_EQ(e.page.width(), largeur);
  EXPECT_EQ(e.page.height(), 2 * ligne);
  EXPECT_EQ(e.derniere_legende, "  \x80\x80\x80  ") << "the label keeps the caption of code 128";

  // Only the ink and the page's grey, the ink within "  A  " at the top left.
  const int largeur_a = platform::text_width("  A  ", sans_lissage);
  const int espaces = platform::text_width("  ", sans_lissage);
  std::set<platform::Colour> couleurs;
  int encre = 0;
  for (int y = 0; y < e.page.height(); ++y)
    for (int x = 0; x < e.page.width(); ++x) {
      const platform::Colour c = e.page.pixel(x, y);
      couleurs.insert(c);
      if (c != 0) continue;
      ++encre;
      EXPECT_GE(x, espaces - 1);
      EXPECT_LT(x, largeur_a);
      EXPECT_LT(y, ligne);
    }
  EXPECT_EQ(couleurs, (std::set<platform::Colour>{0, kFondPage}));
  EXPECT_GT(encre, 20) << "the A is drawn";
}

}  // namespace
