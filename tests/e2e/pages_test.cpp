#include "e2e/pages.h"

#include <gtest/gtest.h>

#include <string>

#include "e2e/taux_erreur.h"
#include "platform/fonts.h"

namespace {

platform::FontSpec police_essai() {
  platform::FontSpec p;
  p.name = "DejaVu Sans";
  p.size = 12;
  p.antialias = false;
  return p;
}

std::string texte_essai() { return e2e::lire_texte_utf8(std::string(SCRIVOK_E2E_DATA) + "/texte_fr.txt"); }

// Whether any pixel darker than mid-grey lies in the rectangle.
bool encre_dans(const platform::Picture& image, int x1, int y1, int x2, int y2) {
  for (int y = std::max(0, y1); y < std::min(image.height(), y2); ++y) {
    for (int x = std::max(0, x1); x < std::min(image.width(), x2); ++x) {
      if ((image.pixel(x, y) & 0xFF) < 128) return true;
    }
  }
  return false;
}

TEST(PagesFaites, TextFileIsFrenchWithItsAccentsInWindows1252) {
  const std::string texte = texte_essai();
  ASSERT_GT(texte.size(), 1500u);
  for (const char* accent : {"à", "ç", "é", "è", "ê", "ï", "ù"}) {
    EXPECT_NE(texte.find(cp1252::from_utf8(accent)), std::string::npos) << accent;
  }
  EXPECT_EQ(texte.find('?'), std::string::npos) << "every character has a Windows-1252 byte";
}

TEST(PagesFaites, LinesStayWithinTheWidthAndKeepEveryWord) {
  const platform::FontSpec police = police_essai();
  struct Cas {
    std::string texte;
    int largeur;
    std::vector<std::string> lignes;
    const char* pourquoi;
  } cas[] = {
      {"", 100, {}, "no text, no line"},
      {"  \r\n ", 100, {}, "white space alone is no line"},
      {"un deux trois", 10000, {"un deux trois"}, "all on one line"},
      {"un deux trois", 1, {"un", "deux", "trois"}, "a word wider than the line stands alone"},
      {"un\r\ndeux   trois", 10000, {"un deux trois"}, "line ends of the source are word gaps"},
  };
  for (const Cas& c : cas) EXPECT_EQ(e2e::couper_lignes(c.texte, police, c.largeur), c.lignes) << c.pourquoi;

  const int largeur = 300;
  const std::vector<std::string> lignes = e2e::couper_lignes(texte_essai(), police, largeur);
  ASSERT_GT(lignes.size(), 10u);
  for (const std::string& l : lignes) EXPECT_LE(platform::text_width(l, police), largeur) << l;
  EXPECT_EQ(e2e::replier_blancs(e2e::joindre_lignes(lignes)), e2e::replier_blancs(texte_essai()));
}

TEST(PagesFaites, EveryKindHoldsTheWholeTextOnAtLeastAnA4Sheet) {
  const std::string texte = texte_essai();
  struct Cas {
    e2e::GenrePage genre;
    double echelle;
  } cas[] = {
      {e2e::GenrePage::nette, 1.0},
      {e2e::GenrePage::dpi300, 300.0 / 96.0},
      {e2e::GenrePage::grise, 1.0},
      {e2e::GenrePage::colonnes, 1.0},
  };
  for (const Cas& c : cas) {
    const e2e::PageFaite page = e2e::faire_page(c.genre, texte, police_essai());
    SCOPED_TRACE(e2e::nom_page(c.genre));
    EXPECT_DOUBLE_EQ(page.echelle, c.echelle);
    EXPECT_EQ(page.image.width(), static_cast<int>(std::lround(e2e::kLargeurA4 * c.echelle)));
    EXPECT_GE(page.image.height(), static_cast<int>(std::lround(e2e::kHauteurA4 * c.echelle)));
    EXPECT_EQ(e2e::replier_blancs(page.verite), e2e::replier_blancs(texte)) << "the same words, in reading order";
    if (c.genre != e2e::GenrePage::grise) {  // the grey page's specks lie anywhere
      const int marge = static_cast<int>(e2e::kMarge * c.echelle) - 1;
      EXPECT_FALSE(encre_dans(page.image, 0, 0, page.image.width(), marge)) << "nothing above the top margin";
      EXPECT_FALSE(encre_dans(page.image, 0, 0, marge, page.image.height())) << "nothing left of the margin";
    }
    EXPECT_TRUE(encre_dans(page.image, 0, 0, page.image.width(), page.image.height()));
  }
}

TEST(PagesFaites, CleanPagesAreBilevelAndTheGreyPageIsNot) {
  for (const e2e::GenrePage genre : e2e::kGenresPage) {
    const e2e::PageFaite page = e2e::faire_page(genre, texte_essai(), police_essai());
    int blancs = 0;
    int noirs = 0;
    for (int y = 0; y < page.image.height(); ++y) {
      for (int x = 0; x < page.image.width(); ++x) {
        const platform::Colour c = page.image.pixel(x, y);
        blancs += c == platform::rgb(255, 255, 255);
        noirs += c == 0;
      }
    }
    const int tous = page.image.width() * page.image.height();
    if (genre == e2e::GenrePage::grise) {
      EXPECT_EQ(blancs, 0) << "paper is grey";
      EXPECT_LT(noirs, tous / 100) << "ink is grey too";
    } else {
      EXPECT_EQ(blancs + noirs, tous) << e2e::nom_page(genre);
    }
  }
}

TEST(PagesFaites, GreyPageNoiseFollowsTheSeed) {
  const std::string texte = texte_essai();
  const std::string une = e2e::faire_page(e2e::GenrePage::grise, texte, police_essai(), 7).image.bmp_bytes();
  const std::string encore = e2e::faire_page(e2e::GenrePage::grise, texte, police_essai(), 7).image.bmp_bytes();
  const std::string autre = e2e::faire_page(e2e::GenrePage::grise, texte, police_essai(), 8).image.bmp_bytes();
  EXPECT_EQ(une, encore);
  EXPECT_NE(une, autre);
}

TEST(PagesFaites, TwoColumnsEachInItsZoneWithAnEmptyGutter) {
  const e2e::PageFaite page = e2e::faire_page(e2e::GenrePage::colonnes, texte_essai(), police_essai());
  ASSERT_EQ(page.colonnes.size(), 2u);
  const e2e::RectanglePage& g = page.colonnes[0];
  const e2e::RectanglePage& d = page.colonnes[1];
  EXPECT_EQ(g.haut, d.haut);
  EXPECT_LT(g.gauche + g.largeur, d.gauche + e2e::kGouttiere) << "zones side by side";
  EXPECT_TRUE(encre_dans(page.image, g.gauche, g.haut, g.gauche + g.largeur, g.haut + g.hauteur));
  EXPECT_TRUE(encre_dans(page.image, d.gauche, d.haut, d.gauche + d.largeur, d.haut + d.hauteur));
  // No ink outside the two zones.
  EXPECT_FALSE(encre_dans(page.image, 0, g.haut + g.hauteur + 1, page.image.width(), page.image.height()));
  EXPECT_FALSE(encre_dans(page.image, d.gauche + d.largeur + 1, 0, page.image.width(), page.image.height()));
  // The gutter between the columns' text holds no ink.
  const int x_gouttiere = d.gauche + e2e::kGouttiere / 2 - e2e::kGouttiere;
  EXPECT_FALSE(encre_dans(page.image, x_gouttiere + 2, 0, x_gouttiere + e2e::kGouttiere - 2, page.image.height()));
}

}  // namespace
