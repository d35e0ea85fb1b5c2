/*
 * Pins the rule table of regles_ang_4, which among other things closes up spaced dots and mends
 * misread forms of il, le, les, et and loi. The data test fixes sizes, comparison modes and sample
 * bytes; the second test runs the table alone over short texts and, for some of them, checks the
 * number of sweeps.
 */
#include "correction/rules_en/regles_ang.h"
#include "correction/rules_fr/cas_regles.h"

namespace {

TEST(ReglesAng4, Donnees) {
  const Table_regles& t = table_regles_ang_4();
  EXPECT_EQ(t.size(), 156u);
  // Twenty exact rules in three groups. joindre appends without sorting, so the ranges must be
  // given in rising order to equal the list that indices_exacts builds.
  EXPECT_EQ(indices_exacts(t), joindre(joindre({91, 92}, plage(97, 105)), plage(148, 156)));
  EXPECT_TRUE(indices_contexte(t).empty());
  EXPECT_EQ(indices_ancres(t, Ancrage::partout).size(), t.size());
  // Unlike the table of step 3, this one repeats no rule.
  EXPECT_TRUE(doublons(t).empty());
  // clang-format off
  verifier_octets(t, {
                         {1, "\xA4.\xA4.\xA4.", "..."},
                         {12, ". . .", "..."},
                         {15, "taiiie\r", "taille\r"},
                         {18, "rsDn", "rson"},
                         {28, "\nl!\r", "\nil\r"},
                         {40, ":\xA4l!\r", ":\xA4Il\r"},
                         {61, "o$s\xE9", "oss\xE9"},
                         {90, "is$a", "issa"},
                         {92, "\xA4" "c!", "\xA4" "cl"},
                         {96, "qu'i]", "qu'il"},
                         {100, "VDT", "VOT"},
                         {104, "pDN", "PON"},
                         {124, "-1es\xA4", "-les\xA4"},
                         {135, "\xA4i0i", "\xA4loi"},
                         {137, "\ni0i", "\nloi"},
                         {147, "\ne1\xA4", "\net\xA4"},
                         {155, "\xA4]'", "\xA4l'"},
                         {156, " ]'", " l'"},
                     });
  // clang-format on
}

// Word limits are spelled out in the find texts, so each pairing of space, mark and line start
// needs a rule of its own: "x¤1e x" is mended, but "un¤1e¤x" is not. For the same reason "a e1 b"
// and the "e1¤" at a line start are mended by two different rules in one sweep, and the count of 2
// includes the closing sweep without change. Case-insensitive rules still write their stored text,
// so "MI$SION" gives "MissiON".
TEST(ReglesAng4, Corrections) {
  // clang-format off
  verifier_table(table_regles_ang_4(), {
      {"a . . . b", "a... b", "the space before the first dot goes too"},
      {"fin¤.¤.¤.", "fin...", "with the marks"},
      {". . . . . .", "......", "rule 12 finds three more dots after what rule 8 wrote", 2},
      {"The end. l!¤was", "The end. Il¤was", "Il after a full stop"},
      {"line\r\nl! said", "line\r\nil said", "il at a line start"},
      {"l! said", "l! said", "nothing before the first word of the text"},
      {"Mi$sion", "Mission", "a double s"},
      {"MI$SION", "MissiON", "any case, written as stored"},
      {"vDt VDT vdt pDN", "vot VOT vdt PON", "the exact rules leave vdt alone"},
      {"x -1es y", "x -les y", "les after a hyphen"},
      {"x¤1e x", "x¤le x", "le after the mark"},
      {"un¤1e¤x", "un¤1e¤x", "no rule takes 1e between two marks"},
      {"fin\r\ni0i ", "fin\r\nloi ", "loi at a line start"},
      {"a e1 b\r\ne1¤c", "a et b\r\net¤c", "two rules in one sweep", 2},
      {"TAIIIE ", "taille ", "written as stored"},
      {"x c!air", "x clair", "c! at a word start"},
      {"x C!AIR", "x C!AIR", "c! compares exactly"},
      {"King to e1 now", "King to et now", "the table spoils the square e1: it is read as the word et"},
      {"", "", "empty text: one sweep", 1},
  });
  // clang-format on
}

}  // namespace
