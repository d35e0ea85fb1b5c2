#include "autoconfig/remplacements_auto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/cp1252.h"

namespace {

std::string w(std::string_view utf8) { return cp1252::from_utf8(utf8); }

TEST(RemplacementsAuto, LesTablesOntLeursReglesEtLeursComparaisons) {
  const Table_regles& confusions = table_confusions_auto();
  const Table_regles& casse = table_casse_auto();
  ASSERT_EQ(confusions.size(), 135u);
  ASSERT_EQ(casse.size(), 68u);
  for (std::size_t i = 0; i < confusions.size(); ++i) {
    const Regle& r = confusions[i];
    EXPECT_EQ(r.comparaison, i == 73 ? Comparaison::exacte : Comparaison::sans_casse) << "rule " << i + 1;
    EXPECT_EQ(r.ancrage, Ancrage::partout) << "rule " << i + 1;
    EXPECT_EQ(r.longueur_remplacee, r.cherche.size()) << "rule " << i + 1;
  }
  EXPECT_EQ(confusions[73].cherche, "dI");
  EXPECT_EQ(confusions[134].cherche, "'\r\n");
  EXPECT_EQ(confusions[134].remplace, ",\r\n");
  for (const Regle& r : casse) {
    EXPECT_EQ(r.comparaison, Comparaison::exacte) << r.cherche;
    EXPECT_EQ(r.ancrage, Ancrage::partout) << r.cherche;
  }
  EXPECT_EQ(casse[65].cherche, "t^a");
  EXPECT_EQ(casse[65].remplace, w("tâ"));
}

struct Cas {
  std::string (*table)(std::string);
  const char* entree;   // UTF-8
  const char* attendu;  // UTF-8
};

constexpr auto C = confusions_auto;
constexpr auto K = casse_auto;

TEST(RemplacementsAuto, ExemplesDesDeuxTables) {
  const std::vector<Cas> cas = {
      {C, "", ""},
      {K, "", ""},
      // Case ignored in the search, the replacement written as it stands.
      {C, "L,ESPRIT", "l'eSPRIT"},
      {C, "EIIE", "elle"},
      {C, "P1U", "plu"},
      {C, "RNP", "mp"},
      // "dI" only in that exact case; "dl" in any.
      {C, "dIt", "d't"},
      {C, "Dit", "Dit"},
      {C, "DIT", "DIT"},
      {C, "dit", "dit"},
      {C, "dLa", "d'a"},
      // One occurrence per rule and sweep; order decides overlaps.
      {C, "l,il,i", "l'il'i"},
      {C, "dl,i", "d''i"},
      {C, "l,o2", "l'02"},
      {C, "mot'\r\nsuite", "mot,\r\nsuite"},
      {C, "mot' suite", "mot, suite"},
      {C, "sur'¤x", "sur,¤x"},
      {C, " nlest", " n'est"},
      {C, "¤nlest", "¤n'est"},
      {C, "qu'il c'est l'homme aujourd'hui", "qu'il c'est l'homme aujourd'hui"},
      {C, "it's", "itis"},
      {C, "'La", "Ila"},
      {C, "2o07", "2007"},
      {C, "1o o8 o1", "1o o8 o1"},
      {K, "cHat", "CHat"},
      {K, "GAuLOIS", "GAULOIS"},
      {K, "blbliothèque", "bibliothèque"},
      {K, "t^ache", "tâche"},
      {K, "r0be", "robe"},
      {K, "t0ut", "tout"},
      {K, "rIre", "rire"},
      {K, "r1re", "rire"},
      {K, "Paris. il", "Paris. Il"},
      {K, "Paris.¤il", "Paris.¤Il"},
      {K, ". a", ". a"},
      {K, "oui, Il", "oui, il"},
      {K, "oui,¤Il", "oui,¤il"},
      {K, "la vOiture", "la voiture"},
      {K, "une Voiture", "une voiture"},
      {K, "a v0", "a vo"},
      {K, "a V0", "a V0"},
      {K, "a¤V0", "a¤V0"},
      {K, "AZ Az ES NV", "AZ Az ES NV"},
      {K, "eS", "es"},
      {K, "sEl", "SEl"},
      {K, "pllt", "plit"},
      {K, ". pll", ". Pil"},
      {K, "t^aZ", "tâz"},
  };
  for (const Cas& c : cas) EXPECT_EQ(cp1252::to_utf8(c.table(w(c.entree))), c.attendu) << c.entree;
}

// Two rules that undo each other: the text turns between two forms, every
// sweep ending on the same one, until the engine's cut-off.
//   confusions: "dl" -> "d'", then "'l" -> "Il"; "dI" (exact) -> "d'", then
//   "'l" -> "Il" again: each sweep ends on "dIl". "i2" -> "12", then
//   "a1" -> "ai": each sweep ends on "ai2".
//   case: "lM" -> "LM", then "eL" -> "el"; "oL" -> "OL", then "tO" -> "to";
//   "sE" -> "SE", then "eS" -> "es"; "eU" -> "eu", then "uR" -> "UR".
TEST(RemplacementsAuto, LesPairesQuiSeDefontFinissentSurLeTexteDUnBalayage) {
  struct Cycle {
    const Table_regles& table;
    const char* entree;
    const char* attendu;
  };
  // clang-format off
  const std::vector<Cycle> cycles = {
      {table_confusions_auto(), "dll", "dIl"},   {table_confusions_auto(), "d'l", "dIl"},
      {table_confusions_auto(), "dIl", "dIl"},   {table_confusions_auto(), "a12", "ai2"},
      {table_casse_auto(), "elM", "elM"},        {table_casse_auto(), "toL", "toL"},
      {table_casse_auto(), "esE", "esE"},        {table_casse_auto(), "euR", "eUR"},
  };
  // clang-format on
  for (const Cycle& c : cycles) {
    std::string t = c.entree;
    EXPECT_EQ(appliquer_regles(t, c.table), balayages_maximum(std::string(c.entree).size())) << c.entree;
    EXPECT_EQ(t, c.attendu) << c.entree;
  }
  // The same inside a longer text, through the stages themselves.
  EXPECT_EQ(confusions_auto("le dll de 1a12 fin"), "le dIl de 1ai2 fin");
  EXPECT_EQ(casse_auto("un elM et un euR"), "un elM et un eUR");
}

}  // namespace
