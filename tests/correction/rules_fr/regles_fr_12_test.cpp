#include "correction/rules_fr/cas_regles.h"
#include "correction/rules_fr/regles_fr.h"

namespace {

TEST(ReglesFr12, Donnees) {
  const Table_regles& t = table_regles_fr_12();
  EXPECT_EQ(t.size(), 150u);
  EXPECT_EQ(indices_exacts(t), joindre(plage(84, 121), {131}));
  EXPECT_TRUE(indices_contexte(t).empty());
  EXPECT_EQ(indices_ancres(t, Ancrage::partout), plage(1, 121));
  EXPECT_EQ(indices_ancres(t, Ancrage::debut_texte), plage(122, 131));
  EXPECT_EQ(indices_ancres(t, Ancrage::fin_texte), plage(132, 150));
  EXPECT_EQ(doublons(t), (std::vector<std::pair<std::size_t, std::size_t>>{{3, 37}}));
  // clang-format off
  verifier_octets(t, {
                         {1, "ss1er", "ssier"},
                         {16, "\nd.\xE9" "d", "\nd'\xE9" "d"},
                         {26, "\nl.\xE9" "d", "\nl'\xE9" "d"},
                         {29, "\xA4iieu", "\xA4lieu"},
                         {35, "nnar\r", "nnai\r"},
                         {57, "gontr\xF4", "goniro"},
                         {59, "ontr\xF4m", "onirom"},
                         {65, "s0000", "50000"},
                         {68, "mpr,s", "mpris"},
                         {80, "blB\r", "ble\r"},
                         {91, " l.\xE9" "d", " l'\xE9" "d"},
                         {94, "rationi", "ration!"},
                         {104, "poss,e", "poss\xE9"},
                         {109, "\xE9" "d-it", "\xE9" "dit"},
                         {121, ", T", ". T"},
                         {122, "rnte", "inte"},
                         {128, "lichier", "fichier"},
                         {131, "cn", "en"},
                         {134, "\nia", "\nla"},
                         {140, "le8", "les"},
                         {147, "vbz", "vez"},
                         {150, "blb", "ble"},
                     });
  // clang-format on
}

TEST(ReglesFr12, Ancrages) {
  // clang-format off
  verifier_table(table_regles_fr_12(), {
      {"cncore", "encore", "start of the text"},
      {"Cncore", "Cncore", "the start rule for cn is exact"},
      {"x cncore", "x cncore", "cn elsewhere is not this table's"},
      {"1I a", "Il a", "1I at the start"},
      {"1i a", "Il a", "1i at the start"},
      {"1l a", "Il a", "1l at the start"},
      {"1L a", "Il a", "the start is lower-cased before it is compared"},
      {"Lichier", "fichier", "written as stored, in small letters"},
      {"le Lichier", "le Lichier", "the rule inside the text is exact"},
      {"le lichier", "le fichier", "the rule inside the text"},
      {"Rnter", "inter", "inte at the start"},
      {"D.ÉDITION", "d'édITION", "an accented capital is lower-cased at the start too"},
      {"de ia", "de la", "la ending the text"},
      {"de ia ", "de ia ", "a gap after it: not the end of the text"},
      {"de ia\r\n", "de ia\r\n", "a line end after it: not the end of the text"},
      {"ia", "ia", "too short for the end rule"},
      {"connar", "connai", "a word ending the text"},
      {"connars", "connais", "a word ending the text"},
      {"connar x", "connai x", "the same word before a space"},
      {"tous DE8", "tous des", "the end is lower-cased before it is compared"},
      {"x\r\nie", "x\r\nle", "le after a line start, ending the text"},
      {"une tabIB", "une tabIB", "blB ending the text: lower-cased only"},
      {"une tablB", "une table", "blB ending the text"},
  });
  // clang-format on
}

TEST(ReglesFr12, Corrections) {
  // clang-format off
  verifier_table(table_regles_fr_12(), {
      {"oui, Elle", "oui. Elle", "a comma before one of the ten capitals: the table spoils this sentence"},
      {"oui, elle", "oui, elle", "a small letter after the comma"},
      {"oui, Dieu", "oui, Dieu", "D is not one of the ten capitals"},
      {"oui,  Elle", "oui,  Elle", "two spaces"},
      {"gonlro", "goniro", "rule 55 hands its result to rule 56", 2},
      {"uhi", "ubi", "anywhere"},
      {"UHI", "UHI", "exact"},
      {"L1S", "lis", "any case, written as stored"},
      {"a d.im", "a d'im", "d' read with a full stop after a space"},
      {"a D.im", "a D.im", "exact"},
      {"x\r\nl.or", "x\r\nl'or", "l' read with a full stop at a line start"},
      {"une t-ion", "une tion", "a stray hyphen"},
      {"ss1er", "ssier", "1 for i"},
      {"connaissance s0000", "connaissance 50000", "s for 5"},
      {"8ien", "Bien", "8 for B"},
      {"vous ve2 ", "vous vez ", "2 for z"},
      {"nnto nnto", "nnio nnio", "rule 37 repeats rule 3 and takes the second in the same sweep", 2},
  });
  // clang-format on
}

}  // namespace
