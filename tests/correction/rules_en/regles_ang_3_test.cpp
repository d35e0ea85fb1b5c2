/*
 * Pins the single rule table of regles_ang_3, first as stored data and then by its effect on short
 * texts. Many of its rules carry the gap beside the word, a space, a mark or a line end, inside
 * the find text itself, which decides where they can match.
 */
#include "correction/rules_en/regles_ang.h"
#include "correction/rules_fr/cas_regles.h"

namespace {

TEST(ReglesAng3, Donnees) {
  const Table_regles& t = table_regles_ang_3();
  EXPECT_EQ(t.size(), 151u);
  // Both ranges include their ends, which makes eight exact rules: 132 to 135 and 148 to 151.
  EXPECT_EQ(indices_exacts(t), joindre(plage(132, 135), plage(148, 151)));
  EXPECT_TRUE(indices_contexte(t).empty());
  EXPECT_EQ(indices_ancres(t, Ancrage::partout).size(), t.size());
  // Rules 50 to 94 are rules 5 to 49 again, so one sweep mends two of each.
  std::vector<std::pair<std::size_t, std::size_t>> repetees;
  // The pairs run from (5, 50) to (49, 94). They are built in rising order because doublons
  // reports them by rising second index and the vectors are compared element by element.
  for (std::size_t i = 5; i <= 49; ++i) repetees.emplace_back(i, i + 45);
  EXPECT_EQ(doublons(t), repetees);
  verifier_octets(t, {
                         {1, "ion$ ", "ions "},
                         {4, "ion$,", "ions,"},
                         {7, "\n!or", "\nl'or"},
                         {49, "\n!es", "\nl'es"},
                         {94, "\n!es", "\nl'es"},
                         {95, " !ir", " l'ir"},
                         {109, "\n!is", "\nl'is"},
                         {113, "que !8 ", "que le "},
                         {116, "que !8\r", "que le\r"},
                         {128, "\niiii", "\nilli"},
                         {131, "de8\r", "des\r"},
                         {135, "SDU", "Sou"},
                         {147, "re2\r", "rez\r"},
                         {151, "CDN", "Con"},
                     });
}

// A find text that starts with a gap cannot match the first word of the text, and one that ends
// with a gap cannot match the last, hence the cases left as they are. Rule order sets the sweep
// count: "qug !8 " is done in one changing sweep because 110 comes before 113, while "qu8 l8 "
// needs two because 122 comes after 111. The final unchanged sweep adds one to each count.
TEST(ReglesAng3, Corrections) {
  // clang-format off
  verifier_table(table_regles_ang_3(), {
      {"la nation$ est", "la nations est", "ions before a space"},
      {"NATION$, ", "NATions, ", "any case, written as stored"},
      {"fin.\r\n!ami de !AN", "fin.\r\nl'ami de l'an", "a line start and a space in one sweep", 2},
      {"!or", "!or", "nothing before the first word of the text"},
      {"x ion$", "x ion$", "nothing after the last word of the text"},
      {"x de2", "x de2", "nothing after the last word of the text"},
      {" !or !or", " l'or l'or", "the repeated rule takes the second", 2},
      {" !is", " l'is", "the vowel i"},
      {"qu8 l8 ", "que le ", "rule 122 makes the text of rule 111 for the next sweep", 3},
      {"qug !8 ", "que le ", "rule 110 hands its result to rule 113", 2},
      {"CDN cdn SDU SDu sdu", "Con cdn Sou Sou sdu", "the exact rules leave a small d alone"},
      {" IIIIcite", " illicite", "iiii at a word start"},
      {"IIIIcite", "IIIIcite", "nothing before the first word of the text"},
      {"vous de2\r\nte2", "vous dez\r\nte2", "before a line end, not at the end of the text"},
      {"n8m8nt", "nement", "neme"},
      {"", "", "empty text: one sweep", 1},
  });
  // clang-format on
}

}  // namespace
