/*
 * Pins the last table of the English chain, which turns a comma before certain capitals into a
 * full stop, replaces stray marks, takes accents off small vowels and mends two words at the very
 * end of the text. The data test fixes how the rules compare and where they may match; the other
 * runs the table over short texts.
 */
#include "correction/rules_en/regles_ang.h"
#include "correction/rules_fr/cas_regles.h"

namespace {

TEST(ReglesAng5, Donnees) {
  const Table_regles& t = table_regles_ang_5();
  EXPECT_EQ(t.size(), 28u);
  // Exact comparison keeps rules 1 to 10 to capitals and the accent rules to small letters: "yes,
  // but" and "CAFÉ" stay as they are.
  EXPECT_EQ(indices_exacts(t), plage(1, 26));
  EXPECT_TRUE(indices_contexte(t).empty());
  EXPECT_EQ(indices_ancres(t, Ancrage::partout), plage(1, 26));
  EXPECT_TRUE(indices_ancres(t, Ancrage::debut_texte).empty());
  // Rules 27 and 28 are the two that ignore case and the two tied to the end of the text, so a
  // space after "de8" is enough to stop them.
  EXPECT_EQ(indices_ancres(t, Ancrage::fin_texte), plage(27, 28));
  EXPECT_TRUE(doublons(t).empty());
  verifier_octets(t, {
                         {1, ", E", ". E"},
                         {10, ", T", ". T"},
                         {11, "^", "."},
                         {12, "\xA8", ".."},
                         {13, "\xE2", "a"},
                         {19, "\xE8", "e"},
                         {20, "\xEE", "i"},
                         {26, "\xF9", "u"},
                         {27, "de8", "des"},
                         {28, "le8", "les"},
                     });
}

// Each rule mends one place a sweep, so "été" goes to "eté", then "ete", and a third sweep finds
// nothing. The accent rules come before the two end rules: in "x dé8" rule 18 writes "de8" and
// rule 27 makes it "des" in the same sweep, which gives 2 instead of 3.
TEST(ReglesAng5, Corrections) {
  // clang-format off
  verifier_table(table_regles_ang_5(), {
      {"Yes, But", "Yes. But", "a comma before a capital"},
      {"a, E, T", "a. E. T", "two rules in one sweep", 2},
      {"yes, but", "yes, but", "a small letter after the comma"},
      {"Yes, Cut", "Yes, Cut", "C is not one of the ten capitals"},
      {"Yes,  But", "Yes,  But", "two spaces"},
      {"Yes,But", "Yes,But", "no space"},
      {"Yes,¤But", "Yes,¤But", "the mark is no space here"},
      {"été", "ete", "one é a sweep", 3},
      {"naïve", "naive", "the letters after it stay in place"},
      {"Fin^", "Fin.", "a mark at the very end"},
      {"Fin¨", "Fin..", "the diaeresis becomes two full stops"},
      {"Ça", "Ça", "capitals are folded later"},
      {"CAFÉ", "CAFÉ", "capitals are folded later"},
      {"ç", "ç", "ç stays"},
      {"tous de8", "tous des", "des ending the text"},
      {"DE8", "des", "the end is lower-cased before it is compared"},
      {"De8", "des", "the end is lower-cased before it is compared"},
      {"tous de8 ", "tous de8 ", "a gap after it: not the end of the text"},
      {"de8 x", "de8 x", "not at the end"},
      {"e8", "e8", "shorter than the find text"},
      {"de8", "des", "the whole text"},
      {"x dé8", "x des", "rule 18 hands de8 to rule 27 in the same sweep", 2},
      {"Lè8", "les", "rule 19 hands le8 to rule 28 in the same sweep", 2},
      {"où, Que", "ou. Que", "two rules in one sweep", 2},
      {"", "", "empty text: one sweep", 1},
      {"plain text", "plain text", "nothing to mend: one sweep", 1},
  });
  // clang-format on
}

}  // namespace
