#include "correction/rules_fr/cas_regles.h"
#include "correction/rules_fr/regles_fr.h"

namespace {

TEST(ReglesFr7, Donnees) {
  const Table_regles& t = table_regles_fr_7();
  EXPECT_EQ(t.size(), 125u);
  EXPECT_TRUE(indices_exacts(t).empty());
  EXPECT_TRUE(indices_contexte(t).empty());
  EXPECT_EQ(indices_ancres(t, Ancrage::partout).size(), t.size());
  EXPECT_TRUE(doublons(t).empty());
  verifier_octets(t, {
                         {4, "que l8\r", "que le\r"},
                         {10, "p.\xA4rt", "port"},
                         {16, "c'\xA4le\xA4", "c, le\xA4"},
                         {35, "\xA4iivous\r", "\xA4il\xA4vous\r"},
                         {46, "\nie\r", "\nle\r"},
                         {77, "\nei\xA4ie ", "\nelle "},
                         {117, " unpi", " un\xA4pi"},
                         {125, "\niui", "\nlui"},
                     });
}

TEST(ReglesFr7, Corrections) {
  // clang-format off
  verifier_table(table_regles_fr_7(), {
      {" IE ", " le ", "written as stored"},
      {" unpiace", " un¤place", "the gap first, then the earlier rule in the next sweep", 3},
      {"qu8 l8 chat", "que le chat", "\"qu8\" first, \"que l8 \" in the next sweep", 3},
      {"gouvern8m8nt", "gouvernement", "neme"},
      {"c'¤le¤chat", "c, le¤chat", "the mark after the comma becomes a space"},
      {"c'¤le chat", "c,¤le chat", "the mark stays"},
      {"x\r\nie\r\ny", "x\r\nle\r\ny", "a line that holds only the word"},
      {"ia maison", "ia maison", "the first word has no LF before it"},
      {"va ia", "va ia", "the last word has no CR after it"},
      {" ei¤ie vient", " elle vient", "\"¤ie \" then \" ei¤le \" in one sweep", 2},
      {"p.¤rte", "porte", "a stray full stop and mark"},
      {"aussl", "aussi", "ssl"},
      {"couvercie", "couvercle", "not taken back by the other rule"},
      {"remercle", "remercie", "not taken back by the other rule"},
  });
  // clang-format on
}

}  // namespace
