#include "correction/rules_fr/cas_regles.h"
#include "correction/rules_fr/regles_fr.h"

namespace {

TEST(ReglesFr4, Donnees) {
  const Table_regles& t = table_regles_fr_4();
  EXPECT_EQ(t.size(), 211u);
  EXPECT_EQ(indices_exacts(t), joindre(joindre(plage(9, 13), plage(21, 29)), plage(36, 55)));
  EXPECT_EQ(indices_contexte(t), plage(56, 70));
  for (std::size_t i : plage(56, 70)) EXPECT_EQ(t[i - 1].longueur_remplacee, 3u) << "rule " << i;
  EXPECT_EQ(indices_ancres(t, Ancrage::partout).size(), t.size());
  EXPECT_TRUE(doublons(t).empty());
  // clang-format off
  verifier_octets(t, {
                         {1, "'l", "Il"},
                         {10, "mpn", "mpri"},
                         {14, "dc\r", "de\r"},
                         {28, "pDN", "PON"},
                         {34, "f1\xE9", "fi\xE9"},
                         {43, "eHi", "CHI"},
                         {56, " slai", " s'"},
                         {61, "\xA4slai", "\xA4s'"},
                         {66, "\nslai", "\ns'"},
                         {119, "\xE0 i,in", "\xE0 l'in"},
                         {164, "a i' in", "a l'in"},
                         {211, "\xE0\xA4i'\xA4" "em", "\xE0\xA4l'em"},
                     });
  // clang-format on
}

TEST(ReglesFr4, Corrections) {
  // clang-format off
  verifier_table(table_regles_fr_4(), {
      {" slaime", " s'aime", "the two letters after \"sl\" are context"},
      {"¤slamuse", "¤s'amuse", "after the mark"},
      {"x\r\nsladresse", "x\r\ns'adresse", "after a line feed, kept"},
      {" SLAP", " s'AP", "the context keeps its case"},
      {" slalom", " slalom", "\"sla\" before l is no elision"},
      {"vDT", "voT", "the o small beside a small v"},
      {"VDT", "VOT", "capital between capitals"},
      {"pDN", "PON", "the one rule that makes its first letter capital"},
      {"vdt", "vdt", "the D rules compare exactly"},
      {"VdT", "VdT", "the D rules compare exactly"},
      {"eHa", "CHa", "a small a after a capital H stays small"},
      {"eHi", "CHI", "a small i after a capital H becomes capital"},
      {"ehA", "cha", "after a small h all small"},
      {"'ls", "Ils", "rule 1 writes a capital I"},
      {"'mage", "image", "the others a small i"},
      {"fais-1e vite et pars", "fais-le vite et pars", "after a hyphen"},
      {"spécia'e", "spéciale", "exact \"ia'\""},
      {"ia'm", "iaim", "\"'m\" comes first in the sweep"},
      {"à i' intérieur", "à l'intérieur", "the gap after the apostrophe goes"},
      {"a¤i,emploi", "a¤l'emploi", "the mark before l' stays"},
      {"maintenani ", "maintenant ", "final t of ant"},
      {"dormani.", "dormant.", "before a full stop"},
      {" 1ES ", " les ", "written as stored"},
      {"grandc\r\n", "grande\r\n", "before a line end"},
  });
  // clang-format on
}

}  // namespace
