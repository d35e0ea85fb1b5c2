// The user's session that the end-to-end tests and the page benchmark drive:
// the settings it gives the options window and the stages it times.
#include "e2e/seance.h"

#include <gtest/gtest.h>

#include "e2e/donnees.h"
#include "page/chargement.h"
#include "page/filtre1.h"
#include "page/reglages_extraction.h"

namespace {

// The last row spells a known caption without its accents and expects no stage, so the match
// depends on the accented letters. Captions that name no stage, such as "Terminé" and "Attente",
// must give nullopt too, while two different captions may share one stage.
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
  // The table is in UTF-8, so each caption is converted to Windows-1252 before the lookup.
  for (const Cas& c : cas) EXPECT_EQ(e2e::etape_de_legende(cp1252::from_utf8(c.legende)), c.etape) << c.legende;
}

// What the teacher types at the panel for a group of ink, from the page's
// boxes (left, top, right and bottom exclusive, page pixels).
TEST(Seance, EachGroupIsAnsweredFromTheBoxesItHolds) {
  using B = fixtures::Boite_caractere;
  // "fil", the f and i touching, the i's dot apart; then "é", "«" (two
  // chevrons apart), ":" (two dots) and a long word of 11 letters.
  // clang-format off
  const std::vector<B> boites = {
      {'f', 10, 10, 20, 40, 1},  {'i', 19, 12, 24, 40, 1},  {'l', 26, 10, 30, 40, 1},
      {'\xE9', 40, 12, 52, 40, 1}, {'\xAB', 60, 20, 76, 32, 1}, {':', 80, 20, 84, 40, 1},
  };
  // clang-format on
  std::vector<B> mot;
  // Letter k spans 10k to 10k + 8, so the tenth ends at 98 and the eleventh at 108. The group that
  // ends at 98 therefore holds exactly ten letters, and the one that ends at 110 holds all eleven.
  for (int k = 0; k < 11; ++k) mot.push_back({'a', 10 * k, 100, 10 * k + 8, 120, 2});
  struct Cas {
    const char* pourquoi;
    const std::vector<B>* boites;
    B groupe;
    // No value means that no answer is expected. That is the case of the second chevron, whose "«"
    // is already the answer for the first one, of ink that matches no box, and of a group with too
    // many letters.
    std::optional<std::string> texte;  // UTF-8
  } cas[] = {
      {"a letter whole", &boites, {0, 26, 10, 30, 40, 0}, "l"},
      {"touching letters, the second without its dot", &boites, {0, 10, 10, 24, 40, 0}, "fi"},
      {"the dot of that i", &boites, {0, 20, 12, 23, 15, 0}, "."},
      {"a letter whose accent touches it", &boites, {0, 40, 12, 52, 40, 0}, "é"},
      {"the body of an é", &boites, {0, 40, 20, 52, 40, 0}, "e"},
      {"its accent apart", &boites, {0, 44, 12, 49, 17, 0}, "'"},
      {"a box drawn a pixel or two off still covers its character", &boites, {0, 38, 14, 51, 41, 0}, "é"},
      {"first chevron of a «", &boites, {0, 60, 20, 67, 32, 0}, "«"},
      {"second chevron of a «", &boites, {0, 69, 20, 76, 32, 0}, std::nullopt},
      {"upper dot of a colon", &boites, {0, 80, 22, 84, 26, 0}, "."},
      {"lower dot of a colon", &boites, {0, 80, 36, 84, 40, 0}, "."},
      {"a speck between the letters", &boites, {0, 32, 30, 34, 32, 0}, std::nullopt},
      {"a speck in the margin", &boites, {0, 200, 200, 203, 203, 0}, std::nullopt},
      {"ten touching letters", &mot, {0, 0, 100, 98, 120, 0}, "aaaaaaaaaa"},
      {"eleven are more than the text box takes", &mot, {0, 0, 100, 110, 120, 0}, std::nullopt},
  };
  for (const Cas& c : cas) {
    const std::optional<std::string> texte = e2e::reponse_du_groupe(*c.boites, c.groupe, 2);
    // A missing answer stays nullopt here and is not turned into an empty string, so the two
    // cannot be confused. Comparing in UTF-8 keeps the accented characters readable in a failure
    // message.
    EXPECT_EQ(texte ? std::optional(cp1252::to_utf8(*texte)) : std::nullopt, c.texte) << c.pourquoi;
  }
}

class SeanceFenetres : public ::testing::Test {
 protected:
  // The settings and the zones live outside the fixture and would carry over from an earlier test
  // of the same process, so both are reset before the program starts. The folder is a member,
  // already built when this runs. If the start fails, the fatal assertion skips the test body, but
  // TearDown still runs.
  void SetUp() override {
    reglages_extraction() = Reglages_extraction();
    apercu_page().zones = Zones{};
    f = e2e::demarrer_fenetres();
    ASSERT_NE(f, nullptr);
  }
  // The windows go first, while the program folder still exists, since members are destroyed after
  // TearDown. The settings are then put back so that values such as 64 or 35 do not reach the next
  // test.
  void TearDown() override {
    forms::detruire_tout();
    reglages_extraction() = Reglages_extraction();
  }
  e2e::Dossier_programme dossier;
  OCR* f = nullptr;
};

