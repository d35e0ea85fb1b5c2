/*
 * Checks the percentage shown by a progress bar under the roundings entier, plancher and
 * au_plus_proche, then the two functions that update a gauge and tell whether it must be shown
 * again. Both tests run through tables of cases whose last field is printed when one fails.
 */
#include "common/pourcentage.h"

#include <gtest/gtest.h>

namespace {

TEST(Pourcentage, EachRoundingAtTheEdgesAndWhereTheyPart) {
  using enum Arrondi_pourcentage;
  struct Cas {
    int64_t position, total;
    Arrondi_pourcentage arrondi;
    int attendu;
    const char* pourquoi;
  };
  // The order of the arithmetic shows in the results: 29 of 100 is 2900 / 100 = 29 in whole
  // numbers, but 28 when floored from a double. An exact 57.5 would go to the even 58, so the 57
  // for 23 of 40 holds the division before the multiplication. Flooring matters below 0: -1 of 200
  // is -0.5, which gives -1, where truncation would give 0.
  const Cas cas[] = {
      {0, 7, entier, 0, "the start is an empty bar"},
      {7, 7, entier, 100, "the end is a full bar"},
      {2, 3, entier, 66, "200 / 3: the fraction dropped"},
      {29, 100, entier, 29, "whole numbers are exact"},
      {0, 0, entier, 0, "no work: an empty bar, no division by 0"},
      {5, 0, plancher, 0, "no work for the double roundings either"},
      {0, 7, plancher, 0, "the start, in double precision"},
      {7, 7, plancher, 100, "the end, in double precision"},
      {29, 100, plancher, 28, "0.29 x 100 is 28.999... in double precision"},
      {2, 3, plancher, 66, "66.6... rounded down"},
      {-1, 200, plancher, -1, "a position before the start stays below 0, for the caller to drop"},
      {201, 200, plancher, 100, "a position past the end is not held to 100"},
      {0, 7, au_plus_proche, 0, "the start, rounded to the nearest"},
      {7, 7, au_plus_proche, 100, "the end, rounded to the nearest"},
      {2, 3, au_plus_proche, 67, "66.6... rounded up"},
      {1, 8, au_plus_proche, 12, "12.5: a half goes to the even neighbour"},
      {3, 8, au_plus_proche, 38, "37.5: a half goes to the even neighbour"},
      {23, 40, au_plus_proche, 57, "the quotient first: 57.4999... in double precision"},
  };
  for (const Cas& c : cas) EXPECT_EQ(pourcentage(c.position, c.total, c.arrondi), c.attendu) << c.pourquoi;
}

TEST(Pourcentage, TheBarIsToldOnlyWhatChanges) {
  struct Cas {
    bool monte;  // the bar that never goes back
    int jauge, v;
    bool montre;
    int jauge_apres;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {false, 40, 40, false, 40, "the same value is not shown again"},
      {false, 40, 41, true, 41, "a higher value is shown"},
      {false, 40, 39, true, 39, "a lower value is shown too"},
      {true, 40, 40, false, 40, "the same value, on a bar that only climbs"},
      {true, 40, 41, true, 41, "a higher value, on a bar that only climbs"},
      {true, 40, 39, false, 40, "a lower value leaves a bar that only climbs alone"},
  };
  for (const Cas& c : cas) {
    // The call updates the gauge it is given, so each case works on a copy and checks it
    // afterwards.
    int jauge = c.jauge;
    EXPECT_EQ(c.monte ? jauge_monte(jauge, c.v) : jauge_change(jauge, c.v), c.montre) << c.pourquoi;
    EXPECT_EQ(jauge, c.jauge_apres) << c.pourquoi;
  }
}

}  // namespace
