// The tables of confusions of levels 5 to 25.
#include <gtest/gtest.h>

#include "correction/spelling/confusions_tolerees.h"

namespace {

// Checks the cost tables of levels 5 to 25, the basic one of level 2 and the pair function of
// level 30. A table answers for a dictionary byte and a text byte with a cost, or -1 for a
// refusal; paire_30 also says how far to move on each side. Some tests sweep the byte pairs for
// general rules, namely symmetry, no overlapping rows and a highest cost, and the others give one
// example for each row. This list drives the sweeps for symmetry and overlap, so a level missing
// from it escapes both.
constexpr int kNiveaux[] = {5, 10, 15, 20, 25};

// Pairs that paire_egale takes in either direction are left out, because equality can be one-way:
// at level 2 a gap passes for a space, but a space doesn't pass for a gap. For the rest, a refusal
// counts too: if one direction gives -1, so must the other.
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

// With no overlap, the order of a level's rows can't affect a cost. A new row that shares even one
// pair with another fails here, though both give the same cost.
TEST(ConfusionsTolerees, NoPairMeetsTwoRowsOfALevel) {
  for (int niveau : kNiveaux) {
    for (int d = 1; d < 256; ++d) {
      for (int x = 1; x < 256; ++x) {
        if (paire_egale(d, x)) continue;
        int rangees = 0;
        // The condition is a bool, so each row whose two sets hold the pair adds 1. Both sets must
        // match: the dictionary character in d and the text character in t.
        for (const auto& r : rangees_niveau(niveau)) rangees += r.d.contient(d) && r.t.contient(x);
        ASSERT_LE(rangees, 1) << "level " << niveau << ": " << d << " " << x;
      }
    }
  }
}

// Only the upper bound is checked; a refusal, being -1, passes it. A maximum of 0 for levels 2 and
// 5 means that whatever they accept is free.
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

// The ? has no cost of its own: it depends on the letter it replaces, from 1 for "g" to 5 for "o".
// The remaining checks cover pairs that move one side only and pairs where the case of the letter
// decides.
TEST(ConfusionsTolerees, LevelThirtyReadsAQuestionMarkByTheLetter) {
  struct Cas {
    char d;
    int cout;
  };
  for (const Cas c : {Cas{'g', 1}, Cas{'A', 1}, Cas{'c', 2}, Cas{'x', 2}, Cas{'t', 3}, Cas{'D', 3}, Cas{'j', 4},
                      Cas{'u', 4}, Cas{'i', 5}, Cas{'o', 5}, Cas{'7', 5}, Cas{'\xE9', 5}})
    EXPECT_EQ(paire_30(c.d, '?').cout, c.cout) << c.d;
  // The entry doesn't advance, so the same "a" is compared again with the text character after the
  // gap.
  EXPECT_EQ(paire_30('a', '\xA4').avance_mot, 0) << "a gap of the text stands for nothing";
  // The reverse: the entry moves past its space and the "x" is kept for the entry's next
  // character.
  EXPECT_EQ(paire_30(' ', 'x').avance_texte, 0) << "a space of the entry missing from the text";
  EXPECT_EQ(paire_30('o', 'c').cout, 1) << "c read for o costs a point";
  EXPECT_EQ(paire_30('e', 'c').cout, 0) << "for a small e it is free";
  EXPECT_EQ(paire_30('E', 'c').cout, -1) << "and a capital E is not taken";
}

// One case for each row of the tables of levels 5 to 25, in their order: the
// dictionary character, the text character and the cost the row gives (the
// tables have no overlapping rows). Then pairs that a row's exact characters
// keep out.
TEST(ConfusionsTolerees, EachRowOfEachLevelDecidesItsOwnCase) {
  struct Cas {
    // Row 0 marks a pair that no row takes, with an expected cost of -1. Such pairs guard the
    // exact characters: at level 15 "B" against "e" costs 1, but "b" against "e" is refused.
    int niveau, rangee;
    char d, t;
    int cout;  // -1: refused
  };
  // clang-format off
  const Cas cas[] = {
      {5, 1, 'c', 'e', 0},   {5, 2, 'e', 'c', 0},   {5, 3, 'i', ',', 0},   {5, 4, '\'', 'i', 0},
      {5, 5, 'l', '!', 0},   {5, 6, 't', 'l', 0},   {5, 0, 'i', 'j', -1},

      {10, 1, 'c', 'E', 0},  {10, 2, 'e', 'c', 0},  {10, 3, 'I', '\'', 0}, {10, 4, ',', 'i', 0},
      {10, 5, 'l', 'j', 1},  {10, 6, 'j', ',', 1},  {10, 7, 'l', '(', 0},  {10, 8, ')', 'L', 0},
      {10, 9, 'v', 'u', 0},  {10, 10, 'U', 'v', 0}, {10, 0, 't', 'j', -1},

      {15, 1, 'C', 'e', 0},  {15, 2, 'B', 'e', 1},  {15, 3, 'E', 'c', 0},  {15, 4, 'e', '8', 1},
      {15, 5, 'i', ',', 0},  {15, 6, '\'', 'I', 0}, {15, 7, 't', 'J', 1},  {15, 8, 'j', 'L', 1},
      {15, 9, 'l', 'T', 0},  {15, 10, '!', 'l', 0}, {15, 11, 'n', '0', 1}, {15, 12, 'v', 'u', 0},
      {15, 13, 'u', 'V', 0}, {15, 0, 'b', 'e', -1}, {15, 0, 'T', 'j', -1}, {15, 0, 'N', 'o', -1},

      {20, 1, 'c', 'e', 0},  {20, 2, '8', 'E', 1},  {20, 3, 'e', 'C', 0},  {20, 4, 'E', 'B', 1},
      {20, 5, 'i', 'R', 0},  {20, 6, 'T', 'i', 0},  {20, 7, ',', 'j', 1},  {20, 8, 'J', '\'', 1},
      {20, 9, 'L', '(', 0},  {20, 10, ')', 'l', 0}, {20, 11, 'r', '\'', 0}, {20, 12, 't', 'R', 0},
      {20, 13, 'v', 'u', 0}, {20, 14, 'u', 'v', 0}, {20, 0, 'o', '0', -1},

      {25, 1, 't', 'c', 0},  {25, 2, 'C', 't', 0},  {25, 3, 'c', 'e', 0},  {25, 4, '8', 'e', 1},
      {25, 5, 'e', 'c', 0},  {25, 6, 'e', 'B', 1},  {25, 7, 'f', 'r', 0},  {25, 8, 'L', 'f', 0},
      {25, 9, 'i', 'T', 0},  {25, 10, ',', 'i', 0}, {25, 11, '\'', 'j', 1}, {25, 12, 'j', 't', 1},
      {25, 13, 'l', ')', 0}, {25, 14, '!', 'l', 0}, {25, 15, '0', 'o', 1}, {25, 16, 'r', 'T', 0},
      {25, 17, '\'', 'r', 0}, {25, 18, 'v', 'U', 0}, {25, 19, 'u', 'v', 0}, {25, 0, 'f', 'R', -1},
  };
  // clang-format on
  for (const Cas& c : cas)
    EXPECT_EQ(table_niveau(c.niveau).cout(static_cast<uint8_t>(c.d), static_cast<uint8_t>(c.t)), c.cout)
        << "level " << c.niveau << " row " << c.rangee << ": " << c.d << " " << c.t;
}

// Level 30's rows that look at the pair alone, one case each: the cost and
// how far each side moves.
TEST(ConfusionsTolerees, EachContextFreeRowOfLevel30DecidesItsOwnCase) {
  // The level's rows that depend on neighbouring characters can't be tested here, since paire_30
  // is given the two characters and nothing around them.
  struct Cas {
    int rangee;
    // With uint8_t, 0xA4 can be written in the braces as it is; where char is signed, the value
    // wouldn't fit and the initializer would be rejected.
    uint8_t d, t;
    // The steps to take in the entry and in the text. Row 1 gives 0 and 1, row 2 gives 1 and 0,
    // and the other rows move both sides by one.
    int cout, mot, texte;
  };
  // clang-format off
  const Cas cas[] = {
      {1, 'a', 0xA4, 0, 0, 1}, {2, ' ', 'x', 0, 1, 0}, {3, 'g', '?', 1, 1, 1}, {4, 'Q', '?', 2, 1, 1},
      {5, 'd', '?', 3, 1, 1},  {6, 'v', '?', 4, 1, 1}, {7, 'o', '?', 5, 1, 1}, {8, ',', '-', 0, 1, 1},
      {9, 'L', '|', 0, 1, 1},  {10, '1', '\'', 0, 1, 1}, {11, '8', 'A', 0, 1, 1}, {12, 'a', '8', 0, 1, 1},
      {13, '6', 'B', 0, 1, 1}, {14, 'B', 'H', 0, 1, 1}, {15, 'e', 'C', 0, 1, 1}, {16, 'T', 'c', 1, 1, 1},
      {17, 'C', 'e', 0, 1, 1}, {18, 'c', 'O', 1, 1, 1}, {19, 'B', 'E', 0, 1, 1}, {20, 'E', '8', 0, 1, 1},
      {21, 'F', 'r', 0, 1, 1}, {22, 'r', 'F', 0, 1, 1}, {23, 't', 'I', 0, 1, 1}, {24, '-', 'j', 1, 1, 1},
      {25, 'J', '\'', 0, 1, 1}, {26, 'i', '.', 1, 1, 1}, {27, 'l', ']', 1, 1, 1}, {28, '[', 'L', 1, 1, 1},
      {29, '0', 'n', 0, 1, 1}, {30, 'R', 'f', 1, 1, 1}, {31, 'I', 'r', 1, 1, 1}, {32, 'S', '$', 0, 1, 1},
      {33, '5', 's', 0, 1, 1}, {34, 'v', 'u', 0, 1, 1}, {35, 'u', 'V', 0, 1, 1}, {36, 'Z', '2', 0, 1, 1},
      {37, '2', 'z', 0, 1, 1},
      // Exact characters: a capital E is not the small e of rows 15 and 17.
      {0, 'E', 'c', -1, 1, 1}, {0, 'c', 'E', -1, 1, 1},
  };
  // clang-format on
  for (const Cas& c : cas) {
    const Paire_30 p = paire_30(c.d, c.t);
    EXPECT_EQ(p.cout, c.cout) << "row " << c.rangee;
    // For a refused pair the steps are not checked, so nothing may rely on them.
    if (c.cout >= 0) {
      EXPECT_EQ(p.avance_mot, c.mot) << "row " << c.rangee;
      EXPECT_EQ(p.avance_texte, c.texte) << "row " << c.rangee;
    }
  }
}

}  // namespace
