#include "correction/rules_fr/cas_regles.h"
#include "correction/rules_fr/regles_fr.h"

namespace {

TEST(ReglesFr3, Donnees) {
  const Table_regles& t1 = table_regles_fr_3_1();
  const Table_regles& t2 = table_regles_fr_3_2();
  EXPECT_EQ(t1.size(), 83u);
  EXPECT_EQ(t2.size(), 32u);
  EXPECT_EQ(indices_exacts(t1), (std::vector<std::size_t>{12, 60, 61, 79, 80, 81, 82, 83}));
  EXPECT_TRUE(indices_exacts(t2).empty());
  EXPECT_TRUE(indices_contexte(t1).empty());
  EXPECT_TRUE(indices_contexte(t2).empty());
  EXPECT_EQ(indices_ancres(t1, Ancrage::partout).size(), t1.size());
  EXPECT_EQ(indices_ancres(t2, Ancrage::partout).size(), t2.size());
  EXPECT_TRUE(doublons(t1).empty());
  EXPECT_TRUE(doublons(t2).empty());
  // clang-format off
  verifier_octets(t1, {
                          {1, ". 1l", ". Il"},
                          {12, "dI", "d'"},
                          {17, ".\xA4" "1l", ".\xA4Il"},
                          {32, " ]\xE0 ", " l\xE0 "},
                          {57, "'\r\n", ",\r\n"},
                          {58, "l.l.", "!!"},
                          {80, "o/o", "%"},
                          {83, "llt", "lit"},
                      });
  // clang-format on
  verifier_octets(t2, {
                          {1, "1oo ", "100 "},
                          {2, "1oo\xA4", "100\xA4"},
                          {7, "1oo%", "100%"},
                          {8, "0o", "00"},
                          {32, "I7", "17"},
                      });
}

TEST(ReglesFr3, Corrections) {
  // clang-format off
  verifier_etape(regles_fr_3, {
      {"Fin. 1l pleut, lI neige", "Fin. Il pleut, il neige", "\"Il\" after a full stop, \"il\" after a comma"},
      {"Fin.¤1l", "Fin.¤Il", "the mark after the full stop"},
      {"dIun", "d'un", "exact \"dI\""},
      {"DLun", "d'un", "\"dl\" in any case, written as stored"},
      {"dire", "dire", "a small i is no misread apostrophe"},
      {"DIRE", "DIRE", "a capital D before I neither"},
      {"d1re", "dire", "\"1\" for \"i\" after d"},
      {" nlest", " n'est", "n' before a vowel"},
      {"¤nlest", "¤n'est", "n' after the mark"},
      {" nl ", " ni ", "the word ni"},
      {"oui'\r\nnon", "oui,\r\nnon", "an apostrophe that ends a line"},
      {"oui'", "oui'", "an apostrophe at the very end of the text stays"},
      {"o/o", "%", "per cent sign"},
      {"O/O", "O/O", "the per cent rules compare exactly"},
      {"t0ut 2o", "tout 20", "each table mends its own"},
      {"20n", "20n", "the first table writes 2on, the second takes it back"},
      {"igloo ", "ig100 ", "the table spoils igloo: no word boundary before \"loo \""},
      {"i5", "15", "the \"I\" rules ignore case"},
  });
  // clang-format on
  // clang-format off
  verifier_table(table_regles_fr_3_1(), {
      {"n0n0", "nono", "one \"n0\" per sweep", 3},
  });
  // clang-format on
}

}  // namespace
