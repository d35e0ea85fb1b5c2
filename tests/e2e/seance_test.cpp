// The user's session that the end-to-end tests and the page benchmark drive:
// the settings it gives the options window and the stages it times.
#include "e2e/seance.h"

#include <gtest/gtest.h>

#include "e2e/donnees.h"
#include "page/chargement.h"
#include "page/filtre1.h"
#include "page/reglages_extraction.h"

namespace {

TEST(Seance, EveryStageCaptionNamesItsStage) {
  struct Cas {
    const char* legende;  // UTF-8
    std::optional<e2e::Etape> etape;
  } cas[] = {
      {"Utilisation du filtre", e2e::Etape::binarisation},
      {"Analyse de l'image", e2e::Etape::binarisation},
      {"Séparation des caractères", e2e::Etape::separation},
      {"Séparation car. + filtre", e2e::Etape::separation},
      {"Sortie des caractères", e2e::Etape::reconnaissance},
      {"Caractères hors alignement", e2e::Etape::assemblage},
      {"Tri des caractères", e2e::Etape::assemblage},
      {"Correction du texte", e2e::Etape::correction},
      {"Mise en forme", e2e::Etape::correction},
      {"Terminé", std::nullopt},
      {"Attente", std::nullopt},
      {"Separation des caracteres", std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(e2e::etape_de_legende(cp1252::from_utf8(c.legende)), c.etape) << c.legende;
}

// What the user types at the panel for each piece of a page drawn with one
// character: boxes as separation leaves them (left, top, right, bottom),
// the rows after the last piece empty.
TEST(Seance, EachPieceOfAOneCharacterPageGetsItsOwnText) {
  struct Boite {
    int16_t x1, y1, x2, y2;
  };
  const e2e::CaractereEnPieces i{"i", "i", '.'};
  const e2e::CaractereEnPieces gi{"gi", "gi", '.'};
  const e2e::CaractereEnPieces e_aigu{"é", "e", '\''};
  struct Cas {
    const char* pourquoi;
    std::vector<Boite> pieces;
    e2e::CaractereEnPieces caractere;
    std::size_t rang;
    std::optional<std::string> texte;
  } cas[] = {
      {"dot of an i", {{5, 0, 7, 2}, {5, 5, 7, 19}}, i, 0, "."},
      {"stem of an i", {{5, 0, 7, 2}, {5, 5, 7, 19}}, i, 1, "i"},
      {"a stem alone, its dot dropped by separation", {{5, 5, 7, 19}}, i, 0, "i"},
      {"accent over its e", {{6, 0, 10, 3}, {3, 6, 15, 19}}, e_aigu, 0, "'"},
      {"the e under it", {{6, 0, 10, 3}, {3, 6, 15, 19}}, e_aigu, 1, "e"},
      {"a touching pair is one body", {{1, 5, 14, 24}, {16, 0, 18, 2}}, gi, 0, "gi"},
      {"letters of a pair that do not touch are left as read",
       {{1, 5, 12, 24}, {16, 0, 18, 2}, {16, 5, 18, 19}},
       gi,
       2,
       std::nullopt},
      {"their dot is still a dot", {{1, 5, 12, 24}, {16, 0, 18, 2}, {16, 5, 18, 19}}, gi, 1, "."},
      {"a row past the pieces", {{5, 5, 7, 19}}, i, 3, std::nullopt},
  };
  for (const Cas& c : cas) {
    table_car_t t(8);
    for (std::size_t k = 0; k < c.pieces.size(); ++k) {
      t[k].car_x1 = c.pieces[k].x1;
      t[k].car_y1 = c.pieces[k].y1;
      t[k].car_x2 = c.pieces[k].x2;
      t[k].car_y2 = c.pieces[k].y2;
    }
    EXPECT_EQ(e2e::detail::texte_de_piece(t, c.rang, c.caractere), c.texte) << c.pourquoi;
  }
}

class SeanceFenetres : public ::testing::Test {
 protected:
  void SetUp() override {
    reglages_extraction() = ReglagesExtraction();
    apercu_page().zones = Zones{};
    f = e2e::demarrer_fenetres();
    ASSERT_NE(f, nullptr);
  }
  void TearDown() override {
    forms::detruire_tout();
    reglages_extraction() = ReglagesExtraction();
  }
  e2e::DossierProgramme dossier;
  OCR* f = nullptr;
};

TEST_F(SeanceFenetres, OptionsWindowTakesTheSettingsAndTheColumnZones) {
  const e2e::PageFaite page = e2e::faire_page(e2e::GenrePage::colonnes, e2e::texte_francais(), e2e::police_page());
  const std::string chemin = dossier.dossier().file("page.bmp");
  ASSERT_TRUE(page.image.save_bmp(chemin));
  e2e::ReglagesPage r;
  r.taille_image = 64;
  r.orthographe = 35;
  r.tolerance_encre = 55;
  r.colonnes = page.colonnes;
  ASSERT_TRUE(e2e::charger_page(*f, chemin, r));
  const ReglagesExtraction& reg = reglages_extraction();
  EXPECT_EQ(reg.valeur(valeur::kTailleImage), 64);
  EXPECT_EQ(reg.valeur(valeur::kOrthographe), 35);
  EXPECT_EQ(reg.valeur(valeur::kToleranceCouleur), 55);
  const std::vector<::RectanglePage> zones = apercu_page().zones_en_pixels_page(GenreZone::Colonne);
  ASSERT_EQ(zones.size(), page.colonnes.size());
  ASSERT_EQ(apercu_page().zones.compteur(GenreZone::Colonne), 2);
  for (size_t k = 0; k < zones.size(); ++k) {
    const e2e::RectanglePage& c = page.colonnes[k];
    EXPECT_DOUBLE_EQ(zones[k].x1, c.gauche) << k;
    EXPECT_DOUBLE_EQ(zones[k].y1, c.haut) << k;
    EXPECT_DOUBLE_EQ(zones[k].x2, c.gauche + c.largeur) << k;
    EXPECT_DOUBLE_EQ(zones[k].y2, c.haut + c.hauteur) << k;
  }
  EXPECT_EQ(apercu_page().zones.compteur(GenreZone::Extraction), 0) << "the clicks drew no extraction zone";

  // A second page without zones asked for keeps the ones drawn, as the
  // options window does; a settings value below 0 is left alone.
  ASSERT_TRUE(e2e::charger_page(*f, chemin, e2e::ReglagesPage{}));
  EXPECT_EQ(reg.valeur(valeur::kTailleImage), 64);
  EXPECT_EQ(apercu_page().zones_en_pixels_page(GenreZone::Colonne).size(), page.colonnes.size());
  // An empty list takes the column count back to 0.
  e2e::ReglagesPage sans;
  sans.colonnes.emplace();
  ASSERT_TRUE(e2e::charger_page(*f, chemin, sans));
  EXPECT_EQ(apercu_page().zones.compteur(GenreZone::Colonne), 0);
  EXPECT_TRUE(apercu_page().zones_en_pixels_page(GenreZone::Colonne).empty());
}

TEST_F(SeanceFenetres, AnUnreadablePictureNeverShowsTheOptionsWindow) {
  const std::string chemin = dossier.dossier().file("vide.bmp");
  fixtures::write_file(chemin, "BM");
  // The load names the file and gives up: no options window, and the
  // command does not wait for one.
  const auto debut = e2e::Horloge::now();
  {
    platform::testing::Dialogs d;
    d.answer_open(chemin);
    d.expect_message("Impossible d'ouvrir l'image " + chemin + " : ce n'est pas une image lisible.", platform::vbOK,
                     kTitreImageIllisible);
    platform::testing::pick(f->charger_fichier);
  }
  auto* f1 = forms::emplacement_filtre1().peek();
  EXPECT_FALSE(f1 && f1->Visible());
  EXPECT_LT(e2e::Horloge::now() - debut, std::chrono::seconds(5));
}

TEST_F(SeanceFenetres, StagesOfARunAddUpToItsTimeAndTheWindowStillShowsThem) {
  const e2e::PageFaite page = e2e::faire_page(e2e::GenrePage::nette, e2e::texte_francais(), e2e::police_page());
  const std::string chemin = dossier.dossier().file("page.bmp");
  ASSERT_TRUE(page.image.save_bmp(chemin));
  ASSERT_TRUE(e2e::charger_page(*f, chemin, e2e::ReglagesPage{}));
  const Avancement* fenetre = &avancement();
  const e2e::Extraction x = e2e::extraire(*f);
  const e2e::Chronologie& t = x.temps;
  EXPECT_GT(t.binarisation, 0);
  EXPECT_GT(t.separation, 0);
  for (double s : {t.reconnaissance, t.assemblage, t.correction}) EXPECT_GE(s, 0);
  EXPECT_NEAR(t.binarisation + t.separation + t.reconnaissance + t.assemblage + t.correction, t.total, 1e-9);
  EXPECT_EQ(f->Etiquette3.Caption(), cp1252::from_utf8("Terminé")) << "the window's own sink got every caption";
  EXPECT_EQ(&avancement(), fenetre) << "the window's sink is given back";
  EXPECT_EQ(x.texte, f->Texte1.Text());
}

}  // namespace
