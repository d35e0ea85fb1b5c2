/*
 * Checks caracteres_equivoques, which tells apart characters easily taken for one another, such as
 * O and o or l and i, by comparing a box with its neighbours in reading order. lettre and ligne
 * build the table, the call rewrites its codes in place, and codes reads them back for comparison.
 * One test runs short lines through the neighbour rules; the other follows progress, yields and
 * the early stop. The recording objects are not passed to the call, so they must exist before it
 * runs.
 */
#include "correction/caracteres_equivoques.h"

#include <gtest/gtest.h>

#include "mise_en_texte_cas.h"

namespace {

// A box of height h (bottom - top) and width w (right - left) ending at row
// `bas`, its left edge at x.
Caractere lettre(int x, std::string_view codes, int h, int bas = 100, int w = 2) {
  // Rows grow downwards, so the top is bas - h: a mark of height 3 ending at 103 spans 100 to 103.
  return boite(x, bas - h, x + w, bas, codes);
}

// The boxes left to right, read in that order (rank = index) unless ranks
// are given.
table_car_t ligne(std::vector<Caractere> boites, std::vector<int> rangs = {}) {
  // Widths survive, but positions are packed again with 2 pixels between boxes: widths 2, 2 and 6
  // give 0 to 2, 4 to 6 and 8 to 14. Tops and bottoms stay as given, since the rules compare them.
  int x = 0;
  for (size_t k = 0; k < boites.size(); ++k) {
    // Taken before car_x1 is overwritten, because the new right edge is computed from it.
    const int w = boites[k].car_x2 - boites[k].car_x1;
    boites[k].car_x1 = static_cast<int16_t>(x);
    boites[k].car_x2 = static_cast<int16_t>(x + w);
    // When ranks are given there must be one per box, as rangs[k] is read without a check. Ranks
    // {1, 0} make the second box the first one read.
    boites[k].car_ordre = rangs.empty() ? static_cast<int32_t>(k) : rangs[k];
    x += w + 2;
  }
  return boites;
}

// Goes by row, not by rank, so the expected codes keep the table's order even when the reading
// order differs. A box of code 0 gives an empty string.
std::vector<std::string> codes(const table_car_t& t) {
  std::vector<std::string> v;
  for (const Caractere& c : t) v.push_back(codes_de(c));
  return v;
}

struct Cas_equivoque {
  table_car_t boites;
  std::vector<std::string> attendu;  // codes by row after the step
  const char* pourquoi;
};

// The reasons put the case's own numbers into the comparison. After an a of 10, an r of 14 becomes
// f since 10 is below 0.8 x 14 = 11.2; an r of 12 stays since 10 is not below 9.6. A comma of 3
// ending at 103 gives 2 x 3 = 6, below the x's 10, and 103 + 3 = 106, below its bottom of 110;
// ending at 107 gives exactly 110 and fails. The full stop of 8 by 7 gives 1.5 x 8 = 12 and 1.5 x
// 7 = 10.5.
TEST(CaracteresEquivoques, ReglesDesVoisins) {
  // It has a real size and takes up a rank, but holds no character to compare with.
  const Caractere vide = boite_code(0, 90, 2, 100, 0);  // a mark already joined
  // clang-format off
  const std::vector<Cas_equivoque> cas = {
      {ligne({lettre(0, "h", 14), lettre(0, "O", 10)}), {"h", "o"}, "O after a taller h: 12 < 14 < 16"},
      {ligne({lettre(0, "d", 12), lettre(0, "O", 10)}), {"d", "O"}, "after a d of 12: 12 < 12 fails"},
      {ligne({lettre(0, "O", 10), lettre(0, "d", 14)}), {"o", "d"}, "O before a taller d"},
      {ligne({lettre(0, "O", 10), lettre(0, "A", 14)}), {"O", "A"}, "A is a tall neighbour only after the oval"},
      {ligne({lettre(0, "a", 8), lettre(0, "D", 10)}), {"a", "D"}, "D after an a of 8: 8 < 8 fails"},
      {ligne({lettre(0, "a", 9), lettre(0, "D", 10)}), {"a", "o"}, "D after an a of 9: as tall, so an o"},
      {ligne({lettre(0, "O", 10), lettre(0, "a", 9)}), {"o", "a"}, "O before an a of the same size"},
      {ligne({lettre(0, "h", 14), lettre(0, "Oa", 10)}), {"h", "Oa"}, "a box read as two characters is left alone"},
      {ligne({lettre(0, "a", 10), lettre(0, "r", 14)}), {"a", "f"}, "r after an a: 10 < 11.2, an f"},
      {ligne({lettre(0, "a", 10), lettre(0, "r", 12)}), {"a", "r"}, "r of 12 after an a: 10 < 9.6 fails"},
      {ligne({lettre(0, "a", 8), lettre(0, "r", 10)}), {"a", "r"}, "r of 10 after an a of 8: 8 < 8 fails"},
      {ligne({lettre(0, "i", 10), lettre(0, "|", 14)}), {"i", "l"}, "a tall bar after an i: an l"},
      {ligne({lettre(0, "e", 10), lettre(0, "l", 10)}), {"e", "i"}, "l as tall as the e before it: an i"},
      {ligne({lettre(0, "a", 10), lettre(0, "l", 14)}), {"a", "l"}, "a tall l after an a stays: l is no stem"},
      {ligne({lettre(0, "l", 10), lettre(0, "n", 10)}), {"i", "n"}, "l before an n as tall: an i"},
      {ligne({lettre(0, "I", 10), lettre(0, "h", 14)}), {"i", "h"}, "I before a taller h: an i"},
      {ligne({lettre(0, ",", 3, 103), lettre(0, "x", 10, 110)}), {"'", "x"},
       "comma before an x, high: 6 < 10 and 106 < 110"},
      {ligne({lettre(0, "'", 3, 112), lettre(0, "x", 10, 110)}), {",", "x"}, "apostrophe ending low: 115 < 110 fails"},
      {ligne({lettre(0, "'", 3, 107), lettre(0, "x", 10, 110)}), {",", "x"}, "ending at 107: 110 < 110 fails"},
      {ligne({lettre(0, "'", 3, 112), lettre(0, "p", 10, 110)}), {"'", "p"}, "not before a p"},
      {ligne({lettre(0, "'", 3, 112), boite_code(0, 100, 2, 110, 0)}), {",", ""},
       "a later box with no character is none of the letters that keep it"},
      {ligne({lettre(0, "!", 3, 103), lettre(0, "x", 10, 110)}), {"'", "x"}, "the ! counts as a mark before a box"},
      {ligne({lettre(0, "x", 10, 110), lettre(0, ",", 3, 103)}), {"x", "'"}, "a comma after an x, high"},
      {ligne({lettre(0, "x", 10, 110), lettre(0, "!", 3, 103)}), {"x", "!"}, "but not a ! after a box"},
      {ligne({lettre(0, "n", 10, 100, 8), lettre(0, ".", 8, 100, 7)}), {"n", "o"},
       "a full stop nearly as big as the n before it: 12 > 10 and 10.5 > 8"},
      {ligne({lettre(0, "n", 10, 100, 8), lettre(0, ".", 2, 100, 7)}), {"n", "."}, "a small full stop stays"},
      {ligne({lettre(0, "n", 10, 100, 8), lettre(0, ".x", 8, 100, 7)}), {"n", "ox"},
       "a box read as two characters still takes this rule"},
      {ligne({lettre(0, "O", 10), lettre(0, "h", 14)}, {1, 0}), {"o", "h"}, "the reading order decides, not the rows"},
      {ligne({lettre(0, "a", 10), vide, lettre(0, "l", 10)}), {"a", "", "l"},
       "the box before is a joined mark: the rank is passed"},
      {ligne({vide, lettre(0, "'", 3, 112)}), {"", "'"}, "nor is a mark after a joined mark turned into a comma"},
      {ligne({lettre(0, "a", 10), lettre(0, "o", 10), lettre(0, "l", 10)}), {"a", "o", "i"},
       "past an o, the l is compared with the a"},
      {ligne({lettre(0, "e", 10), lettre(0, "l", 10), lettre(0, "l", 10)}), {"e", "i", "i"},
       "a stroke turned i is passed over for the next one"},
      {ligne({lettre(0, "a", 10), lettre(0, "o", 10), lettre(0, "o", 10), lettre(0, "l", 10)}),
       {"a", "o", "o", "i"},
       "past two o, the l is compared with the a"},
      {ligne({lettre(0, "a", 10), lettre(0, "o", 10), lettre(0, "o", 10), lettre(0, "r", 14)}),
       {"a", "o", "o", "f"},
       "an r three past a smaller a"},
      {ligne({lettre(0, "a", 10), lettre(0, "o", 10), lettre(0, "o", 10), lettre(0, "|", 14)}),
       {"a", "o", "o", "|"},
       "a bar three past an a stays"},
      {ligne({lettre(0, "r", 10), lettre(0, "o", 10), lettre(0, "d", 10)}), {"r", "o", "d"},
       "an r two before a d stays"},
      {ligne({lettre(0, "r", 10), lettre(0, "o", 10), lettre(0, "o", 10), lettre(0, "d", 10)}),
       {"l", "o", "o", "d"},
       "an r three before a d becomes l"},
      {ligne({lettre(0, "a", 10), lettre(0, "k", 10), lettre(0, "l", 10)}), {"a", "k", "l"},
       "a k is not passed over"},
  };
  // clang-format on
  for (const Cas_equivoque& c : cas) {
    Extraction_en_cours run;
    table_car_t t = c.boites;
    EXPECT_TRUE(caracteres_equivoques(t, static_cast<int>(t.size())));
    EXPECT_EQ(codes(t), c.attendu) << c.pourquoi;
  }
}

// The percentage is 100 x rank / n, so five boxes give 0 to 80 in steps of 20. A rank yields
// before it reports: a stop at the second yield leaves only 0 and 20, and the third l stays an l
// because the proportions are not reached.
TEST(CaracteresEquivoques, AvancementEtArret) {
  // The wide l is a t by the proportions of its run.
  const table_car_t page = ligne(
      {lettre(0, "l", 20), lettre(0, "l", 20), lettre(0, "l", 20, 100, 6), lettre(0, "a", 10), lettre(0, "a", 10)});
  struct Cas_arret {
    int n;
    // The yield at which the run is stopped; -1 lets it finish, and the expected return value is
    // derived from that sign.
    long arret_a;
    std::vector<std::string> attendu;
    std::vector<int> pourcentages;
    long cessions;
    const char* pourquoi;
  };
  const std::vector<Cas_arret> cas = {
      {5, -1, {"l", "l", "t", "a", "a"}, {0, 20, 40, 60, 80}, 4, "one yield per rank from 1; then the proportions"},
      {5, 2, {"l", "l", "l", "a", "a"}, {0, 20}, 2, "a stop skips the proportions and keeps the bar"},
      {1, -1, {"l", "l", "l", "a", "a"}, {0}, 0, "one box: no pair, no yield"},
      {0, -1, {"l", "l", "l", "a", "a"}, {0}, 0, "no box"},
  };
  for (const Cas_arret& c : cas) {
    Avancement_enregistre suivi;
    Extraction_en_cours run(c.arret_a);
    table_car_t t = page;
    EXPECT_EQ(caracteres_equivoques(t, c.n), c.arret_a < 0) << c.pourquoi;
    EXPECT_EQ(codes(t), c.attendu) << c.pourquoi;
    EXPECT_EQ(suivi.etapes, std::vector<std::string>{"Caractères équivoques"}) << c.pourquoi;
    EXPECT_EQ(suivi.pourcentages, c.pourcentages) << c.pourquoi;
    EXPECT_EQ(run.cessions, c.cessions) << c.pourquoi;
  }
}

}  // namespace
