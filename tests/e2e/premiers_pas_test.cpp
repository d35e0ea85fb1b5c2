// The README's first steps as a user follows them, on a page another program
// drew: DejaVu Sans 20 points at 96 dots per inch, smoothed as ImageMagick or
// a word processor's export draws text. The font is learnt at the page's
// size, its pieces taught at the panel on the page itself, and the page and
// another page of other text read with the settings the README gives; the
// default tolerances, which suit only pages the program's own font sample
// drew, read it badly. A serif page drawn the same way reads only once the
// small panel's ink tolerance is raised for the teaching and the reading.
#include <gtest/gtest.h>

#include "e2e/seance_pages.h"

namespace {

platform::FontSpec police_de_la_page() {
  platform::FontSpec p;
  p.name = "DejaVu Sans";
  p.size = 20;
  return p;
}

constexpr e2e::Reglages_scan kDessinLisse{.dpi = e2e::kDpiEcran, .bords_lisses = true};

std::string texte(const char* nom) { return e2e::lire_texte_utf8(std::string(SCRIVOK_E2E_DATA) + "/" + nom); }

using PremiersPas = e2e::Seance_pages;

// Steps 2 to 8 of the README: the figures it gives are the bounds here.
TEST_F(PremiersPas, APageDrawnByAnotherProgramReadsWithTheReadmeSettings) {
  const e2e::Police apprise{"DejaVu Sans", 20, false, false};
  const std::string journal = e2e::apprendre_police(*f, apprise);
  EXPECT_NE(journal.find(cp1252::from_utf8("Caractères connus:")), std::string::npos) << journal;

  const e2e::Page_faite premiere =
      e2e::faire_page_scan(texte("texte_fr_atelier.txt"), police_de_la_page(), kDessinLisse);
  const e2e::Page_faite autre = e2e::faire_page_scan(texte("texte_fr_verger.txt"), police_de_la_page(), kDessinLisse);
  const e2e::Reglages_page par_defaut{.taille_image = 100,
                                      .orthographe = 0,
                                      .tolerance_ocr = Options_extraction{}.tolerance_ocr,
                                      .tolerance_maxi = Options_extraction{}.tolerance_maxi};
  struct Cas {
    const char* pourquoi;
    const e2e::Page_faite* page;
    e2e::Reglages_page reglages;
    double taux_mini, taux_maxi;
  };
  const auto mesurer = [this](const Cas& c) {
    const e2e::Mesure_erreur m = lire(*c.page, "page", c.reglages);
    std::cout << "[ figures  ] " << c.pourquoi << ": " << m.erreurs << " errors in " << m.caracteres_attendus << " ("
              << 100 * m.taux << " %)\n";
    EXPECT_LE(m.taux, c.taux_maxi) << c.pourquoi << ": " << m.erreurs << " errors in " << m.caracteres_attendus;
    EXPECT_GE(m.taux, c.taux_mini) << c.pourquoi;
  };
  // The font alone: the first page not taught yet.
  const Cas police_seule[] = {
      {"the font alone, with the README's settings", &autre, e2e::reglages_lecture_scan(), 0.08, 0.16},
      {"the font alone, at the default tolerances", &autre, par_defaut, 0.6, 1},
  };
  for (const Cas& c : police_seule) mesurer(c);

  // Taught at the default tolerances, so that the panel stops on each group
  // of ink no record comes within 3 % of: at the README's reading settings
  // the nearest record is always taken and the panel never stops.
  const e2e::Bilan_enseignement b =
      e2e::enseigner_page(*f, ecrire(premiere, "premiere"), premiere.boites, e2e::reglages_enseignement());
  std::cout << "[ figures  ] step mode on the first page: " << b.arrets << " stops for " << premiere.boites.size()
            << " characters, " << b.enregistres << " stored\n";
  EXPECT_EQ(b.repondus, b.arrets) << "every stop holds a character of the page";
  // The README's figure: about 290 stops on this page of 2458 characters.
  EXPECT_LE(b.arrets, 310);

  const Cas cas[] = {
      {"the taught page with the README's settings", &premiere, e2e::reglages_lecture_scan(), 0, 0.045},
      {"another page of other text", &autre, e2e::reglages_lecture_scan(), 0, 0.03},
      {"the default tolerances", &autre, par_defaut, 0, 0.055},
  };
  for (const Cas& c : cas) mesurer(c);
}

// A smoothed page in a serif face, as the README's first steps read it with
// the small panel's ink tolerance: Liberation Serif 18 points at 96 dots per
// inch, the font learnt at that size, the first page taught at the panel and
// another page of other text read with the README's settings. The thin grey
// joins of such letters are lighter than the default cut at 40 % (grey 102):
// an n or an h comes apart into its stems, the panel stops on pieces no text
// names, and what is stored and read is pieces. At 60 % (grey 153) the joins
// are ink. The figures the README gives are the bounds here.
struct Cas_encre {
  int enseignee, lue;  // ink tolerance at the teaching and at the reading, percent
  double part_repondue_mini, part_repondue_maxi;
  double taux_mini, taux_maxi;
  const char* pourquoi;
};

// The ink tolerances in the test's name, as CTest lists it.
void PrintTo(const Cas_encre& c, std::ostream* os) { *os << "encre" << c.enseignee << "_" << c.lue; }

class PremiersPasSerif : public e2e::Seance_pages, public ::testing::WithParamInterface<Cas_encre> {};

TEST_P(PremiersPasSerif, TheInkToleranceKeepsTheLettersOfASmoothedSerifPageWhole) {
  const Cas_encre& c = GetParam();
  platform::FontSpec police;
  police.name = "Liberation Serif";
  police.size = 18;
  e2e::apprendre_police(*f, {"Liberation Serif", 18, false, false});
  const e2e::Page_faite premiere = e2e::faire_page_scan(texte("texte_fr_atelier.txt"), police, kDessinLisse);
  const e2e::Page_faite autre = e2e::faire_page_scan(texte("texte_fr_verger.txt"), police, kDessinLisse);

  e2e::Reglages_page enseignement = e2e::reglages_enseignement();
  enseignement.tolerance_encre = c.enseignee;
  const e2e::Bilan_enseignement b =
      e2e::enseigner_page(*f, ecrire(premiere, "premiere"), premiere.boites, enseignement);
  std::cout << "[ figures  ] " << c.pourquoi << ": " << b.arrets << " stops, " << b.repondus << " answered\n";
  EXPECT_GE(b.part_repondue(), c.part_repondue_mini) << c.pourquoi << ": " << b.repondus << " of " << b.arrets;
  EXPECT_LE(b.part_repondue(), c.part_repondue_maxi) << c.pourquoi << ": " << b.repondus << " of " << b.arrets;

  e2e::Reglages_page lecture = e2e::reglages_lecture_scan();
  lecture.tolerance_encre = c.lue;
  const e2e::Mesure_erreur m = lire(autre, "autre", lecture);
  std::cout << "[ figures  ] " << c.pourquoi << ": " << m.erreurs << " errors in " << m.caracteres_attendus << " ("
            << 100 * m.taux << " %)\n";
  EXPECT_GE(m.taux, c.taux_mini) << c.pourquoi << ": " << m.erreurs << " errors in " << m.caracteres_attendus;
  EXPECT_LE(m.taux, c.taux_maxi) << c.pourquoi << ": " << m.erreurs << " errors in " << m.caracteres_attendus;
}

// clang-format off
constexpr Cas_encre kCasEncre[] = {
    {40, 40, 0.5,  0.7, 0.25, 1,     "taught and read at the default 40 %: the letters in pieces"},
    {60, 60, 0.95, 1,   0,    0.06,  "taught and read at 60 %: the joins kept as ink"},
    {60, 40, 0.95, 1,   0.3,  1,     "taught whole, read at 40 %: the page read in pieces"},
    {40, 60, 0.5,  0.7, 0.08, 1,     "taught at 40 %, read at 60 %: the memory holds pieces for letters"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Encre, PremiersPasSerif, ::testing::ValuesIn(kCasEncre));

}  // namespace
