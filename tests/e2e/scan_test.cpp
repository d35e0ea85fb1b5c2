// Pages the program did not draw itself: scanner-like pages (text smoothed,
// then cut at half grey, A4 at 300 dots per inch, DejaVu Serif 12 points as
// printed) read the two ways the README offers a user: the font learnt at
// the size its letters have on the scan, and then one page taught from what
// it holds, in step mode at the character panel.
#include <gtest/gtest.h>

#include "e2e/donnees.h"
#include "e2e/pages.h"
#include "e2e/seance.h"
#include "e2e/seance_pages.h"
#include "e2e/taux_erreur.h"
#include "support/fixtures.h"

namespace {

// The font as printed, and as the program learns it: at the size its
// letters have on a 300 dpi scan.
platform::FontSpec police_imprimee() {
  platform::FontSpec p;
  p.name = "DejaVu Serif";
  p.size = 12;
  return p;
}
e2e::Police police_du_scan() {
  return {"DejaVu Serif", e2e::points_a_la_resolution(police_imprimee().size, e2e::kDpiScanner), false, false};
}

std::string texte(const char* nom) { return e2e::lire_texte_utf8(std::string(SCRIVOK_E2E_DATA) + "/" + nom); }

// The grey kind of a scanner-like page: grey paper, a blur, noise and specks.
constexpr e2e::Reglages_scan kPapierGris{.papier_gris = true, .flou = 1, .bruit = true};

class BoutEnBoutScan : public e2e::Seance_pages {
 protected:
  void SetUp() override {
    f = e2e::demarrer_et_apprendre(police_du_scan(), dossier.dossier().path()).f;
    ASSERT_NE(f, nullptr) << "the memory never finished loading";
  }
};

// The font learnt at the scan's size reads a clean scan with the README's
// settings; the default settings, with the page cut to 88 % as it opens,
// read it badly. The bounds are the figures the README gives for these
// pages: a change that reads them worse makes the README wrong.
TEST_F(BoutEnBoutScan, TheFontLearntAtTheScanSizeReadsACleanScanWithTheReadmeSettings) {
  const e2e::Page_faite page = e2e::faire_page_scan(texte("texte_fr_verger.txt"), police_imprimee());
  struct Cas {
    const char* pourquoi;
    e2e::Reglages_page reglages;
    double taux_mini, taux_maxi;
    // clang-format off
  } cas[] = {
      {"the README's settings for a scan", e2e::reglages_lecture_scan(), 0, 0.021},
      {"the default tolerances and the size the options window leaves",
       {.orthographe = 0, .tolerance_ocr = Options_extraction{}.tolerance_ocr,
        .tolerance_maxi = Options_extraction{}.tolerance_maxi},
       0.5, 1},
  };
  // clang-format on
  for (const Cas& c : cas) {
    const e2e::Mesure_erreur m = lire(page, "verger", c.reglages);
    EXPECT_LE(m.taux, c.taux_maxi) << c.pourquoi << ": " << m.erreurs << " errors in " << m.caracteres_attendus;
    EXPECT_GE(m.taux, c.taux_mini) << c.pourquoi;
  }
}

// One page taught from its box file: the panel stops on the characters the
// font left unknown or that lie too far from what it learnt, every stop is
// answered, and a second teaching of the same page stores nothing. Another
// page of other text in the same font then reads as the README says, on
// white and on grey paper.
TEST_F(BoutEnBoutScan, APageTaughtFromItsBoxesReadsAnotherPageOfOtherText) {
  const e2e::Page_faite appris = e2e::faire_page_scan(texte("texte_fr_atelier.txt"), police_imprimee());
  const std::string chemin = ecrire(appris, "atelier");
  const e2e::Bilan_enseignement b = e2e::enseigner_page(*f, chemin, appris.boites, e2e::reglages_enseignement());
  EXPECT_GT(b.arrets, 50);
  EXPECT_EQ(b.repondus, b.arrets) << "every stop holds a character of the page";
  EXPECT_EQ(b.enregistres, b.repondus);
  const e2e::Bilan_enseignement encore = e2e::enseigner_page(*f, chemin, appris.boites, e2e::reglages_enseignement());
  EXPECT_EQ(encore.enregistres, 0) << "the page holds nothing the memory does not know now";

  const std::string autre = texte("texte_fr_verger.txt");
  e2e::Reglages_page gris = e2e::reglages_lecture_scan();
  gris.tolerance_encre = e2e::kToleranceEncrePapierGris;
  struct Cas {
    const char* pourquoi;
    e2e::Page_faite page;
    e2e::Reglages_page reglages;
    double taux_maxi;
  } cas[] = {
      // What remains on the taught page comes from the layout rules and the
      // characters no join makes whole (; « »), not from the memory.
      {"the taught page itself", appris, e2e::reglages_lecture_scan(), 0.025},
      {"another page of other text", e2e::faire_page_scan(autre, police_imprimee()), e2e::reglages_lecture_scan(),
       0.018},
      {"the same on grey paper", e2e::faire_page_scan(autre, police_imprimee(), kPapierGris), gris, 0.024},
  };
  for (const Cas& c : cas) {
    const e2e::Mesure_erreur m = lire(c.page, "page", c.reglages);
    EXPECT_LE(m.taux, c.taux_maxi) << c.pourquoi << ": " << m.erreurs << " errors in " << m.caracteres_attendus;
  }
}

// A page taught into a memory that holds nothing yet, without the font:
// what the run stores is searched by the rest of that same run, so the
// panel stops about once per distinct shape of the scan instead of on each
// of its characters, and the page then reads back with the README's figure.
using ScanSansPolice = e2e::Seance_pages;

TEST_F(ScanSansPolice, APageTaughtIntoAnEmptyMemoryStopsAboutOncePerShape) {
  const e2e::Page_faite page = e2e::faire_page_scan(texte("texte_fr_atelier.txt"), police_imprimee());
  const std::string chemin = dossier.dossier().file("atelier.bmp");
  ASSERT_TRUE(e2e::enregistrer_page(page, chemin));
  const e2e::Bilan_enseignement b = e2e::enseigner_page(*f, chemin, page.boites, e2e::reglages_enseignement());
  EXPECT_EQ(b.repondus, b.arrets) << "every stop holds a character of the page";
  EXPECT_EQ(b.enregistres, b.repondus);
  EXPECT_EQ(static_cast<int64_t>(fixtures::read_file(dossier.dossier().file("ocr.zub")).size()),
            static_cast<int64_t>(b.enregistres) * Enr_precis::kTaille)
      << "no stop taught a shape the memory already held";
  // The README's figure: about 230 stops on a page of 2458 characters.
  EXPECT_LE(b.arrets, 240) << "of " << page.boites.size() << " characters";

  EXPECT_TRUE(e2e::charger_page(*f, chemin, e2e::reglages_lecture_scan()));
  const e2e::Mesure_erreur m = e2e::mesurer_erreur(page.verite, e2e::extraire(*f).texte);
  EXPECT_LE(m.taux, 0.022) << m.erreurs << " errors in " << m.caracteres_attendus;
}

}  // namespace
