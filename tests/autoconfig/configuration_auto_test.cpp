/*
 * Checks how a trial of the automatic configuration is judged against the best so far, and how the
 * best one becomes settings. The judgement is tested on plain strings. The rest sends one record
 * through a fixed order of calls: enregistrer_reglages copies a trial's settings into a
 * Configuration_auto, enregistrer_boites adds what its character boxes measure, and
 * appliquer_configuration writes the record into a Reglages_extraction, whose values are read
 * back. A value that is not written keeps what the settings held before, so the starting settings
 * matter to the results.
 */
#include "autoconfig/configuration_auto.h"

#include <gtest/gtest.h>

#include <vector>

#include "autoconfig/jugement_auto.h"

namespace {

TEST(Jugement, ScoresAndJudgement) {
  struct Score {
    const char* texte;
    int score;
  };
  // A scoring character counts one point: the 15 letters of "ABCEKMNPSUVWXYZ" give 15, the eight
  // characters of "GHQr0178" give 0. Case matters, as "Dd" scores 1 for its d alone. The é is
  // given as its single cp1252 byte.
  for (const Score& s : {Score{"ilotD?", 0}, Score{"Dd", 1}, Score{"k2R", 3}, Score{"\xe9", 0}, Score{"GHQr0178", 0},
                         Score{"ABCEKMNPSUVWXYZ", 15}, Score{"dghqR234569", 11}}) {
    EXPECT_EQ(score_texte(s.texte), s.score) << s.texte;
  }
  struct Cas {
    const char* pourquoi;
    const char* essai;
    float temps_essai;
    const char* meilleur;
    float temps_meilleur;
    bool meilleur_attendu;
  };
  // A higher score wins whatever the "?" count; failing that, fewer "?" wins, so "a" beats "abc?"
  // with none against one. On equal "?" counts the trial must be strictly faster, which keeps the
  // earlier best on a tie. An empty best text has no "?" and no score, so the same rules decide
  // the first find.
  const Cas cas[] = {
      {"higher score", "abc", 5, "ab", 1, true},
      {"lower score but fewer ?", "a", 5, "abc?", 1, true},
      {"higher score with more ? still wins on score", "abc??", 5, "ab", 1, true},
      {"same ? and strictly faster", "ab", 1, "ab", 2, true},
      {"same ? and as fast", "ab", 2, "ab", 2, false},
      {"same ? and slower", "ab?", 3, "ba?", 2, false},
      {"more ?", "ab??", 0, "ba?", 2, false},
      {"against nothing, a text without score must be faster", "ilot", 0, "", 0, false},
      {"against nothing, a text with ? and no score never wins", "???", 0, "", 5, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(devient_meilleur(c.essai, c.temps_essai, c.meilleur, c.temps_meilleur), c.meilleur_attendu) << c.pourquoi;
}

// A pair holds the differences x2 - x1 and y2 - y1, not pixel counts: {30, 50} becomes the box 10,
// 5, 40, 55. Starting away from 0 makes a calculation that took x2 or y2 for a side show in the
// limits.
table_car_t boites(const std::vector<std::pair<int, int>>& wh) {
  table_car_t t(wh.size() + 3);
  for (size_t k = 0; k < wh.size(); ++k) {
    t[k].car_x1 = 10;
    t[k].car_y1 = 5;
    t[k].car_x2 = static_cast<int16_t>(10 + wh[k].first);
    t[k].car_y2 = static_cast<int16_t>(5 + wh[k].second);
  }
  // Rows past the trial's count hold an earlier trial's boxes: never read.
  for (size_t k = wh.size(); k < t.size(); ++k) t[k].car_x2 = 3000;
  return t;
}

// The four limits and the image size as "&Quitter" writes them.
struct Ecrits {
  // The maxima stand before the minima here, and the braced lists of the cases rely on that order.
  int taille_image, points_maxi, points_mini, rapport_maxi, rapport_mini;
  bool operator==(const Ecrits&) const = default;
};
// Lets a failed EXPECT_EQ print the five numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const Ecrits& e) {
  return o << e.taille_image << " " << e.points_maxi << " " << e.points_mini << " " << e.rapport_maxi << " "
           << e.rapport_mini;
}

TEST(Configuration, BoxesOfTheBestTrialGiveTheLimitsWritten) {
  struct Cas {
    const char* pourquoi;
    std::vector<std::pair<int, int>> wh;
    int taille_essai;  // the image size the trial ran at
    // The largest side gives points maxi (3 x side²) and size maxi (6 x side); the smallest gives
    // points mini (a quarter) and size mini (half), all scaled and rounded. First case: 3 x 60 x
    // 60 x 0.65 = 7020, 30 / 4 x 0.65 = 4.9, so 5, 6 x 60 x 0.65 = 234, 30 / 2 x 0.65 = 9.75, so
    // 10. Its mean is the mean height 55 / 0.9 = 61.1, and 40 / 61.1 gives the 65 %.
    Ecrits ecrits;
  };
  // Before: the values of the loaded options window, points 4 / 5000, sizes 1 / 1000.
  const Cas cas[] = {
      {"mean 61.1 gives 65 %: limits x 0.65", {{30, 50}, {40, 60}}, 100, {65, 7020, 5, 234, 10}},
      {"mean below 40 keeps 100 %", {{10, 20}, {12, 22}, {8, 18}}, 100, {100, 1452, 2, 132, 4}},
      {"a side of 0 counts as 2: points mini 0 is not written", {{0, 20}, {10, 30}}, 100, {100, 2700, 4, 180, 1}},
      {"points maxi 3 x 120 x 120 clamped", {{120, 30}}, 100, {100, 32000, 8, 720, 15}},
      {"no box: defaults, 100 %", {}, 100, {100, 32000, 4, 9000, 1}},
      // Boxes measured at 80 %: the limits scale by reg_taille_image / 80.
      // One height h gives the mean h / 0.9.
      {"at 80 %, mean 30: 80 % and limits x 1", {{20, 27}}, 80, {80, 2187, 5, 162, 10}},
      {"at 80 %, mean 50: 64 % and limits x 0.8", {{20, 45}}, 80, {64, 4860, 4, 216, 8}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    // Fresh settings for each case: the expected 4 and 1 of an unwritten minimum are the loaded
    // values, which an earlier case would have replaced.
    Reglages_extraction r;
    r.definir(valeur::kTailleImage, c.taille_essai);
    Configuration_auto reg;
    enregistrer_reglages(reg, r);
    const table_car_t t = boites(c.wh);
    // The count is passed apart from the table, which is longer; without it the stale rows would
    // be measured too.
    enregistrer_boites(reg, t, static_cast<int32_t>(c.wh.size()));
    appliquer_configuration(reg, r);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((Ecrits{r.valeur(valeur::kTailleImage), r.valeur(valeur::kPointsMaxi), r.valeur(valeur::kPointsMini),
                      r.valeur(valeur::kRapportMaxi), r.valeur(valeur::kRapportMini)}),
              c.ecrits);
  }
}

TEST(Configuration, RecordedSettingsAreWrittenBack) {
  Reglages_extraction r;
  r.definir(valeur::kFiltreAucun, -1);
  r.definir(valeur::kLargeurFiltre, 9);
  r.definir(valeur::kHauteurFiltre, 3);
  r.definir(valeur::kFormeApres, -1);
  r.definir(valeur::kToleranceOcr, 95);
  r.definir(valeur::kToleranceMaxi, 90);
  r.definir(valeur::kToleranceCouleur, 30);
  r.definir(valeur::kOrthographe, 100);
  r.definir(valeur::kRechercherExistants, 0);
  r.definir_texte_encre(0, "20.5");
  r.definir_texte_encre(1, "30");
  r.definir_texte_encre(2, "140");
  Configuration_auto reg;
  enregistrer_reglages(reg, r);
  // The 9 x 3 set above is not what gets recorded while "Aucun" is the filter.
  EXPECT_EQ(reg.reg_fenetre_h, 6) << "Aucun comes with a 6 x 6 glue window";
  EXPECT_EQ(reg.reg_fenetre_v, 6);
  EXPECT_EQ(reg.reg_rouge, 20) << "20.5 rounds half to even";
  EXPECT_EQ(reg.reg_analyse_forme, 7);

  // Everything changes before "&Quitter" writes the record back.
  Reglages_extraction apres;
  apres.definir(valeur::kFiltreColler, -1);
  apres.definir(valeur::kSansEspaces, 1);
  apres.definir(valeur::kToleranceCouleur, 0);
  appliquer_configuration(reg, apres);
  EXPECT_NE(apres.valeur(valeur::kFiltreAucun), 0);
  EXPECT_EQ(apres.valeur(valeur::kFiltreColler), 0);
  EXPECT_EQ(apres.valeur(valeur::kLargeurFiltre), 6);
  EXPECT_EQ(apres.valeur(valeur::kHauteurFiltre), 6);
  EXPECT_NE(apres.valeur(valeur::kFormeApres), 0);
  EXPECT_EQ(apres.valeur(valeur::kSansEspaces), 0);
  EXPECT_EQ(apres.valeur(valeur::kToleranceOcr), 95);
  EXPECT_EQ(apres.valeur(valeur::kToleranceMaxi), 90);
  EXPECT_EQ(apres.valeur(valeur::kToleranceCouleur), 30);
  EXPECT_EQ(apres.valeur(valeur::kRechercherExistants), 0);
  // The ink comes back as the rounded whole number, not as the "20.5" first typed.
  EXPECT_EQ(apres.texte_encre(0), "20");
  EXPECT_EQ(apres.texte_encre(2), "140");

  // "Sans espaces" ends unticked also with another filter recorded.
  r.definir(valeur::kFiltreColler, -1);
  // Recording again into the same reg must replace the earlier filter and its 6 x 6 window; with
  // this filter the user's own 9 x 3 is kept.
  enregistrer_reglages(reg, r);
  EXPECT_EQ(reg.reg_filtre, 4);
  EXPECT_EQ(reg.reg_fenetre_h, 9);
  EXPECT_EQ(reg.reg_fenetre_v, 3);
  apres.definir(valeur::kSansEspaces, 1);
  appliquer_configuration(reg, apres);
  EXPECT_EQ(apres.valeur(valeur::kSansEspaces), 0);
  EXPECT_EQ(apres.valeur(valeur::kLargeurFiltre), 9);
}

TEST(Configuration, AnEmptyRecordLeavesTheGaugesThatRefuseZero) {
  Reglages_extraction r;
  // Copied before anything is applied, so that the comparisons below are with the loaded values.
  const Options_extraction avant = r.options();
  Configuration_auto vide;
  vide.reg_analyse_forme = 5;
  appliquer_configuration(vide, r);
  EXPECT_EQ(r.valeur(valeur::kTailleImage), avant.taille_image);
  EXPECT_EQ(r.valeur(valeur::kToleranceOcr), avant.tolerance_ocr);
  EXPECT_EQ(r.valeur(valeur::kToleranceMaxi), avant.tolerance_maxi);
  EXPECT_EQ(r.valeur(valeur::kPointsMini), avant.points_mini);
  EXPECT_EQ(r.valeur(valeur::kPointsMaxi), avant.points_maxi);
  EXPECT_EQ(r.valeur(valeur::kRapportMini), avant.rapport_mini);
  EXPECT_EQ(r.valeur(valeur::kRapportMaxi), avant.rapport_maxi);
  EXPECT_EQ(r.valeur(valeur::kLargeurFiltre), avant.largeur_filtre);
  // What takes 0: spelling off, black ink of tolerance 0, no exact search.
  EXPECT_EQ(r.valeur(valeur::kOrthographe), 0);
  EXPECT_EQ(r.valeur(valeur::kToleranceCouleur), 0);
  EXPECT_EQ(r.valeur(valeur::kRechercherExistants), 0);
}

}  // namespace
