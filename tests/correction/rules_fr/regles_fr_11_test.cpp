#include "correction/rules_fr/cas_regles.h"
#include "correction/rules_fr/regles_fr.h"

namespace {

TEST(ReglesFr11, Donnees) {
  const Table_regles& t = table_regles_fr_11();
  EXPECT_EQ(t.size(), 119u);
  EXPECT_TRUE(indices_exacts(t).empty());
  EXPECT_TRUE(indices_contexte(t).empty());
  EXPECT_EQ(indices_ancres(t, Ancrage::partout).size(), t.size());
  EXPECT_TRUE(doublons(t).empty());
  verifier_octets(t, {
                         {1, "o$si", "ossi"},
                         {22, "os$\xE9", "oss\xE9"},
                         {50, "is$a", "issa"},
                         {53, "\niep", "\nrep"},
                         {63, " oeux", " Deux"},
                         {71, "brc\r", "bre\r"},
                         {79, "\ntli", "\nCli"},
                         {88, "atton\r", "ation\r"},
                         {94, "\nthois", "\nChois"},
                         {109, "chiels\r", "chiers\r"},
                         {112, "\ntns", "\nIns"},
                         {116, "\xA4/og", "\xA4log"},
                         {118, "\n/og", "\nlog"},
                         {119, "gtt", "git"},
                     });
}

TEST(ReglesFr11, Corrections) {
  // clang-format off
  verifier_table(table_regles_fr_11(), {
      {"mi$sion", "mission", "$ before the s"},
      {"po$sible", "possible", "$ before the s"},
      {"pas$é", "passé", "$ after the s, before é"},
      {"lo$$i", "lo$$i", "no rule takes two $"},
      {"PO$SIBLE", "PossiBLE", "written as stored"},
      {" OEUX", " Deux", "the capital written by the rule"},
      {" Tli", " Cli", "the capital written by the rule"},
      {" iep", " rep", "after a space"},
      {"x\r\nrrapé", "x\r\ntrapé", "at the start of a line"},
      {"¤tlique", "¤Clique", "after the mark"},
      {"iep", "iep", "nothing before the first word of the text"},
      {"xiep", "xiep", "inside a word"},
      {"ombrc ", "ombre ", "before a space"},
      {"brc\r\n", "bre\r\n", "before a line end"},
      {"brc", "brc", "nothing after the last word of the text"},
      {"natton ", "nation ", "ation"},
      {"teuis ", "teurs ", "the plural rule"},
      {"chiels ", "chiers ", "the plural rule"},
      {"teui¤", "teur¤", "the singular rule"},
      {" /ogiciel", " logiciel", "a slash for the l"},
      {"¤/og", "¤log", "after the mark"},
      {"gls", "gis", "inside words no boundary is needed"},
      {"une carte calte", "une carte carte", "calte"},
      {"le général Patton ", "le général Pation ", "the table spoils Patton: atton ending a word"},
  });
  // clang-format on
}

}  // namespace
