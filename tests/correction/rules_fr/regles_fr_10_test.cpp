#include "correction/rules_fr/cas_regles.h"
#include "correction/rules_fr/regles_fr.h"

namespace {

TEST(ReglesFr10, Donnees) {
  const Table_regles& t = table_regles_fr_10();
  EXPECT_EQ(t.size(), 186u);
  EXPECT_TRUE(indices_exacts(t).empty());
  EXPECT_TRUE(indices_contexte(t).empty());
  EXPECT_EQ(indices_ancres(t, Ancrage::partout).size(), t.size());
  // The "il" read as "i'" rules stand twice each, so one sweep mends two occurrences.
  EXPECT_EQ(doublons(t), (std::vector<std::pair<std::size_t, std::size_t>>{{96, 99},
                                                                           {97, 100},
                                                                           {98, 101},
                                                                           {102, 105},
                                                                           {103, 106},
                                                                           {104, 107},
                                                                           {108, 111},
                                                                           {109, 112},
                                                                           {110, 113},
                                                                           {114, 117},
                                                                           {115, 118},
                                                                           {116, 119}}));
  // clang-format off
  verifier_octets(t, {
                         {1, "t^a", "t\xE2"},
                         {10, "a^c", "\xE2" "c"},
                         {22, "qile", "que"},
                         {28, "arest\r", "ar\xA4" "est\r"},
                         {34, "d'unb\r", "d'une\r"},
                         {46, "\xE9'\r", "\xE9,\r"},
                         {55, "\xE8`\r", "\xE8,\r"},
                         {59, "\n'es ", "\nles "},
                         {68, "\nt\xE9i\xE9", "\nt\xE9l\xE9"},
                         {77, "\xE8" "8\xE8", "\xE8s\xE8"},
                         {95, "\niis\r", "\nils\r"},
                         {119, "\ni'\xA4" "b", "\nil\xA4" "b"},
                         {129, "\nd\xA4" "augm", "\nd'augm"},
                         {142, ". l!\xA4", ". Il\xA4"},
                         {150, "\nl!\r", "\nil\r"},
                         {162, ":\xA4l!\r", ":\xA4Il\r"},
                         {176, "ant'es", "anties"},
                         {177, "uranties", "urant\xA4les"},
                         {186, "\nd.un", "\nd'un"},
                     });
  // clang-format on
}

TEST(ReglesFr10, Corrections) {
  // clang-format off
  verifier_table(table_regles_fr_10(), {
      {"QIIE", "que", "any case, written as stored"},
      {"La T^ETE", "La têTE", "the text beside the match keeps its case"},
      {"durant'es", "durant¤les", "rule 176 hands its result to rule 177 in the same sweep", 2},
      {"e8e8e", "esese", "one occurrence a sweep", 3},
      {"uxde uxde", "ux¤de ux¤de", "one occurrence a sweep", 3},
      {" i' dit, i' dort", " il dit, il dort", "the repeated rule mends the second one", 2},
      {"fin.\r\nl! a", "fin.\r\nil a", "at the start of a line"},
      {". l! a", ". Il a", "after a full stop"},
      {", l! a", ", il a", "after a comma"},
      {":¤l!\r\n", ":¤Il\r\n", "after a colon, before a line end"},
      {"l! a", "l! a", "nothing before the first word of the text"},
      {"arest", "arest", "nothing after the last word of the text"},
      {"arest ", "ar¤est ", "split before est"},
      {" unb", " unb", "une at the very end"},
      {" unb ", " une ", "une between gaps"},
      {"D'UNB ", "d'une ", "any case"},
      {"x\r\nd.un", "x\r\nd'un", "d' read with a full stop at a line start"},
      {"café' et", "café, et", "an apostrophe for the comma"},
      {"CAFÉ' et", "CAFé, et", "an accented capital matches its small letter, and is written as stored"},
      {"blé`¤", "blé,¤", "a backtick for the comma"},
      {"café'", "café'", "nothing after the end of the text"},
      {" d augmente", " d'augmente", "the gap becomes the apostrophe"},
      {"¤d¤augm", "¤d'augm", "the mark becomes the apostrophe"},
      {" diaugmente", " d'augmente", "i for the apostrophe"},
      {" dlautre", " d'autre", "l for the apostrophe"},
      {" diau¤", " d'au¤", "d'au as a word"},
      {" diautre", " diautre", "diau needs a gap after it"},
      {" lesmains", " les¤mains", "les run into the next word"},
      {"\niabas", "\nla¤bas", "la run into the next word"},
      {" ies ", " les ", "the word les"},
      {"¤iis\r", "¤ils\r", "the word ils"},
      {"é8è", "ésè", "8 between two accented e"},
      {"¤'es¤", "¤les¤", "an apostrophe for the l of les"},
      {" téiévision", " télévision", "télé"},
      {"Everest ", "Ever¤est ", "the table spoils Everest: erest ending a word is split"},
      {"", "", "an empty text takes one sweep", 1},
      {"rien à faire", "rien à faire", "nothing to mend takes one sweep", 1},
  });
  // clang-format on
}

}  // namespace
