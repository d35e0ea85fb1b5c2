#include "correction/rules_fr/cas_regles.h"
#include "correction/rules_fr/regles_fr.h"

namespace {

TEST(ReglesFr5, Donnees) {
  const Table_regles& t = table_regles_fr_5();
  EXPECT_EQ(t.size(), 125u);
  EXPECT_EQ(indices_exacts(t), plage(96, 125));
  EXPECT_TRUE(indices_contexte(t).empty());
  EXPECT_EQ(indices_ancres(t, Ancrage::partout).size(), t.size());
  // One rule three times in a row: up to three occurrences in one sweep.
  EXPECT_EQ(doublons(t), (std::vector<std::pair<std::size_t, std::size_t>>{{1, 2}, {1, 3}}));
  // clang-format off
  verifier_octets(t, {
                         {1, "talia", "talla"},
                         {8, "\nct ", "\net "},
                         {71, "emaxi", "e\xA4maxi"},
                         {80, "\xE9" "ciaie\r", "\xE9" "ciale\r"},
                         {92, "as'\r", "as,\r"},
                         {96, "GAu", "GAU"},
                         {116, "\xA4]'", "\xA4l'"},
                         {125, ",\xA4I", ",\xA4i"},
                     });
  // clang-format on
}

TEST(ReglesFr5, Corrections) {
  // clang-format off
  verifier_table(table_regles_fr_5(), {
      {" CT ", " et ", "written as stored"},
      {"pas' Il vient", "pas, il vient", "the comma, then the small i later in the same sweep", 2},
      {"fin. une", "fin. Une", "a capital after a full stop"},
      {"fin. avec", "fin. avec", "only for i, p, s, o, u and v"},
      {"fin. Une", "fin. Une", "already a capital"},
      {"GAuche", "GAUche", "a small u between capitals"},
      {"Gauche", "Gauche", "exact"},
      {"gauche", "gauche", "exact"},
      {"instaliation instaliation instaliation instaliation",
       "installation installation installation installation", "three in the first sweep, the fourth in the next",
       3},
      {"lemaximumde", "le¤maximum¤de", "missing gaps written as the mark"},
      {"x\r\nioin", "x\r\nloin", "\"l\" read as \"i\" at a line start"},
      {" i0i", " loi", "with the o read as 0"},
      {"ioin du", "ioin du", "the start of the text has no LF"},
      {" ct\r\nx", " ct\r\nx", "the \"et\" rules have no form before CR"},
      {"repiir\r\nsuite", "replir\r\nsuite", "before CR"},
      {"pas'\r", "pas,\r", "a comma before CR"},
      {". ]'eau", ". l'eau", "\"]\" for \"l\" in l' after a space"},
      {"x]'eau", "x]'eau", "needs a space or the mark before it"},
  });
  // clang-format on
}

}  // namespace
