/*
 * Checks how recognition settings pass between a Reglages_extraction and the window's own copy,
 * Reglages_reconnaissance. Values come in through copier_depuis, change through definir or the
 * arrows, and reach the extraction when copier_vers runs; cocher_sans_espaces is handed the
 * extraction and writes to it directly. The window also couples values: the OCR tolerance is kept
 * at or above the maximum one, and setting one shape option clears another.
 */
#include "page/reglages_reconnaissance.h"

#include <gtest/gtest.h>

namespace {

using namespace valeur;

TEST(ReglagesReconnaissance, CopiesTheTwelveSettingsInAndOut) {
  Reglages_extraction r;
  r.definir(kToleranceMaxi, 90);
  r.definir(kToleranceOcr, 95);
  r.definir(kFormeApres, -1);
  r.definir(kRechercheMinimale, 0);
  r.definir(kFormesAdaptees, 1);
  r.definir(kOrthographe, 40);
  r.definir(kToleranceForme0, 0);
  Reglages_reconnaissance f;
  f.copier_depuis(r);
  for (int n : Reglages_reconnaissance::kCopies) EXPECT_EQ(f.valeur(n), r.valeur(n)) << "value " << n;
  // The label numbers are the ones monter and baisser take: 2 is the OCR tolerance, 3 the maximum
  // and 8 the spelling.
  EXPECT_EQ(f.libelle(2), "95%");
  EXPECT_EQ(f.libelle(3), "90%");
  EXPECT_EQ(f.libelle(8), "40%");

  // Clears the kFormeApres copied in as -1, so 0 is what goes back below.
  f.definir(kFormeTerminer, -1);
  // Falls below the maximum of 90, which is pulled down to 80 with it.
  f.definir(kToleranceOcr, 80);
  f.definir(kRechercherExistants, 0);
  f.definir(kSansEspaces, 1);  // not through its click: not copied out
  f.copier_vers(r);
  EXPECT_EQ(r.valeur(kToleranceOcr), 80);
  EXPECT_EQ(r.valeur(kToleranceMaxi), 80);
  EXPECT_EQ(r.valeur(kFormeTerminer), -1);
  EXPECT_EQ(r.valeur(kFormeApres), 0);
  EXPECT_EQ(r.valeur(kRechercherExistants), 0);
  EXPECT_EQ(r.valeur(kToleranceForme0), 0) << "an unticked shape tolerance stays unticked";
  EXPECT_EQ(r.valeur(kSansEspaces), 0);
}

TEST(ReglagesReconnaissance, SansEspacesGoesBackAtOnce) {
  Reglages_extraction r;
  r.definir(kSansEspaces, 1);
  Reglages_reconnaissance f;
  f.copier_depuis(r);
  f.cocher_sans_espaces(0, r);
  EXPECT_EQ(r.valeur(kSansEspaces), 0) << "unticked before any OK or cancel";
}

TEST(ReglagesReconnaissance, TolerancePairAndArrows) {
  struct Cas {
    int ocr, maxi;
    int spin;
    bool monter;
    int ocr_apres, maxi_apres;
    const char* pourquoi;
  };
  const std::vector<Cas> cases = {
      {90, 90, 3, true, 91, 91, "raising maxi above OCR raises OCR"},
      {90, 90, 2, false, 89, 89, "lowering OCR below maxi lowers maxi"},
      {100, 50, 2, true, 100, 50, "at 100 the up arrow stops"},
      {1, 1, 3, false, 1, 1, "at 1 the down arrow stops"},
      {1, 1, 2, false, 1, 1, "at 1 the down arrow stops"},
  };
  for (const auto& c : cases) {
    Reglages_reconnaissance f;
    f.definir(kToleranceOcr, c.ocr);
    f.definir(kToleranceMaxi, c.maxi);
    c.monter ? f.monter(c.spin) : f.baisser(c.spin);
    EXPECT_EQ(f.valeur(kToleranceOcr), c.ocr_apres) << c.pourquoi;
    EXPECT_EQ(f.valeur(kToleranceMaxi), c.maxi_apres) << c.pourquoi;
  }
}

TEST(ReglagesReconnaissance, SpellingLadder) {
  struct Cas {
    int depart;
    bool monter;
    int attendu;
  };
  // 35 and 50 are neighbours on the ladder, so 40 lies off it and neither arrow moves it; 0 and
  // 100 are the ends.
  const std::vector<Cas> cases = {{40, true, 40}, {40, false, 40},  {35, true, 50}, {50, false, 35},
                                  {2, false, 0},  {100, true, 100}, {0, false, 0}};
  for (const auto& c : cases) {
    Reglages_reconnaissance f;
    f.definir(kOrthographe, c.depart);
    c.monter ? f.monter(8) : f.baisser(8);
    EXPECT_EQ(f.valeur(kOrthographe), c.attendu) << c.depart;
  }
}

TEST(ReglagesReconnaissance, OneShapeOptionIsSet) {
  Reglages_reconnaissance f;
  f.definir(kFormeCommencer, -1);
  f.definir(kFormeApres, -1);
  EXPECT_EQ(f.valeur(kFormeCommencer), 0);
  EXPECT_EQ(f.valeur(kFormeApres), -1);
  // definir reports a refused setting or value through its result.
  EXPECT_FALSE(f.definir(kTailleImage, 50)) << "not a setting of this window";
  EXPECT_FALSE(f.definir(kToleranceOcr, 101));
}

}  // namespace
