/*
 * Pins the two rule tables behind regles_ang_2 and the corrections they make. The first test fixes
 * the stored data: sizes, comparison modes, anchors, repeated rules and sample bytes. The second
 * runs cases through the whole step, where the second table works on what the first one wrote, and
 * then through each table alone, where the number of sweeps can be checked as well.
 */
#include "correction/rules_en/regles_ang.h"
#include "correction/rules_fr/cas_regles.h"

namespace {

// Rule numbers are 1-based, so a rule inserted in the middle of a table shifts the expected
// numbers after it. In the byte samples a literal is split after \xA4 when the next character is a
// hexadecimal digit: without the split, the 1 of "1l" would be read as part of the escape.
TEST(ReglesAng2, Donnees) {
  const Table_regles& t1 = table_regles_ang_2_1();
  const Table_regles& t2 = table_regles_ang_2_2();
  EXPECT_EQ(t1.size(), 135u);
  EXPECT_EQ(t2.size(), 28u);
  // From 47 to 80 each third rule compares exactly; the remaining exact rules stand at 113, 114
  // and 132 to 135.
  EXPECT_EQ(indices_exacts(t1),
            (std::vector<std::size_t>{47, 50, 53, 56, 59, 62, 65, 68, 71, 74, 77, 80, 113, 114, 132, 133, 134, 135}));
  EXPECT_TRUE(indices_exacts(t2).empty());
  EXPECT_TRUE(indices_contexte(t1).empty());
  EXPECT_TRUE(indices_contexte(t2).empty());
  // The helper lists a rule at most once, so equal sizes prove that no rule of the table is tied
  // to the start or end of the text.
  EXPECT_EQ(indices_ancres(t1, Ancrage::partout).size(), t1.size());
  EXPECT_EQ(indices_ancres(t2, Ancrage::partout).size(), t2.size());
  // "t!o" stands twice, so one sweep mends two of them.
  EXPECT_EQ(doublons(t1), (std::vector<std::pair<std::size_t, std::size_t>>{{34, 44}}));
  EXPECT_TRUE(doublons(t2).empty());
  // clang-format off
  verifier_octets(t1, {
                          {1, "de]\xE0", "dela"},
                          {3, "d\xE9]\xE0", "deja"},
                          {29, "cr\xA4", "er\xA4"},
                          {44, "t!o", "tio"},
                          {47, "e]lc", "elle"},
                          {83, "e1le", "elle"},
                          {94, ".\xA4" "1l", ".\xA4Il"},
                          {111, "\xA4]c\xA4", "\xA4le\xA4"},
                          {112, "n!8r", "nier"},
                          {114, "][", "ll"},
                          {131, "0e", "oe"},
                          {135, "o/0", "%"},
                      });
  // clang-format on
  verifier_octets(t2, {
                          {1, "2I", "21"},
                          {12, "I7", "17"},
                          {14, "1oo\xA4", "100\xA4"},
                          {16, "0o", "00"},
                          {28, "o7", "07"},
                      });
}

// A sweep tries the rules in table order, each mending one place, and the count includes the last
// sweep, which changes nothing. So "2oo" takes three: "20o", then "200", then no change. "t!ot!o"
// takes two, because the rule stands twice and both copies act in the first sweep. The order of
// the tables shows in "a12": the first writes "ai2" and the second turns "i2" back into "12".
TEST(ReglesAng2, Corrections) {
  // clang-format off
  verifier_etape(regles_ang_2, {
      {"BLC", "ble", "any case, written as stored"},
      {"CLL", "ell", "any case, written as stored"},
      {"Bc]ie", "Belle", "the text beside the match keeps its case"},
      {"DE]A", "dela", "written without accents"},
      {"dé]à", "deja", "the j of deja"},
      {"DÉ]À", "deja", "accented capitals match their small letters"},
      {"e]lc", "elle", "the bracket followed by l"},
      {"E]LC", "E]LC", "the bracket followed by l compares exactly"},
      {"E]IC", "elle", "the bracket followed by i compares in any case"},
      {"5o o/o", "50 %", "the first table writes the per cent sign, the second the zero"},
      {"a12", "a12", "the first table writes ai2, the second takes the i for a one"},
      {"2i", "21", "any case in the second table"},
      {". 1L", ". Il", "Il after a full stop"},
      {", lI", ", il", "il after a comma"},
      {"x ]c y", "x le y", "the word le"},
      {"o/o", "%", "per cent sign"},
      {"O/O", "O/O", "the per cent rules compare exactly"},
      {"R1", "R1", "r1 compares exactly"},
      {"r1", "ri", "r1"},
      {"Route A1", "Route ai", "the table spoils A1: a1 is read as ai"},
      {"H2O and CO2", "H20 and C02", "the table spoils formulas: a letter o beside a digit is read as 0"},
  });
  // clang-format on
  // clang-format off
  verifier_table(table_regles_ang_2_1(), {
      {"t0 the r0ad", "to the road", "two rules in one sweep", 2},
      {"v8r8s", "veres", "rule 30 hands ver to rule 39 in the same sweep", 2},
      {"t!ot!o", "tiotio", "the repeated rule takes the second", 2},
      {"", "", "empty text: one sweep", 1},
  });
  // clang-format on
  // clang-format off
  verifier_table(table_regles_ang_2_2(), {
      {"2oo", "200", "20o in the first sweep, 200 in the second", 3},
      {"", "", "empty text: one sweep", 1},
  });
  // clang-format on
}

}  // namespace
