#include "correction/rules_fr/cas_regles.h"
#include "correction/rules_fr/regles_fr.h"

namespace {

TEST(ReglesFr9, Donnees) {
  const Table_regles& t = table_regles_fr_9();
  EXPECT_EQ(t.size(), 152u);
  EXPECT_EQ(indices_exacts(t), plage(17, 24));
  EXPECT_TRUE(indices_contexte(t).empty());
  EXPECT_EQ(indices_ancres(t, Ancrage::partout).size(), t.size());
  EXPECT_TRUE(doublons(t).empty());
  verifier_octets(t, {
                         {4, "nanl\r", "nant\r"},
                         {24, "CDN", "Con"},
                         {25, " diam\xE9l", " d'am\xE9l"},
                         {37, "\xE9iior", "\xE9lior"},
                         {49, "\niesm", "\nles\xA4m"},
                         {74, "\xA4.\xA4.\xA4.", "..."},
                         {85, ". . .", "..."},
                         {94, "taiiiev", "tailleu"},
                         {149, " app'l", " appli"},
                         {152, "rsDn", "rson"},
                     });
}

TEST(ReglesFr9, Corrections) {
  // clang-format off
  verifier_table(table_regles_fr_9(), {
      {" diaméiioration", " d'amélioration", "rule 28 then rule 37 in the same sweep", 2},
      {"rapidemenl. rapidemenl", "rapidement. rapidemenl", "nothing after the last word"},
      {"diamélioration", "diamélioration", "nothing before the first word"},
      {"détaiiie ", "détaille ", "inside a longer word"},
      {"RAPIDEMENL ", "RAPIDEment ", "written as stored"},
      {"le persDnnel", "le personnel", "rsDn"},
      {"le persdnnel", "le personnel", "rsDn in any case"},
      {"PERSDNNE", "PErsonNE", "written as stored"},
      {"Cdnal", "Canal", "exact: the c keeps its case"},
      {"cdN", "can", "exact: a capital N becomes small"},
      {"CDNTRE", "ConTRE", "exact"},
      {"fin . . . suite", "fin... suite", "the space before the first dot goes too"},
      {"fin. . .", "fin...", "five characters"},
      {"fin¤.¤. .", "fin...", "with the mark"},
      {"les resmains", "les tes¤mains", "a lost gap after tes"},
      {" quisait", " qui¤sait", "a lost gap after qui"},
      {"a¤iiexemple", "a¤l'exemple", "l' read as ii"},
      {"un tailievr", "un tailleur", "a v after taille is read as u"},
      {"x taliie\r\n", "x taille\r\n", "before a line end"},
  });
  // clang-format on
}

}  // namespace
