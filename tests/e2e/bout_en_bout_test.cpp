// A page from picture to text, as a user works: the program started in a
// fresh program folder, a font taught wholesale through "&Police" and
// "&Extraire", the characters drawn in several pieces taught in step mode,
// page pictures opened through "Ouvrir un fichier", confirmed in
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
#include "settings/etat_shell.h"
#include "settings/reglages.h"
#include "support/page_image.h"

namespace {

class BoutEnBout : public ::testing::Test {
 protected:
  void SetUp() override {
    const e2e::Apprentissage a = e2e::demarrer_et_apprendre(police_a_apprendre(), dossier.dossier().path());
    f = a.f;
    ASSERT_NE(f, nullptr) << "the memory never finished loading";
    journal = a.journal;
    pieces = a.pieces;
  }
  virtual e2e::Police police_a_apprendre() const { return e2e::police_apprise(); }
  void TearDown() override { e2e::fermer_programme(); }

  struct Lu {
    e2e::Page_faite page;
    e2e::Extraction extraction;
    e2e::Mesure_erreur erreur;
  };
  Lu lire(e2e::Genre_page genre, const e2e::Reglages_page& reglages, bool zones_colonnes = true) {
    Lu l;
    l.page = e2e::faire_page(genre, e2e::texte_francais(), e2e::police_page());
    const std::string chemin = dossier.dossier().file(std::string(e2e::nom_page(genre)) + ".bmp");
    EXPECT_TRUE(e2e::enregistrer_page(l.page, chemin));
    e2e::Reglages_page r = reglages;
    r.colonnes = zones_colonnes ? l.page.colonnes : std::vector<e2e::Rectangle_page>{};
    EXPECT_TRUE(e2e::charger_page(*f, chemin, r)) << "the options window showed";
    l.extraction = e2e::extraire(*f);
    l.erreur = e2e::mesurer_erreur(l.page.verite, l.extraction.texte);
    return l;
  }

