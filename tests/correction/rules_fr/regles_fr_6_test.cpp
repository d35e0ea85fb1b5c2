#include "correction/rules_fr/cas_regles.h"
#include "correction/rules_fr/regles_fr.h"

namespace {

TEST(ReglesFr6, Donnees) {
  const Table_regles& t = table_regles_fr_6();
  EXPECT_EQ(t.size(), 199u);
  EXPECT_TRUE(indices_exacts(t).empty());
  EXPECT_TRUE(indices_contexte(t).empty());
  EXPECT_EQ(indices_ancres(t, Ancrage::partout).size(), t.size());
  // The forty-five "!" rules stand a second time, unchanged and in order.
  std::vector<std::pair<std::size_t, std::size_t>> deux_fois;
  for (std::size_t i = 37; i <= 81; ++i) deux_fois.emplace_back(i, i + 45);
  EXPECT_EQ(doublons(t), deux_fois);
  // clang-format off
  verifier_octets(t, {
                         {1, "\ni,in", "\nl'in"},
                         {24, "\ni' er", "\nl'er"},
                         {29, "iion$ ", "tions "},
                         {38, "\xA4!or", "\xA4l'or"},
                         {141, "\n!is", "\nl'is"},
                         {153, "r\xE9" "cs\xA4", "r\xE9" "es\xA4"},
                         {161, "\xE9iec", "\xE9lec"},
                         {199, "qug", "que"},
                     });
  // clang-format on
}

TEST(ReglesFr6, Corrections) {
  // clang-format off
  verifier_table(table_regles_fr_6(), {
      {"x\r\ni,an", "x\r\nl'an", "l' at a line start"},
      {"x i,an", "x i,an", "not after a space"},
      {"i,an", "i,an", "nor at the very start of the text"},
      {"x\r\ni' er", "x\r\nl'er", "six characters become five"},
      {"¤!es", "¤l'es", "the mark stays"},
      {" !ES", " l'es", "written as stored"},
      {" !on !on !on", " l'on l'on l'on", "rules 40 and 85 in the first sweep, the third next", 3},
      {"oioio", "ololo", "the oio left at the end in the next sweep", 3},
      {"récs,", "rées,", "before a comma"},
      {"técs.", "tées.", "before a full stop"},
      {"récs", "récs", "nothing after it at the end of the text"},
      {"tion$", "tion$", "nothing after it at the end of the text"},
      {" riit", " filt", "riit"},
      {" fiit", " filt", "fiit"},
      {"riit", "riit", "no word start before it"},
  });
  // clang-format on
}

}  // namespace