TEST_F(SeanceFenetres, OptionsWindowTakesTheSettingsAndTheColumnZones) {
  const e2e::Page_faite page = e2e::faire_page(e2e::Genre_page::colonnes, e2e::texte_francais(), e2e::police_page());
  const std::string chemin = dossier.dossier().file("page.bmp");
  ASSERT_TRUE(page.image.save_bmp(chemin));
  e2e::Reglages_page r;
  // The three values differ from one another, so a setting stored under another one's key would
  // show.
  r.taille_image = 64;
  r.orthographe = 35;
  r.tolerance_encre = 55;
  r.colonnes = page.colonnes;
  ASSERT_TRUE(e2e::charger_page(*f, chemin, r));
  const Reglages_extraction& reg = reglages_extraction();
  EXPECT_EQ(reg.valeur(valeur::kTailleImage), 64);
  EXPECT_EQ(reg.valeur(valeur::kOrthographe), 35);
  EXPECT_EQ(reg.valeur(valeur::kToleranceCouleur), 55);
  const std::vector<::Rectangle_page> zones = apercu_page().zones_en_pixels_page(Genre_zone::Colonne);
  // Fatal on purpose: the loop below indexes page.colonnes by the zones' positions, so the two
  // lists must have the same length.
  ASSERT_EQ(zones.size(), page.colonnes.size());
  ASSERT_EQ(apercu_page().zones.compteur(Genre_zone::Colonne), 2);
  for (size_t k = 0; k < zones.size(); ++k) {
    const e2e::Rectangle_page& c = page.colonnes[k];
    // The page gives each column as a corner and a size, the zone as two opposite corners, hence
    // the sums for x2 and y2.
    EXPECT_DOUBLE_EQ(zones[k].x1, c.gauche) << k;
    EXPECT_DOUBLE_EQ(zones[k].y1, c.haut) << k;
    EXPECT_DOUBLE_EQ(zones[k].x2, c.gauche + c.largeur) << k;
    EXPECT_DOUBLE_EQ(zones[k].y2, c.haut + c.hauteur) << k;
  }
  EXPECT_EQ(apercu_page().zones.compteur(Genre_zone::Extraction), 0) << "the clicks drew no extraction zone";

  // A second page without zones asked for keeps the ones drawn, as the
  // options window does; a settings value below 0 is left alone.
  ASSERT_TRUE(e2e::charger_page(*f, chemin, e2e::Reglages_page{}));
  EXPECT_EQ(reg.valeur(valeur::kTailleImage), 64);
  EXPECT_EQ(apercu_page().zones_en_pixels_page(Genre_zone::Colonne).size(), page.colonnes.size());
  // An empty list takes the column count back to 0.
  e2e::Reglages_page sans;
  // An optional that holds an empty list is not the same as the unset one of the load above: unset
  // leaves the drawn columns alone, empty removes them. The three loads build on each other's
  // state, so their order matters.
  sans.colonnes.emplace();
  ASSERT_TRUE(e2e::charger_page(*f, chemin, sans));
  EXPECT_EQ(apercu_page().zones.compteur(Genre_zone::Colonne), 0);
  EXPECT_TRUE(apercu_page().zones_en_pixels_page(Genre_zone::Colonne).empty());
}

TEST_F(SeanceFenetres, AnUnreadablePictureNeverShowsTheOptionsWindow) {
  const std::string chemin = dossier.dossier().file("vide.bmp");
  // The two letters are the signature that opens a BMP file, with no header or pixels after it:
  // the file exists but cannot be decoded.
  fixtures::write_file(chemin, "BM");
  // The load names the file and gives up: no options window, and the
  // command does not wait for one.
  const auto debut = e2e::Horloge::now();
  {
    // The file choice and the expected message are set up before the command is picked, because
    // the dialogs come up while it runs.
    platform::testing::Dialogs d;
    d.answer_open(chemin);
    d.expect_message("Impossible d'ouvrir l'image " + chemin + " : ce n'est pas une image lisible.", platform::vbOK,
                     kTitreImageIllisible);
    platform::testing::pick(f->charger_fichier);
  }
  auto* f1 = forms::emplacement_filtre1().peek();
  // A window that was never created passes as well as one that exists but is hidden.
  EXPECT_FALSE(f1 && f1->Visible());
  EXPECT_LT(e2e::Horloge::now() - debut, std::chrono::seconds(5));
}

TEST_F(SeanceFenetres, StagesOfARunAddUpToItsTimeAndTheWindowStillShowsThem) {
  const e2e::Page_faite page = e2e::faire_page(e2e::Genre_page::nette, e2e::texte_francais(), e2e::police_page());
  const std::string chemin = dossier.dossier().file("page.bmp");
  ASSERT_TRUE(page.image.save_bmp(chemin));
  ASSERT_TRUE(e2e::charger_page(*f, chemin, e2e::Reglages_page{}));
  // The address is kept before the run, to check afterwards that the very same object is in place
  // again.
  const Avancement* fenetre = &avancement();
  const e2e::Extraction x = e2e::extraire(*f);
  const e2e::Chronologie& t = x.temps;
  EXPECT_GT(t.binarisation, 0);
  EXPECT_GT(t.separation, 0);
  // These stages may be too short to measure on a small page, so zero is accepted for them, unlike
  // for the two above.
  for (double s : {t.reconnaissance, t.assemblage, t.correction}) EXPECT_GE(s, 0);
  // The tolerance only absorbs the rounding of the sum; time left out of every stage or counted in
  // two would exceed it.
  EXPECT_NEAR(t.binarisation + t.separation + t.reconnaissance + t.assemblage + t.correction, t.total, 1e-9);
  EXPECT_EQ(f->Etiquette3.Caption(), cp1252::from_utf8("Terminé")) << "the window's own sink got every caption";
  EXPECT_EQ(&avancement(), fenetre) << "the window's sink is given back";
  EXPECT_EQ(x.texte, f->Texte1.Text());
}

}  // namespace
