#include "correction/rules_fr/cas_regles.h"
#include "correction/rules_fr/regles_fr.h"

namespace {

TEST(ReglesFr8, Donnees) {
  const Table_regles& t = table_regles_fr_8();
  EXPECT_EQ(t.size(), 166u);
  EXPECT_EQ(indices_exacts(t), joindre(plage(50, 57), plage(153, 164)));
  EXPECT_TRUE(indices_contexte(t).empty());
  EXPECT_EQ(indices_ancres(t, Ancrage::partout).size(), t.size());
  EXPECT_TRUE(doublons(t).empty());
  // clang-format off
  verifier_octets(t, {
                         {3, "\niiii", "\nilli"},
                         {19, "estun", "est\xA4un"},
                         {38, "\n'e\r", "\nle\r"},
                         {57, "SDU", "Sou"},
                         {67, "oii\xE0", "oil\xE0"},
                         {101, "\nqu\xA4i'\r", "\nqu'il\r"},
                         {146, "\nd,\xE8", "\nd'\xE8"},
                         {157, "\xA4" "EAi", "\xA4" "FAI"},
                         {166, "nfm", "nfin"},
                     });
  // clang-format on
}

TEST(ReglesFr8, Corrections) {
  // clang-format off
  verifier_table(table_regles_fr_8(), {
      {" iapiano", " la¤piano", "rule 61 prepares rule 64 in the same sweep", 2},
      {" IIII", " illi", "written as stored"},
      {"CAIE.", "cale.", "written as stored"},
      {"Sdu", "Sau", "exact: the first letter keeps its case"},
      {"SDu", "Sou", "exact"},
      {"sDU", "sou", "exact: the others come out small"},
      {" EAi", " FAI", "a capital A gives FAI"},
      {" EaI", " Fai", "a small a gives Fai"},
      {" eai", " eai", "exact"},
      {"qu il vient", "qu il vient", "the start of the text is no word start"},
      {"x\r\nqu il vient", "x\r\nqu'il vient", "a later line is"},
      {"de8", "de8", "the end of the text is no word end"},
      {"de8 ", "des ", "a space is"},
      {"caie,", "caie,", "no rule for a comma after caie"},
      {" 'a maison", " la maison", "the text after the match stays"},
      {" 'a", " la", "also at the very end"},
      {"une pou'e blanche", "une poule blanche", "oule"},
      {" 'e 'e ", " le le ", "one occurrence per sweep", 3},
  });
  // clang-format on
}

}  // namespace
