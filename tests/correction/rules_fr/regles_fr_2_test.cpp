#include "correction/rules_fr/cas_regles.h"
#include "correction/rules_fr/regles_fr.h"

namespace {

TEST(ReglesFr2, Donnees) {
  const Table_regles& t = table_regles_fr_2();
  EXPECT_EQ(t.size(), 179u);
  EXPECT_EQ(indices_exacts(t),
            (std::vector<std::size_t>{46, 125, 128, 131, 134, 140, 143, 146, 149, 155, 158, 161, 164}));
  EXPECT_TRUE(indices_contexte(t).empty());
  EXPECT_EQ(indices_ancres(t, Ancrage::partout).size(), t.size());
  // Two rules stand twice, so a second occurrence is mended in the same sweep.
  EXPECT_EQ(doublons(t), (std::vector<std::pair<std::size_t, std::size_t>>{{59, 112}, {93, 121}}));
  verifier_octets(t, {
                         {1, "de]\xE0", "del\xE0"},
                         {3, "d\xE9]\xE0", "d\xE9j\xE0"},
                         {32, "cr\xA4", "er\xA4"},
                         {46, "trc", "tre"},
                         {59, "cct", "cet"},
                         {87, "rnp", "mp"},
                         {97, "t'\xA4", "t,\xA4"},
                         {123, " s' ", " si "},
                         {125, "e]lc", "elle"},
                         {169, "oii\xE9", "oll\xE9"},
                         {179, "ol1\xE9", "oll\xE9"},
                     });
}

TEST(ReglesFr2, Corrections) {
  // clang-format off
  verifier_table(table_regles_fr_2(), {
      {"vil]cs", "villes", "\"le\" read as \"]c\""},
      {"tab]cs", "tables", "\"ble\" with \"]\" and \"c\""},
      {"cllc", "elle", "the rule after sees the rule before in the sweep", 2},
      {"crrnp", "ermp", "\"crm\" made by a later rule waits for the next sweep", 3},
      {"ccllc", "celle", "\"cll\" then \"llc\" in one sweep", 2},
      {"cct cct", "cet cet", "the rule that stands twice mends both in one sweep", 2},
      {"dcs dcs", "des des", "one occurrence per sweep", 3},
      {"E]IC", "elle", "case-insensitive, written as stored"},
      {"E]LC", "E]LC", "the bracket followed by \"l\" compares exactly"},
      {"autrc", "autre", "exact \"trc\""},
      {"Autrc", "Autre", "exact \"trc\" after a capital"},
      {"AUTRC", "AUTRC", "exact \"trc\" leaves capitals"},
      {"CILE", "elle", "replacement in small letters whatever the text's case"},
      {"l,avion", "l'avion", "comma for the apostrophe of l'"},
      {"d,un", "d'un", "comma for the apostrophe of d'"},
      {"fait' et", "fait, et", "apostrophe for a comma before a space"},
      {"fait'¤et", "fait,¤et", "apostrophe for a comma before the mark"},
      {"nornbre", "nombre", "\"rn\" for \"m\" shortens the text"},
      {"ernploi", "emploi", "\"rn\" for \"m\" before \"p\""},
      {"dé]à", "déjà", "\"]\" for \"j\""},
      {"de]à", "delà", "\"]\" for \"l\" in delà"},
      {"dé]a", "déla", "\"]\" for \"l\" in déla"},
      {" cnfin", " enfin", "\"cn\" at a word start after a space"},
      {"¤cnfin", "¤enfin", "\"cn\" at a word start after the mark"},
      {"cn", "cn", "nothing before the very start of the text"},
      {"co1lé", "collé", "\"1l\" in ollé"},
      {"co1ié", "collé", "\"1i\" in ollé"},
      {"bcllc", "belle", "\"c\" for both \"e\""},
      {"belie", "belle", "\"li\" for \"ll\""},
      {"facile", "faelle", "the table spoils facile: \"cile\" is read as a misread \"elle\""},
  });
  // clang-format on
}

}  // namespace
