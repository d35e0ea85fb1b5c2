// The character and group confusion comparators.
#include <gtest/gtest.h>

#include "correction/spelling/confusions.h"
#include "correction/spelling/confusions_internal.h"
#include "poste_test.h"

namespace {
using test_orthographe::W;

// Calls confusion_car and confusion_groupe on one dictionary character and one place in the text,
// and checks whether they accept, what they add to the cost and where they leave the text
// position. Appel carries the arguments and Issue the outcome; car and groupe turn one into the
// other, and verifier runs a list of cases through either. Some tests give one case for each row
// of a table, others try byte values exhaustively, and one compares confusion_car with
// confusion_car_reference. The text position ends on the last text character consumed, so taking
// one character leaves it alone and taking two moves it by one.
struct Appel {
  std::string mot;
  // Counted from 0: with "ab", position 2 is already past the entry and must be refused.
  int pos_mot;
  std::string reste;
  // Counted from 1, unlike pos_mot: in "x^ab", position 2 is the ^, which sits at index 1 of the
  // string. With "x", position 2 is past the end.
  int pos_texte;
};

struct Issue {
  bool accepte;
  // The points this one call added, not a running total. A refusal must give 0.
  int cout;
  // The position after the call. It must equal the one passed in when the call refuses.
  int pos_texte;
};

Issue car(const Appel& a) {
  // The comparator changes both through references, so it gets local copies and the Appel stays
  // constant. Starting the count at 10 checks that the cost is added to what is there: a
  // comparator that assigned 1 instead of adding it would show up as a cost of -9.
  int pos = a.pos_texte, nb = 10;
  const bool r = confusion_car(a.mot, a.reste, a.pos_mot, pos, nb);
  return {r, nb - 10, pos};
}

// Has the same signature as car, which lets verifier take either one as a function pointer.
Issue groupe(const Appel& a) {
  int pos = a.pos_texte, nb = 10;
  const bool r = confusion_groupe(a.mot, a.reste, a.pos_mot, pos, nb);
  return {r, nb - 10, pos};
}

struct Cas {
  Appel appel;
  Issue attendu;
  const char* pourquoi;
};

// Uses EXPECT rather than ASSERT, so one wrong case doesn't hide those after it. The failure
// message is the text in pourquoi, the only thing that tells the cases of a list apart.
void verifier(Issue (*f)(const Appel&), const std::vector<Cas>& cas) {
  for (const auto& c : cas) {
    const Issue i = f(c.appel);
    EXPECT_EQ(i.accepte, c.attendu.accepte) << c.pourquoi;
    EXPECT_EQ(i.cout, c.attendu.cout) << c.pourquoi;
    EXPECT_EQ(i.pos_texte, c.attendu.pos_texte) << c.pourquoi;
  }
}

// What follows the text character can change the answer. For an "a" in the entry, "^a" moves the
// position from 2 to 3, while "^c" consumes the ^ alone and stays at 2. For an "e", the ; in "a;b"
// costs 1, but the ; in "a;e" is refused because the letter itself comes next.
TEST(ConfusionCar, AcceptsKnownConfusionsAtTheirCost) {
  verifier(car, {
                    {{"a", 0, "x^ab", 2}, {true, 0, 3}, "^ then a for a: both text characters consumed"},
                    {{"a", 0, "x^", 2}, {true, 0, 2}, "a last ^ stands alone for a"},
                    {{"a", 0, "x^c", 2}, {true, 0, 2}, "a ^ not followed by a, likewise"},
                    {{W("à"), 0, "a", 1}, {true, 0, 1}, "accented a in the entry"},
                    {{"a", 0, W("à"), 1}, {true, 0, 1}, "accented a in the text"},
                    {{"!", 0, "x", 1}, {true, 1, 1}, "a dictionary ! against a letter"},
                    {{"!", 0, ".", 1}, {true, 0, 1}, "against a mark, free"},
                    {{"E", 0, "+", 1}, {true, 1, 1}, "a capital E against +"},
                    {{"e", 0, "a;b", 2}, {true, 1, 2}, "a mark for a round letter, the next differing"},
                    {{"e", 0, "a;e", 2}, {false, 0, 2}, "the same mark followed by the letter itself"},
                    {{"e", 0, "a;", 2}, {true, 1, 2}, "the mark as the last character"},
                    {{"u", 0, "n", 1}, {true, 1, 1}, "u read as n"},
                    {{"o", 0, "n", 1}, {true, 0, 1}, "o read as n, free"},
                    {{"r", 0, "L", 1}, {false, 0, 1}, "r against a capital L: the rows compare exactly"},
                    {{"r", 0, "l", 1}, {true, 1, 1}, "r against a small l"},
                    {{"l", 0, "3", 1}, {true, 0, 1}, "3 for l"},
                    {{")", 0, "3", 1}, {true, 0, 1}, "3 for a bracket"},
                    {{"ab", 2, "x", 1}, {false, 0, 1}, "the entry used up"},
                    {{"a", 0, "x", 2}, {false, 0, 2}, "past the end of the text"},
                    {{"x", 0, "y", 1}, {false, 0, 1}, "no row"},
                });
}

// One case for each row of the character confusion table, in its order: the
// dictionary character, the text (T and what follows it), and what the row
// gives. Each case is one that the rows before it let through.
TEST(ConfusionCar, EachRowOfTheTableDecidesItsOwnCase) {
  struct Rangee {
    // Used only in failure messages. The comparator doesn't report which row decided, so a case
    // proves its row only as long as no earlier row takes the same pair; a row added or moved
    // needs its cases checked again.
    int n;
    const char* d;      // UTF-8
    // Row 14 is the only one that needs a second character, the "a" after the ^.
    const char* texte;  // UTF-8, T first
    int cout;
    // Stays at 1 for a row that takes T alone; row 14 gives 2.
    int pos_texte;  // after the call
  };
  // clang-format off
  const Rangee rangees[] = {
      {1, "t", "/", 0, 1},    {2, "\\", "g", 0, 1},   {3, "+", "_", 0, 1},    {4, "e", ";", 1, 1},
      {5, "-", "^", 0, 1},    {6, "E", "+", 1, 1},    {7, "!", "x", 1, 1},    {8, "i", "1", 0, 1},
      {9, "1", "I", 0, 1},    {10, "l", "3", 0, 1},   {11, "3", "l", 0, 1},   {12, "8", "â", 1, 1},
      {13, "^", "a", 0, 1},   {14, "a", "^a", 0, 2},  {15, "ä", "8", 1, 1},   {16, "a", "â", 0, 1},
      {17, "h", "b", 0, 1},   {18, "l", "b", 1, 1},   {19, "u", "b", 2, 1},   {20, "b", "6", 0, 1},
      {21, "b", "]", 1, 1},   {22, "b", "s", 1, 1},   {23, "é", "c", 0, 1},   {24, "o", "c", 1, 1},
      {25, "c", "<", 0, 1},   {26, "c", "t", 1, 1},   {27, "d", "n", 1, 1},   {28, "d", "#", 0, 1},
      {29, "n", "d", 1, 1},   {30, "0", "d", 0, 1},   {31, "G", "e", 1, 1},   {32, "ë", "e", 0, 1},
      {33, "e", "g", 1, 1},   {34, "É", "ê", 0, 1},   {35, "f", "p", 1, 1},   {36, "f", "r", 0, 1},
      {37, "r", "f", 0, 1},   {38, "g", "9", 0, 1},   {39, "s", "g", 0, 1},   {40, "t", "ï", 0, 1},
      {41, "T", "j", 1, 1},   {42, "j", "/", 0, 1},   {43, "i", ".", 1, 1},   {44, "r", "l", 1, 1},
      {45, "l", "r", 1, 1},   {46, "l", "-", 1, 1},   {47, "g", "l", 1, 1},   {48, "_", "m", 1, 1},
      {49, "m", ".", 1, 1},   {50, "h", "n", 1, 1},   {51, "n", "u", 1, 1},   {52, "ò", "#", 0, 1},
      {53, "r", "t", 1, 1},   {54, "p", "r", 1, 1},   {55, "s", "$", 0, 1},   {56, "5", "s", 0, 1},
      {57, "ü", "u", 0, 1},   {58, "u", "ù", 0, 1},   {59, "y", "v", 0, 1},   {60, "v", "r", 0, 1},
      {61, "w", "_", 1, 1},   {62, ".", "w", 1, 1},   {63, "x", "a", 1, 1},   {64, "a", "x", 1, 1},
      {65, "z", "2", 0, 1},   {66, "2", "z", 0, 1},
  };
  // clang-format on
  for (const Rangee& r : rangees) {
    // Position 0 in the entry and 1 in the text both mean the first character. W converts the
    // UTF-8 literals first, so that an accented letter is one character to the comparator.
    const Issue i = car({W(r.d), 0, W(r.texte), 1});
    EXPECT_TRUE(i.accepte) << "row " << r.n;
    EXPECT_EQ(i.cout, r.cout) << "row " << r.n;
    EXPECT_EQ(i.pos_texte, r.pos_texte) << "row " << r.n;
  }
}

// Where a cell lists letters after "exactly", the other case is not in it.
TEST(ConfusionCar, ExactLettersAreNotTakenInTheOtherCase) {
  // The accepted cases stand beside the refused ones to show that only the case of a letter makes
  // the difference: "d" takes "n" at 1 point and refuses "N". The rule holds for either side, as
  // "G" against "d" passes and "g" against "d" doesn't.
  verifier(car, {
                    {{"d", 0, "n", 1}, {true, 1, 1}, "row 27: a text n for a d"},
                    {{"D", 0, "G", 1}, {true, 1, 1}, "row 27: a text capital G for a d of either case"},
                    {{"d", 0, W("à"), 1}, {true, 1, 1}, "row 27: a text à for a d"},
                    {{"d", 0, "N", 1}, {false, 0, 1}, "row 27: not a capital N"},
                    {{"G", 0, "d", 1}, {true, 1, 1}, "row 29: a dictionary capital G for a text d"},
                    {{"g", 0, "d", 1}, {false, 0, 1}, "row 29: not a small g"},
                    {{"L", 0, "b", 1}, {false, 0, 1}, "row 18: only a small l"},
                    {{"T", 0, "/", 1}, {false, 0, 1}, "row 1: only a small t"},
                });
}

// The spelling pass of level 35 through the same comparator: "nire" is "dire".
TEST(ConfusionCar, TheLevel35PassMendsAnNReadForAD) {
  // The n against the d of the entry costs one point by row 27 and the other three letters match.
  // The expected text ends with a space because the replaced word is written with one after it.
  EXPECT_EQ(test_orthographe::corriger(35, "nire", {"dire"}), "dire ");
}

// The cost depends on which side a letter is on: a text b for an e costs 2, a text e for a b costs
// 1. It also depends on which row comes first: a text n is free for "ò", but for "u" an earlier
// row takes it at 1 point. Reordering the rows can change these costs without changing what is
// accepted.
TEST(ConfusionCar, TheOrderOfTheRowsDecidesTheCostWhereTheyOverlap) {
  verifier(car, {
                    {{"e", 0, "b", 1}, {true, 2, 1}, "a text b for e"},
                    {{"u", 0, "b", 1}, {true, 2, 1}, "for u"},
                    {{"s", 0, "b", 1}, {true, 2, 1}, "for s"},
                    {{"b", 0, "e", 1}, {true, 1, 1}, "a dictionary b against e costs less"},
                    {{"b", 0, "u", 1}, {true, 1, 1}, "against u"},
                    {{"f", 0, "t", 1}, {true, 1, 1}, "a dictionary f against t"},
                    {{"t", 0, "f", 1}, {true, 0, 1}, "a text f for t is free"},
                    {{"p", 0, "f", 1}, {true, 0, 1}, "for p"},
                    {{"u", 0, "n", 1}, {true, 1, 1}, "n for u before the round group"},
                    {{"n", 0, "u", 1}, {true, 1, 1}, "and u for n"},
                    {{W("ò"), 0, "n", 1}, {true, 0, 1}, "n in the round group"},
                    {{"g", 0, "n", 1}, {true, 0, 1}, "g in the round group"},
                    {{"0", 0, "n", 1}, {true, 0, 1}, "0 in the round group"},
                });
}

// The loop starts at 1, so the zero byte is outside what this test claims.
TEST(ConfusionCar, ADictionaryExclamationMarkPassesForAnyTextCharacter) {
  for (int t = 1; t < 256; ++t) {
    const std::string texte(1, static_cast<char>(t));
    // These ten marks are free and the other bytes cost one point. The ^ is alone in its text
    // here, so no "a" follows it.
    const bool gratuit = texte.find_first_of("/\\;:!.'`,^") != std::string::npos;
    const Issue i = car({"!", 0, texte, 1});
    EXPECT_TRUE(i.accepte) << t;
    EXPECT_EQ(i.cout, gratuit ? 0 : 1) << t;
  }
}

// Covers 256 x 256 byte pairs with six endings each, 393,216 comparisons. The endings suffice only
// while the rows look no further than the comment below says; a row that tested another following
// character would need an ending of its own.
TEST(ConfusionCar, TheLookedUpRowsAgreeWithTheRowsOneByOne) {
  // The rows look at the character after T only to tell its end, an "a"
  // and the dictionary character itself.
  for (int d = 0; d < 256; ++d) {
    for (int t = 0; t < 256; ++t) {
      // The constructor with a count keeps a zero byte as a string of one character; building it
      // from a C string would give an empty one.
      const std::string mot(1, static_cast<char>(d));
      // The end of the text, "a" in both cases, the dictionary character itself, then two
      // characters for everything else. When mot is "a", "A" or "z" an ending repeats, which does
      // no harm.
      const std::string suivants[] = {"", "a", "A", mot, "z", "\x01"};
      for (const auto& s : suivants) {
        const std::string reste = std::string(1, static_cast<char>(t)) + s;
        // Each comparator gets its own position and cost, since both write to them; sharing them
        // would feed the results of the first call into the second.
        int p1 = 1, n1 = 0, p2 = 1, n2 = 0;
        const bool r1 = confusion_car(mot, reste, 0, p1, n1);
        const bool r2 = confusion_car_reference(mot, reste, 0, p2, n2);
        // ASSERT stops at the first difference, because one wrong row could otherwise fail for
        // thousands of combinations. The bytes are printed as numbers, as many have no readable
        // form.
        ASSERT_EQ(r1, r2) << d << " " << t << " [" << s << "]";
        ASSERT_EQ(n1, n2) << d << " " << t << " [" << s << "]";
        ASSERT_EQ(p1, p2) << d << " " << t << " [" << s << "]";
      }
    }
  }
}

TEST(ConfusionCar, EveryBytePairCostsAtMostTwoOrChangesNothing) {
  for (int d = 0; d < 256; ++d) {
    for (int t = 0; t < 256; ++t) {
      const std::string mot(1, static_cast<char>(d));
      // An "a" is the one follower that can make the position move, so the end of the text and "a"
      // are enough to check both outcomes.
      for (const std::string s : {"", "a"}) {
        const std::string reste = std::string(1, static_cast<char>(t)) + s;
        const Issue i = car({mot, 0, reste, 1});
        if (!i.accepte) {
          // A refusal must leave cost and position untouched, even when a row had begun to match.
          ASSERT_EQ(i.cout, 0);
          ASSERT_EQ(i.pos_texte, 1);
        } else {
          ASSERT_GE(i.cout, 0);
          ASSERT_LE(i.cout, 2);
          // Only "^" then "a" moves on, and only for an "a".
          ASSERT_TRUE(i.pos_texte == 1 || (t == '^' && s == "a")) << d << " " << t;
        }
      }
    }
  }
}

// The pair is the text character at the position and the one after it, so "xr" at position 2 is
// refused for want of a second character. An accepted pair moves the position by one, onto its
// second character. Letter case counts in some rows only: "RN" isn't taken for m, while "IO" is
// taken for b.
TEST(ConfusionGroupe, TakesTwoTextCharactersForOneDictionaryCharacter) {
  verifier(groupe, {
                       {{"m", 0, "rn", 1}, {true, 2, 2}, "rn for m"},
                       {{"m", 0, "RN", 1}, {false, 0, 1}, "the pair is compared exactly"},
                       {{"n", 0, "ri", 1}, {true, 2, 2}, "ri for n"},
                       {{"n", 0, "r!", 1}, {true, 2, 2}, "r! for n"},
                       {{"n", 0, "rn", 1}, {false, 0, 1}, "n is not a thin stroke"},
                       {{W("à"), 0, "'a", 1}, {true, 1, 2}, "an accent read as an apostrophe"},
                       {{"a", 0, "'A", 1}, {false, 0, 1}, "not with a capital A"},
                       {{W("»"), 0, ">>", 1}, {true, 0, 2}, "a closing guillemet"},
                       {{"\"", 0, "''", 1}, {true, 0, 2}, "a double quote mark as two apostrophes"},
                       {{"e", 0, "r-", 1}, {true, 3, 2}, "r- for e"},
                       {{"e", 0, "F_", 1}, {true, 2, 2}, "F_ for e"},
                       {{"b", 0, "IO", 1}, {true, 2, 2}, "lo for b in either case"},
                       {{"q", 0, "oL", 1}, {true, 2, 2}, "ol for q in either case"},
                       {{"s", 0, "-b", 1}, {true, 3, 2}, "-b for s"},
                       {{"i", 0, "!.", 1}, {true, 0, 2}, "two strokes for an i"},
                       {{"m", 0, "xr", 2}, {false, 0, 2}, "not for the last character of the text"},
                       {{"m", 0, "r", 1}, {false, 0, 1}, "nor for a text of one character"},
                       {{"m", 1, "rn", 1}, {false, 0, 1}, "the entry used up"},
                   });
}

// One case for each row of the group confusion table, in its order.
TEST(ConfusionGroupe, EachRowOfTheTableDecidesItsOwnCase) {
  // Has no field for the position, as each accepted pair must end at 2.
  struct Rangee {
    int n;
    const char* d;      // UTF-8
    const char* paire;  // UTF-8
    int cout;
  };
  // clang-format off
  const Rangee rangees[] = {
      {1, "â", "^a", 1}, {2, "é", "r-", 3}, {3, "m", "f0", 2}, {4, "u", "!'", 2},  {5, "s", "b`", 3},   {6, "»", "l[", 0},
      {7, "b", "IO", 2}, {8, "p", "'o", 2}, {9, "q", "OL", 2}, {10, "ë", "F_", 2}, {11, ";", ".,", 0},
  };
  // clang-format on
  for (const Rangee& r : rangees) {
    // The text is the pair and nothing more, which also shows that a pair may end the text.
    const Issue i = groupe({W(r.d), 0, W(r.paire), 1});
    EXPECT_TRUE(i.accepte) << "row " << r.n;
    EXPECT_EQ(i.cout, r.cout) << "row " << r.n;
    EXPECT_EQ(i.pos_texte, 2) << "row " << r.n;
  }
}

// The b alone is accepted for s, so the position stays at 1 and the _ is left for the next
// comparison. A caller that tries the character comparator first therefore never asks the group
// comparator about this pair, whatever that one would charge.
TEST(ConfusionGroupe, ASplitThatTheCharacterComparatorTakesNeverReachesIt) {
  const Issue i = car({"s", 0, "b_", 1});
  EXPECT_TRUE(i.accepte);
  EXPECT_EQ(i.cout, 2) << "b for s, one character";
  EXPECT_EQ(i.pos_texte, 1);
}

// Makes 255 x 65,536 calls, more than sixteen million. That is why the pair is a small local array
// seen through a string_view and the loop calls confusion_groupe directly, without building an
// Appel each time.
TEST(ConfusionGroupe, EveryPairCostsAtMostThreeAndMovesOneOrChangesNothing) {
  for (int d = 1; d < 256; ++d) {
    const std::string mot(1, static_cast<char>(d));
    for (int a = 0; a < 256; ++a) {
      for (int b = 0; b < 256; ++b) {
        // The array has no terminating zero, and either byte may itself be zero, so the view must
        // be given its length of 2.
        const char paire[] = {static_cast<char>(a), static_cast<char>(b)};
        int pos = 1, nb = 0;
        const bool r = confusion_groupe(mot, std::string_view(paire, 2), 0, pos, nb);
        if (!r) {
          // As with single characters, a refused pair must change nothing.
          ASSERT_EQ(nb, 0);
          ASSERT_EQ(pos, 1);
        } else {
          ASSERT_GE(nb, 0);
          ASSERT_LE(nb, 3);
          ASSERT_EQ(pos, 2);
        }
      }
    }
  }
}

}  // namespace
