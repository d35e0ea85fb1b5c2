/*
 * Checks that a preset leaves the same 28 settings whatever was set before it, and that some
 * presets also lower the image size for large pages. appliquer_prereglage() takes a preset by its
 * index in prereglages() and writes it into a Reglages_extraction, whose labels, ink texts and
 * panel are read back with the values. kAttendus must list the presets in the same order, with
 * value n at valeurs[n - 1]. The rule on size is first tried alone through limiter_taille_image()
 * and then through the presets that use it.
 */
#include "page/prereglages.h"

#include <gtest/gtest.h>

#include "common/cp1252.h"

namespace {

using namespace valeur;

// Each preset's 28 values in saved order, written out from the presets' own
// tables rather than from the code's table.
struct Attendu {
  const char* legende;
  // In each row exactly one of the first four values and one of the next three is -1, as an option
  // group requires.
  std::array<int, 28> valeurs;
};
// clang-format off
const std::vector<Attendu> kAttendus = {
    //                           filt.       forme     H  V  tail ocr maxi pmin  pmax  rmin rmax rmin fa orth ex dr pp tol r g b se f0
    {"Standard",                 {-1, 0, 0, 0, -1, 0, 0, 6, 6, 100, 99, 98, 2, 10000, 1, 1000, 1, 0, 0,  0, 1, 0, 40, 0, 0, 0, 0, 1}},
    {"Petit imprimé",            {0, 0, 0, -1, -1, 0, 0, 3, 3, 100, 98, 98, 1, 1000,  1, 50,   1, 1, 10, 0, 1, 0, 40, 0, 0, 0, 0, 1}},
    {"Imprimé de qualité inf.",  {0, 0, 0, -1, -1, 0, 0, 6, 6, 100, 98, 95, 4, 10000, 4, 1000, 1, 0, 5,  0, 1, 0, 40, 0, 0, 0, 0, 0}},
    {"Petites polices (<14)",    {-1, 0, 0, 0, -1, 0, 0, 6, 6, 100, 98, 98, 1, 500,   1, 50,   1, 0, 2,  0, 1, 0, 40, 0, 0, 0, 0, 1}},
    {"Polices S. (12<P<24)",     {0, 0, 0, -1, -1, 0, 0, 5, 5, 100, 99, 99, 2, 1000,  1, 100,  1, 0, 15, 0, 1, 0, 40, 0, 0, 0, 0, 1}},
    {"Grandes polices (>24)",    {0, 0, 0, -1, -1, 0, 0, 6, 6, 100, 99, 99, 4, 5000,  2, 200,  1, 0, 10, 0, 1, 0, 40, 0, 0, 0, 0, 1}},
    {"Manusrit (Standard)",      {0, 0, 0, -1, -1, 0, 0, 3, 3, 100, 98, 97, 4, 1000,  2, 200,  1, 0, 10, 1, 1, 0, 40, 0, 0, 0, 0, 0}},
    {"Manuscrit (Dur)",          {0, 0, 0, -1, -1, 0, 0, 8, 8, 100, 97, 95, 4, 1000,  3, 200,  1, 1, 50, 1, 1, 0, 40, 0, 0, 0, 0, 0}},
    {"Script (Standard)",        {0, 0, 0, -1, -1, 0, 0, 3, 3, 100, 97, 95, 4, 10000, 3, 1000, 1, 1, 30, 1, 1, 0, 40, 0, 0, 0, 1, 1}},
    {"Script (Dur)",             {0, 0, 0, -1, 0, -1, 0, 6, 6, 100, 97, 92, 4, 10000, 3, 1000, 1, 1, 75, 1, 1, 0, 40, 0, 0, 0, 1, 1}},
};
// clang-format on

// A state unlike every preset: other filter and shape options, the pairs at
// their extremes, step mode on, a coloured ink, a panel open.
void etat_contraire(Reglages_extraction& r) {
  // No preset chooses kFiltreOu or kFormeApres, so each one has to move both groups away from
  // here.
  r.definir(kFiltreOu, -1);
  r.definir(kFormeApres, -1);
  r.definir(kLargeurFiltre, 80);
  r.definir(kHauteurFiltre, 40);
  r.definir(kTailleImage, 7);
  // Takes the maxi tolerance down to 1 with it. In the same way the two minima of 32000 below push
  // their maxima up to 32000.
  r.definir(kToleranceOcr, 1);
  r.definir(kPointsMini, 32000);
  r.definir(kRapportMini, 32000);
  for (int n : {kRechercheMinimale, kAfficherDeroulement, kToleranceForme0}) r.definir(n, 0);
  for (int n : {kFormesAdaptees, kRechercherExistants, kSansEspaces}) r.definir(n, 1);
  r.definir(kOrthographe, 40);
  r.definir(kPasAPas, -1);
  r.definir(kToleranceCouleur, 3);
  r.definir_texte_encre(0, "255");
  // Not a plain number. The ink boxes keep their text as typed, so a preset has to rewrite the
  // text and not just the value.
  r.definir_texte_encre(1, "12x");
  r.definir_texte_encre(2, "9");
  r.afficher_panneau(Panneau::Defaut);
}

TEST(Prereglages, EveryPresetWritesEveryValueFromAnyPriorState) {
  ASSERT_EQ(prereglages().size(), kAttendus.size());
  for (bool contraire : {false, true}) {
    for (size_t i = 0; i < kAttendus.size(); ++i) {
      Reglages_extraction r;
      if (contraire) etat_contraire(r);
      // No page has been given, so the limit on size does not come into play and the rows keep
      // their 100.
      appliquer_prereglage(r, static_cast<int>(i));
      EXPECT_EQ(cp1252::from_utf8(prereglages()[i].legende), cp1252::from_utf8(kAttendus[i].legende));
      for (int n = 1; n <= 28; ++n)
        EXPECT_EQ(r.valeur(n), kAttendus[i].valeurs[n - 1])
            << kAttendus[i].legende << ", value " << n << (contraire ? ", from the contrary state" : ", after Load");
      EXPECT_EQ(r.panneau(), Panneau::Aucun);
      for (int k = 0; k < 3; ++k) EXPECT_EQ(r.texte_encre(k), "0");
    }
  }
}

TEST(Prereglages, StandardWritesTheDefaultsApartFromTheLimit) {
  Reglages_extraction r;
  etat_contraire(r);
  appliquer_prereglage(r, 0);
  // The block's own defaults have to match Standard's row, with 2 and 10000 for the points. A new
  // Reglages_extraction starts from 4 and 5000 instead.
  EXPECT_EQ(r.options(), Options_extraction{});
}

TEST(Prereglages, LabelsAreRightEvenWhenTheSizeDidNotChange) {
  Reglages_extraction r;
  r.definir_page(3000, 4000);
  appliquer_prereglage(r, 3);  // no limit, size stays 100
  EXPECT_EQ(r.libelle(1), "100%");
  // This label is empty until the size is set. The preset has to fill it although the size was
  // already 100.
  EXPECT_EQ(r.etiquette2(), "3000x4000");
  appliquer_prereglage(r, 9);
  EXPECT_EQ(r.libelle(2), "97%");
  EXPECT_EQ(r.libelle(3), "92%");
  EXPECT_EQ(r.libelle(8), "75%");
  EXPECT_EQ(r.etiquette1(), "6x6");
}

// The width comes first: above 2200 the size becomes 2200 / w x 100, rounded, whatever it was
// before. The height is then judged at that size and must not pass 3100. For 2480 x 3508 the width
// gives 88.7, so 89; the height would be 3122, and 3100 / 3508 brings the size to 88.
TEST(Prereglages, ImageSizeLimitForLargePages) {
  struct Cas {
    int w, h, taille, attendu;
    const char* pourquoi;
  };
  const std::vector<Cas> cases = {
      {4400, 3000, 100, 50, "width limit: 2200 / 4400 x 100"},
      {2000, 6200, 100, 50, "height limit only: 3100 / 6200 x 100"},
      {4400, 8000, 100, 39, "width gives 50, 8000 x 50 / 100 = 4000 > 3100, 38.75 rounds to 39"},
      {3520, 3000, 100, 62, "62.5 rounds half to even"},
      {2200, 3100, 100, 100, "both tests are strict"},
      {2201, 1000, 100, 100, "round(99.95) = 100"},
      {2550, 3300, 100, 86, "width 86.27, then 3300 x 86 / 100 = 2838 stays"},
      {2480, 3508, 100, 88, "width 89, then height 88.37"},
      {4400, 1000, 30, 50, "the width rule also raises a smaller size"},
      {1700, 2200, 73, 73, "a small page keeps its size"},
      {0, 0, 100, 100, "no page"},
  };
  for (const auto& c : cases) EXPECT_EQ(limiter_taille_image(c.w, c.h, c.taille), c.attendu) << c.pourquoi;
}

TEST(Prereglages, OnlyStandardAndLowQualityPrintLimitTheSize) {
  struct Cas {
    int index;
    int attendu;
  };
  // At 4400 pixels wide the limit gives 50. Presets 1 and 9 do not apply it and keep their own
  // 100.
  const std::vector<Cas> cases = {{0, 50}, {2, 50}, {1, 100}, {9, 100}};
  for (const auto& c : cases) {
    Reglages_extraction r;
    r.definir_page(4400, 3000);
    appliquer_prereglage(r, c.index);
    EXPECT_EQ(r.valeur(kTailleImage), c.attendu) << prereglages()[c.index].legende;
    EXPECT_EQ(r.etiquette2(), std::to_string(4400 * c.attendu / 100) + "x" + std::to_string(3000 * c.attendu / 100));
  }
}

TEST(Prereglages, ChoosingAPresetMarksTheInkToleranceChangedOnlyWhenItMoves) {
  Reglages_extraction r;
  appliquer_prereglage(r, 0);
  EXPECT_EQ(r.tolerance_modifiee(), 0) << "40 was already there";
  r.definir(kToleranceCouleur, 10);
  Reglages_extraction s;
  s.definir(kToleranceCouleur, 10);
  appliquer_prereglage(s, 4);
  EXPECT_EQ(s.valeur(kToleranceCouleur), 40);
  EXPECT_EQ(s.tolerance_modifiee(), -1);
}

}  // namespace
