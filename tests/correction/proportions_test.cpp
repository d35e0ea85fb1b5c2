/*
 * Checks how a row table is cut into runs of boxes, how each run's thin strokes are measured, and
 * how boxes too stout for their run are relabelled t or r. Small tables with known widths and
 * heights go through mesurer_serie and debuts_series alone, then through equivoques_par_ligne,
 * which changes the codes in place. The proportion compared is height over width, so a stouter
 * stroke has a smaller value. Expected figures are worked out by hand from the box sizes, and the
 * text of each case gives the comparison that decides it.
 */
#include "correction/proportions.h"

#include <gtest/gtest.h>

#include "mise_en_texte_cas.h"

namespace {

// Boxes of height h and width w (bottom - top, right - left), side by side
// from x = 0 in row order: one run.
struct Trait {
  const char* codes;
  int w, h;
};

// All boxes share the bottom row 100, and the top is derived from the height. The step of w + 2
// keeps x1 strictly rising even for a box of zero width, so the table cannot split into several
// runs by accident.
table_car_t serie(const std::vector<Trait>& traits, int x = 0) {
  table_car_t t;
  for (const Trait& tr : traits) {
    t.push_back(boite(x, 100 - tr.h, x + tr.w, 100, tr.codes));
    x += tr.w + 2;
  }
  return t;
}

// Reads the labels back in row order, so one comparison covers the boxes that must change and
// those that must stay.
std::vector<std::string> codes(const table_car_t& t) {
  std::vector<std::string> v;
  for (const Caractere& c : t) v.push_back(codes_de(c));
  return v;
}

// Two narrow l, two narrow i, a wide l, a wide I and a c.
const std::vector<Trait> kExemple = {{"l", 2, 20}, {"l", 2, 20}, {"i", 2, 14}, {"i", 2, 14},
                                     {"l", 4, 20}, {"I", 4, 14}, {"c", 8, 20}};

TEST(Proportions, MesuresDUneSerie) {
  struct Cas_mesure {
    std::vector<Trait> traits;
    Mesures_serie attendu;
    const char* pourquoi;
  };
  // clang-format off
  const std::vector<Cas_mesure> cas = {
      {kExemple, {6, 16.0f / 6, 3, 20, 3, 14, 7.5f, 5.25f}, "the thin group: l, i and I; the c is not measured"},
      {{{"l", 2, 20}, {"t", 8, 20}}, {2, 5, 1, 20, 0, 0, 4, 0}, "a t counts in the width only"},
      {{{"l", 2, 20}, {"lx", 9, 30}, {"ix", 9, 10}}, {1, 2, 1, 20, 0, 0, 10, 0}, "boxes of two characters are not measured"},
      {{{"c", 8, 20}, {"a", 8, 10}}, {}, "no thin stroke: nothing measured"},
      {{{"l", 0, 20}, {"i", 0, 14}}, {2, 0, 1, 20, 1, 14, 0, 0}, "strokes of zero width: no proportion"},
  };
  // clang-format on
  for (const Cas_mesure& c : cas) {
    const table_car_t t = serie(c.traits);
    // The bounds are a first row and an end row one past the last, so 0 and the table size cover
    // the whole series.
    const Mesures_serie m = mesurer_serie(t, 0, static_cast<int>(t.size()));
    EXPECT_EQ(m.n_fins, c.attendu.n_fins) << c.pourquoi;
    // Means and proportions are quotients stored as float, so they are compared with a rounding
    // tolerance, while the counts must match exactly.
    EXPECT_FLOAT_EQ(m.l_fins, c.attendu.l_fins) << c.pourquoi;
    EXPECT_EQ(m.n_l, c.attendu.n_l) << c.pourquoi;
    EXPECT_FLOAT_EQ(m.h_l, c.attendu.h_l) << c.pourquoi;
    EXPECT_EQ(m.n_i, c.attendu.n_i) << c.pourquoi;
    EXPECT_FLOAT_EQ(m.h_i, c.attendu.h_i) << c.pourquoi;
    EXPECT_FLOAT_EQ(m.p_l, c.attendu.p_l) << c.pourquoi;
    EXPECT_FLOAT_EQ(m.p_i, c.attendu.p_i) << c.pourquoi;
  }
}

// Only x1 decides a cut. In 0, 5, 3, 9, 1 the values 3 and 1 are smaller than the ones before
// them, so runs start at rows 0, 2 and 4; an equal x1 does not cut.
TEST(Proportions, DecoupageEnSeries) {
  struct Cas_series {
    std::vector<int> x1;
    std::vector<int> debuts;
    const char* pourquoi;
  };
  const std::vector<Cas_series> cas = {
      {{0, 5, 5, 9}, {0}, "x1 rising or equal: one run"},
      {{0, 5, 3, 9, 1}, {0, 2, 4}, "a run ends before each step back to the left"},
      {{7}, {0}, "one box, one run"},
      {{}, {}, "no box, no run"},
  };
  for (const Cas_series& c : cas) {
    table_car_t t;
    for (int x : c.x1) t.push_back(boite(x, 0, x + 2, 10, "l"));
    EXPECT_EQ(debuts_series(t, static_cast<int>(t.size())), c.debuts) << c.pourquoi;
  }
}

// Each table isolates one condition of the relabelling: the proportion, the height window, the
// kind of character, or a missing or zero measure.
TEST(Proportions, TraitsTropEpais) {
  struct Cas_reetiquetage {
    table_car_t boites;
    std::vector<std::string> attendu;
    const char* pourquoi;
  };
  // The measures must not be pooled. The first run has a mean width of 3, so its wide l has 5 <
  // 0.9 x 6.67 and becomes a t; the second has a mean width of 4, and 5 is not below 0.9 x 5. Over
  // all four boxes the mean would be 3.5, and 5 < 5.14 would turn the second run's l into t as
  // well.
  table_car_t deux_series = serie({{"l", 2, 20}, {"l", 4, 20}});
  const table_car_t seconde = serie({{"l", 4, 20}, {"l", 4, 20}});  // starts left again
  deux_series.insert(deux_series.end(), seconde.begin(), seconde.end());
  // The box being judged counts in its run's means when it is a thin stroke. With four l of height
  // 20 and one of 23, the mean height is 103 / 5 = 20.6, not 20, and the limits quoted in the
  // cases follow from that.
  const std::vector<Cas_reetiquetage> cas = {
      {serie(kExemple),
       {"l", "l", "i", "i", "t", "r", "t"},
       "the wide l: 5 < 6.75 and 20 within [18, 22], a t; the wide I: 3.5 < 4.725 and 14 within [12.6, 15.4], an r; "
       "the c: 2.5 < 7.5, a t"},
      {serie({{"l", 2, 20}, {"i", 2, 20}, {"l", 6, 20}}),
       {"l", "i", "r"},
       "as tall as an l and as an i: passes both tests and ends as r"},
      {serie({{"l", 2, 20}, {"!", 4, 20}, {"|", 4, 20}, {"t", 4, 20}}),
       {"l", "t", "t", "t"},
       "! and | are strokes too; a t is never relabelled"},
      {serie({{"l", 2, 20}, {"l", 2, 20}, {"l", 2, 20}, {"l", 2, 20}, {"l", 6, 23}}),
       {"l", "l", "l", "l", "l"},
       "too tall for the run's l: 0.9 x 23 = 20.7 > 20.6"},
      {serie({{"l", 2, 20}, {"l", 2, 20}, {"l", 2, 20}, {"l", 2, 20}, {"l", 6, 22}}),
       {"l", "l", "l", "l", "t"},
       "0.9 x 22 = 19.8 <= 20.4"},
      {serie({{"l", 2, 23}, {"l", 2, 23}, {"l", 6, 20}}),
       {"l", "l", "t"},
       "1.1 x 20 = 22, the mean height itself: both ends of the window count"},
      {serie({{"l", 2, 20}, {"l", 2, 20}, {"l", 2, 20}, {"l", 2, 20}, {"l", 6, 18}}),
       {"l", "l", "l", "l", "t"},
       "1.1 x 18 = 19.8 >= 19.6"},
      {serie({{"l", 2, 20}, {"l", 2, 20}, {"l", 2, 20}, {"l", 2, 20}, {"l", 6, 17}}),
       {"l", "l", "l", "l", "l"},
       "too short: 1.1 x 17 = 18.7 < 19.4"},
      {serie({{"l", 2, 20}, {"lx", 4, 20}}), {"l", "tx"}, "a box of two characters is relabelled, not measured"},
      {serie({{"l", 4, 20}}), {"l"}, "a lone l is its own run's typical l"},
      {serie({{"c", 2, 20}, {"C", 8, 20}, {"i", 2, 8}}), {"c", "C", "i"}, "no l: no c is relabelled"},
      {serie({{"i", 2, 14}, {"|", 4, 14}, {"c", 4, 14}}), {"i", "r", "c"}, "with i but no l: strokes to r only"},
      {serie({{"c", 8, 20}, {"a", 8, 10}}), {"c", "a"}, "no thin stroke: the run is left alone"},
      {serie({{"l", 2, 20}, {"c", 2, 20}, {"C", 8, 20}}), {"l", "c", "t"}, "a c as thin as the l stays"},
      {serie({{"l", 2, 20}, {"c", 2, 19}}), {"l", "t"}, "a c a little stouter than the l: 9.5 < 10, no margin"},
      {deux_series, {"l", "t", "l", "l"}, "each run has its own measures"},
      {serie({{"l", 2, 20}, {"l", 0, 20}, {"l", 4, 0}, {"c", 0, 20}}),
       {"l", "l", "l", "c"},
       "boxes of zero width or height have no proportion and stay"},
      {serie({{"l", 0, 20}, {"i", 0, 14}, {"c", 8, 20}}),
       {"l", "i", "c"},
       "a thin group of zero width has no proportions: the run stays"},
  };
  for (const Cas_reetiquetage& c : cas) {
    // The relabelling writes into the table, so it works on a copy of the constant case.
    table_car_t t = c.boites;
    equivoques_par_ligne(t, static_cast<int>(t.size()));
    EXPECT_EQ(codes(t), c.attendu) << c.pourquoi;
  }
}

// A count that is negative or zero treats no row, and one beyond the table is cut down to its
// size. With 2, only the first two rows are looked at and the wide l in row 4 keeps its label;
// with 99, all seven rows are treated and it becomes a t.
TEST(Proportions, CompteHorsDeLaTable) {
  for (int n : {-1, 0, 2, 99}) {
    table_car_t t = serie(kExemple);
    equivoques_par_ligne(t, n);
    const bool tout = n >= static_cast<int>(t.size());
    EXPECT_EQ(codes_de(t[4]), tout ? "t" : "l") << n;
  }
}

}  // namespace
