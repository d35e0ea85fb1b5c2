// A page from picture to text, as a user works: the program started in a
// fresh program folder, a font taught wholesale through "&Police" and
// "&Extraire", page pictures opened through "Ouvrir un fichier", confirmed in
// the options window and extracted, the result text read from OCR.Texte1 and
// measured against the text the page holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/records.h"
#include "e2e/donnees.h"
#include "e2e/pages.h"
#include "e2e/seance.h"
#include "e2e/taux_erreur.h"
#include "memory/memoire_precise.h"
#include "page/apercu.h"
#include "page/etat_page.h"
#include "page/reglages_extraction.h"
#include "recognition/extraction_poste.h"
#include "shell/settings/reglages.h"
#include "shell/startup/etat_shell.h"
#include "support/page_image.h"

namespace {

class BoutEnBout : public ::testing::Test {
 protected:
  void SetUp() override {
    reglages_extraction() = ReglagesExtraction();
    etat_extraction() = EtatExtraction();
    etat_page().page_separee = 0;
    // The preview lives as long as the process: no zone of an earlier test.
    apercu_page().zones = Zones{};
    // The program's start-up state, as a new process has it.
    etat_shell() = Etat_shell{};
    ini::etat_reglages() = ini::EtatReglages{};
    f = e2e::demarrer_fenetres();
    ASSERT_NE(f, nullptr) << "the memory never finished loading";
    journal = e2e::apprendre_police(*f, e2e::police_apprise());
  }
  void TearDown() override {
    forms::detruire_tout();
    drapeau_extraction().arreter();
    reglages_extraction() = ReglagesExtraction();
    etat_extraction() = EtatExtraction();
  }

  struct Lu {
    e2e::PageFaite page;
    e2e::Extraction extraction;
    e2e::MesureErreur erreur;
  };
  Lu lire(e2e::GenrePage genre, const e2e::ReglagesPage& reglages, bool zones_colonnes = true) {
    Lu l;
    l.page = e2e::faire_page(genre, e2e::texte_francais(), e2e::police_page());
    const std::string chemin = dossier.dossier().file(std::string(e2e::nom_page(genre)) + ".bmp");
    EXPECT_TRUE(l.page.image.save_bmp(chemin));
    e2e::ReglagesPage r = reglages;
    r.colonnes = zones_colonnes ? l.page.colonnes : std::vector<e2e::RectanglePage>{};
    EXPECT_TRUE(e2e::charger_page(*f, chemin, r)) << "the options window showed";
    l.extraction = e2e::extraire(*f);
    l.erreur = e2e::mesurer_erreur(l.page.verite, l.extraction.texte);
    return l;
  }

  e2e::DossierProgramme dossier;
  OCR* f = nullptr;
  std::string journal;
};

// A spelling level that runs a dictionary pass over the text, one of the
// quick ones: the every-position levels take about a minute over a page that
// still holds unknown characters.
constexpr int kNiveauOrthographe = 5;
// The image size that brings a 300 dpi page back to the learnt size, percent.
constexpr int kTailleImage300 = 32;

// The error rates are what the program reaches today, rounded up by about a
// point: a fault that costs a few characters in a hundred shows.
TEST_F(BoutEnBout, EveryPageKindIsReadWithinItsErrorRate) {
  struct Cas {
    const char* pourquoi;
    e2e::GenrePage genre;
    e2e::ReglagesPage reglages;
    double taux_maxi;
  } cas[] = {
      {"clean page, default options", e2e::GenrePage::nette, {}, 0.14},
      {"clean page, a spelling level", e2e::GenrePage::nette, {.orthographe = kNiveauOrthographe}, 0.145},
      // Shrunk to the learnt size, the strokes come out thicker than the learnt
      // ones and few characters are found: this bound only catches a page
      // that is not read at all.
      {"300 dpi page through the image size", e2e::GenrePage::dpi300, {.taille_image = kTailleImage300}, 0.95},
      {"grey paper with noise, default ink tolerance", e2e::GenrePage::grise, {}, 0.15},
      {"two columns through column zones", e2e::GenrePage::colonnes, {}, 0.14},
  };
  for (const Cas& c : cas) {
    const Lu l = lire(c.genre, c.reglages);
    EXPECT_LE(l.erreur.taux, c.taux_maxi) << c.pourquoi << ": " << l.erreur.erreurs << " errors in "
                                          << l.erreur.caracteres_attendus << "\n"
                                          << cp1252::to_utf8(l.extraction.texte);
  }
}

// Where the built-in rules and the learnt characters allow it, the clean page
// comes out exactly: words, word gaps, punctuation and the accented letters
// joined to their letters.
TEST_F(BoutEnBout, CleanPageStretchesComeOutExactly) {
  const Lu l = lire(e2e::GenrePage::nette, {});
  const std::string lu = e2e::replier_blancs(l.extraction.texte);
  const char* const passages[] = {
      "se trouve au bord d'une",
      "calme, entre deux",
      "se répand dans les rues",
      "les garçons",
      "des récoltes passées et des",
      "à l'ombre des grands arbres quand l'automne",
      "après une longue",
      "on partage un repas",
      "un morceau de fromage et un verre de",
      "où l'on prépare",
      "une année généreuse",
  };
  for (const char* p : passages) {
    EXPECT_NE(lu.find(cp1252::from_utf8(p)), std::string::npos) << p << "\n" << cp1252::to_utf8(lu);
  }
}

// Without zones the two columns are read line across line; the zones put the
// right column after the left one.
TEST_F(BoutEnBout, ColumnZonesReadTheColumnsOneAfterTheOther) {
  const double avec = lire(e2e::GenrePage::colonnes, {}).erreur.taux;
  const Lu sans = lire(e2e::GenrePage::colonnes, {}, false);
  EXPECT_LT(avec, sans.erreur.taux - 0.15);
  // The right column's first line follows its last on the left.
  const std::string lu = e2e::replier_blancs(lire(e2e::GenrePage::colonnes, {}).extraction.texte);
  EXPECT_NE(lu.find(cp1252::from_utf8("de lourds pan")), std::string::npos) << cp1252::to_utf8(lu);
}

// Two lines drawn in the learnt font come back as two lines, with their word
// gaps and the line break between them. The words keep clear of what this
// font cannot give back whole: dotted letters (font learning cannot learn a
// character drawn in two pieces) and a one-pixel stem before a narrow letter
// (the gap rules read that gap as a word gap). The second line starts in
// small letters: after a line that ends in a letter, case restoration writes
// a word there in small letters.
TEST_F(BoutEnBout, TwoLinesComeBackWithTheirSpacesAndLineBreak) {
  const std::string chemin = dossier.dossier().file("deux_lignes.bmp");
  ASSERT_TRUE(fixtures::save_page_bmp(chemin, {"Un chat dort sous un arbre", "un vent doux passe sur nos champs"},
                                      e2e::police_page()));
  ASSERT_TRUE(e2e::charger_page(*f, chemin, {}));
  const e2e::Extraction e = e2e::extraire(*f);
  EXPECT_EQ(e.texte, "Un chat dort sous un arbre\r\nun vent doux passe sur nos champs");
}

}  // namespace