  e2e::Dossier_programme dossier;
  OCR* f = nullptr;
  std::string journal;
  int pieces = 0;
};

// A spelling level that runs a dictionary pass over the text, one of the
// quick ones: the every-position levels take about a minute over a page that
// still holds unknown characters.
constexpr int kNiveauOrthographe = 5;
// The image size that brings a 300 dpi page back to the learnt size, percent.
constexpr int kTailleImage300 = 32;
// The recognition tolerance a user lowers to for a page brought back to
// size: its characters are resampled, never quite the learnt images.
constexpr int kToleranceOcr300 = 90;

// The error rates are what the program reaches today, rounded up: a fault
// that costs a few characters in a hundred shows. Settings stay from one
// page to the next, so each case names the spelling level and the
// tolerance it reads with.
TEST_F(BoutEnBout, EveryPageKindIsReadWithinItsErrorRate) {
  constexpr int kToleranceDefaut = Options_extraction{}.tolerance_ocr;
  struct Cas {
    const char* pourquoi;
    e2e::Genre_page genre;
    e2e::Reglages_page reglages;
    double taux_maxi;
    // clang-format off
  } cas[] = {
      {"clean page, default options", e2e::Genre_page::nette, {.orthographe = 0, .tolerance_ocr = kToleranceDefaut},
       0.015},
      {"clean page, a spelling level", e2e::Genre_page::nette,
       {.orthographe = kNiveauOrthographe, .tolerance_ocr = kToleranceDefaut}, 0.025},
      {"grey paper with noise, default ink tolerance", e2e::Genre_page::grise,
       {.orthographe = 0, .tolerance_ocr = kToleranceDefaut}, 0.035},
      {"two columns through column zones", e2e::Genre_page::colonnes,
       {.orthographe = 0, .tolerance_ocr = kToleranceDefaut}, 0.015},
      // Shrunk to the learnt size, the characters are resampled and never
      // quite the learnt images: even with a lower tolerance about a third
      // of them are misread. This bound only catches a page read worse.
      {"300 dpi page through the image size and a lower tolerance", e2e::Genre_page::dpi300,
       {.taille_image = kTailleImage300, .orthographe = 0, .tolerance_ocr = kToleranceOcr300}, 0.40},
  };
  // clang-format on
  for (const Cas& c : cas) {
    const Lu l = lire(c.genre, c.reglages);
    EXPECT_LE(l.erreur.taux, c.taux_maxi)
        << c.pourquoi << ": " << l.erreur.erreurs << " errors in " << l.erreur.caracteres_attendus << "\n"
        << cp1252::to_utf8(l.extraction.texte);
  }
}

// The clean page comes out exactly, word gaps, punctuation, capitals and
// accented letters included, but for the words below, each read the way
// the layout's own rules read it.
TEST_F(BoutEnBout, CleanPageComesOutExactlyButForWhatTheLayoutRulesMake) {
  struct Ecart {
    const char* ecrit;  // UTF-8, as on the page
    const char* lu;     // as read
    const char* pourquoi;
  } ecarts[] = {
      // A gap after a box as thin as i or l, as wide as half the next box,
      // is a word gap for the gap rule that looks at no letter.
      {"soleil,", "soleil ,", "a one-stroke l before a comma"},
      {"samedi,", "samedi ,", "a one-stroke i before a comma"},
      {"attire", "atti re", "a one-stroke i before r"},
      {"soir,", "soi r,", "a one-stroke i before r"},
      {"écrire", "écri re", "a one-stroke i before r"},
      // A box read as two characters doubles the gaps around it.
      {"fleurs", "fl eurs", "the pair fl is one box"},
      {"pourtant", "pou rtant", "the pair rt is one box"},
      // The f of a touching fi reaches above the dot, which then stays a
      // full stop and ends a sentence; after it, "ll" reads L'.
      {"filles", "fi. L'es", "the dot of a touching fi"},
      // Two dots over a stem: the first makes an i, the second joins nothing.
      {"maïs", "mais", "the diaeresis of ï"},
      // One bar image stands for I and l; the look-alike step decides by
      // height and neighbours.
      {"Ils", "Lls", "I read as l, then capitalised"},
      // The gap before a narrow apostrophe is a word gap by the same rule,
      // and an apostrophe that opens a word is then taken for an l.
      {"jusqu'aux", "jusqu laux", "a gap before the apostrophe"},
  };
  const Lu l = lire(e2e::Genre_page::nette, {});
  std::string attendu = e2e::replier_blancs(l.page.verite);
  for (const Ecart& e : ecarts) {
    const std::string ecrit = cp1252::from_utf8(e.ecrit);
    const std::size_t p = attendu.find(ecrit);
    ASSERT_NE(p, std::string::npos) << e.ecrit;
    attendu.replace(p, ecrit.size(), cp1252::from_utf8(e.lu));
  }
  EXPECT_EQ(cp1252::to_utf8(e2e::replier_blancs(l.extraction.texte)), cp1252::to_utf8(attendu));
  EXPECT_GT(pieces, 0) << "step mode taught the pieces of i, j and the accents";
}

// Without zones the two columns are read line across line; the zones put the
// right column after the left one.
TEST_F(BoutEnBout, ColumnZonesReadTheColumnsOneAfterTheOther) {
  const double avec = lire(e2e::Genre_page::colonnes, {}).erreur.taux;
  const Lu sans = lire(e2e::Genre_page::colonnes, {}, false);
  EXPECT_LT(avec, sans.erreur.taux - 0.15);
  // The right column's first line follows its last on the left.
  const std::string lu = e2e::replier_blancs(lire(e2e::Genre_page::colonnes, {}).extraction.texte);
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

// A user who scans at 300 dots per inch learns the font at the size its
// letters have on the scan, and reads the page as it is, with a tolerance
// lowered a little: each letter, drawn at its own place, never quite falls
// on the same pixels.
class BoutEnBout300 : public BoutEnBout {
 protected:
  e2e::Police police_a_apprendre() const override { return e2e::police_apprise_300dpi(); }
};

TEST_F(BoutEnBout300, A300DpiPageIsReadWithTheFontLearntAtItsSize) {
  constexpr int kToleranceALaTaille = 95;
  const Lu l =
      lire(e2e::Genre_page::dpi300, {.taille_image = 100, .orthographe = 0, .tolerance_ocr = kToleranceALaTaille});
  EXPECT_LE(l.erreur.taux, 0.09) << l.erreur.erreurs << " errors in " << l.erreur.caracteres_attendus << "\n"
                                 << cp1252::to_utf8(l.extraction.texte);
}

}  // namespace
