// The names the file commands refuse and the font sample page.
#include "page/chargement.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/fonts.h"

namespace {

// The manual rule accepts only the exact lower-case "*.bmp"; the simple one also takes capitals
// and another extension. Both need a star followed by an extension and nothing before it.
TEST(AjusterPage, BarePatternsOfTheTwoRoads) {
  struct Case {
    const char* nom;
    bool manuel, simple;
  };
  // clang-format off
  const Case cases[] = {
      {"*.bmp", true, true},     {"*.BMP", false, true},        {"*.jpg", false, true},
      {"*", false, false},       {"/p/page.bmp", false, false}, {"a*.bmp", false, false},
  };
  // clang-format on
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
  const Echantillon_police e = dessiner_echantillon_police(police);
  platform::FontSpec sans_lissage = police;
  // The expected sizes are measured without smoothing, though police leaves that setting alone:
  // the sample is drawn unsmoothed whatever the font asks for.
  sans_lissage.antialias = false;
  int largeur = 0;
  // Code 128 is included, one past ASCII. It goes through char to become the single byte 0x80.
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
      // One pixel of slack lets the bold A reach slightly into the leading spaces.
      EXPECT_GE(x, espaces - 1);
      EXPECT_LT(x, largeur_a);
      EXPECT_LT(y, ligne);
    }
  // Exactly two colours: smoothing would have added shades between ink and grey.
  EXPECT_EQ(couleurs, (std::set<platform::Colour>{0, kFondPage}));
  EXPECT_GT(encre, 20) << "the A is drawn";
}

}  // namespace
