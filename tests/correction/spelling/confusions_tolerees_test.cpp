// The tables of confusions of levels 5 to 25.
#include <gtest/gtest.h>

#include "correction/spelling/confusions_tolerees.h"

namespace {

constexpr int kNiveaux[] = {5, 10, 15, 20, 25};

TEST(ConfusionsTolerees, EachLevelAdmitsTheSamePairsBothWaysAtTheSameCost) {
  for (int niveau : kNiveaux) {
    const Table_confusions& t = table_niveau(niveau);
    for (int d = 0; d < 256; ++d)
      for (int x = 0; x < 256; ++x)
        if (!paire_egale(d, x) && !paire_egale(x, d)) {
          ASSERT_EQ(t.cout(d, x), t.cout(x, d)) << "level " << niveau << ": " << d << " " << x;
        }
  }
}

TEST(ConfusionsTolerees, NoPairMeetsTwoRowsOfALevel) {
  for (int niveau : kNiveaux) {
    for (int d = 1; d < 256; ++d) {
      for (int x = 1; x < 256; ++x) {
        if (paire_egale(d, x)) continue;
        int rangees = 0;
        for (const auto& r : rangees_niveau(niveau)) rangees += r.d.contient(d) && r.t.contient(x);
        ASSERT_LE(rangees, 1) << "level " << niveau << ": " << d << " " << x;
      }
    }
  }
}

TEST(ConfusionsTolerees, CostsStayWithinEachLevelsRange) {
  struct Cas {
    int niveau, cout_maximal;
  };
  for (const Cas c : {Cas{2, 0}, Cas{5, 0}, Cas{10, 1}, Cas{15, 1}, Cas{20, 1}, Cas{25, 1}}) {
    const Table_confusions& t = table_niveau(c.niveau);
    for (int d = 0; d < 256; ++d)
      for (int x = 0; x < 256; ++x) ASSERT_LE(t.cout(d, x), c.cout_maximal) << c.niveau;
  }
  EXPECT_EQ(table_niveau(2).cout('a', 'A'), 0) << "letters alike in capitals";
  EXPECT_EQ(table_niveau(2).cout(' ', '\xA4'), 0) << "a gap for a space";
  EXPECT_EQ(table_niveau(2).cout('\xA4', ' '), -1) << "but not a space for a gap";
  EXPECT_EQ(table_niveau(2).cout(static_cast<uint8_t>('\xE9'), 'e'), -1) << "accents count";
}

TEST(ConfusionsTolerees, LevelThirtyReadsAQuestionMarkByTheLetter) {
  struct Cas {
    char d;
    int cout;
  };
  for (const Cas c : {Cas{'g', 1}, Cas{'A', 1}, Cas{'c', 2}, Cas{'x', 2}, Cas{'t', 3}, Cas{'D', 3}, Cas{'j', 4},
                      Cas{'u', 4}, Cas{'i', 5}, Cas{'o', 5}, Cas{'7', 5}, Cas{'\xE9', 5}})
    EXPECT_EQ(paire_30(c.d, '?').cout, c.cout) << c.d;
  EXPECT_EQ(paire_30('a', '\xA4').avance_mot, 0) << "a gap of the text stands for nothing";
  EXPECT_EQ(paire_30(' ', 'x').avance_texte, 0) << "a space of the entry missing from the text";
  EXPECT_EQ(paire_30('o', 'c').cout, 1) << "c read for o costs a point";
  EXPECT_EQ(paire_30('e', 'c').cout, 0) << "for a small e it is free";
  EXPECT_EQ(paire_30('E', 'c').cout, -1) << "and a capital E is not taken";
}

}  // namespace
