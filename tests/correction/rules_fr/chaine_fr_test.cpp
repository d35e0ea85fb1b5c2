/*
 * Checks the French correction chain as a whole: the place, name and function of its twelve steps,
 * the form and termination of its rule tables, and that clean French text comes out of the full
 * chain unchanged. The table checks walk the list from toutes_les_tables and use the shared
 * helpers; the last step, harmoniser_casse, has no entry in that list and is reached here through
 * the chain itself.
 */
#include "correction/rules_fr/chaine_fr.h"

#include <random>

#include "correction/rules_fr/cas_regles.h"
#include "correction/rules_fr/harmoniser_casse.h"
#include "correction/rules_fr/regles_fr.h"

namespace {

// The unnamed namespace keeps this type apart from the one of the same name in the English chain
// test. The table is held by reference and must outlive the list.
struct Table_nommee {
  const char* nom;
  const Table_regles& table;
};

// Eleven steps have tables and step 3 has two, which gives twelve entries; that this equals the
// number of steps is a coincidence.
std::vector<Table_nommee> toutes_les_tables() {
  // clang-format off
  return {
      {"regles_fr_2", table_regles_fr_2()},   {"regles_fr_3 (1)", table_regles_fr_3_1()},
      {"regles_fr_3 (2)", table_regles_fr_3_2()}, {"regles_fr_4", table_regles_fr_4()},
      {"regles_fr_5", table_regles_fr_5()},   {"regles_fr_6", table_regles_fr_6()},
      {"regles_fr_7", table_regles_fr_7()},   {"regles_fr_8", table_regles_fr_8()},
      {"regles_fr_9", table_regles_fr_9()},   {"regles_fr_10", table_regles_fr_10()},
      {"regles_fr_11", table_regles_fr_11()}, {"regles_fr_12", table_regles_fr_12()},
  };
  // clang-format on
}

TEST(ChaineFr, PlacesDesEtapes) {
  const auto etapes = etapes_regles_fr();
  // A different count must stop the test, since the loop reads both expected lists at the index of
  // the step.
  ASSERT_EQ(etapes.size(), 12u);
  const std::vector<std::pair<int, std::string_view>> attendues = {
      {2, "regles_fr_2"},   {3, "regles_fr_3"},   {4, "regles_fr_4"},   {5, "regles_fr_5"},
      {6, "regles_fr_6"},   {7, "regles_fr_7"},   {8, "regles_fr_8"},   {9, "regles_fr_9"},
      {10, "regles_fr_10"}, {11, "regles_fr_11"}, {12, "regles_fr_12"}, {13, "harmoniser_casse"},
  };
  // clang-format off
  const std::vector<void (*)(std::string&)> fonctions = {
      regles_fr_2, regles_fr_3, regles_fr_4,  regles_fr_5,  regles_fr_6,  regles_fr_7,
      regles_fr_8, regles_fr_9, regles_fr_10, regles_fr_11, regles_fr_12, harmoniser_casse};
  // clang-format on
  for (std::size_t i = 0; i < etapes.size(); ++i) {
    EXPECT_EQ(etapes[i].numero, attendues[i].first);
    EXPECT_EQ(etapes[i].nom, attendues[i].second);
    // Compares the function itself, because a step could carry the right number and name and still
    // run another step's function.
    EXPECT_EQ(etapes[i].executer, fonctions[i]) << etapes[i].nom;
  }
  // The constant must stay equal to the number of the last step in the list above.
  EXPECT_EQ(kEtapeHarmoniserCasse, 13);
}

// Every rule of every table keeps what the engine relies on; the French
// tables' texts also keep to the lengths they are made of.
TEST(ChaineFr, ReglesBienFormees) {
  for (const Table_nommee& t : toutes_les_tables()) {
    verifier_regles_bien_formees(t.nom, t.table);
    for (std::size_t i = 0; i < t.table.size(); ++i) {
      const Regle& r = t.table[i];
      const std::string ou = std::string(t.nom) + " rule " + std::to_string(i + 1);
      // The find text has 2 to 8 characters and the replacement 1 to 9, so no rule has an empty
      // replacement. Sizes count Windows-1252 bytes, where an accented letter is one.
      EXPECT_GE(r.cherche.size(), 2u) << ou;
      EXPECT_LE(r.cherche.size(), 8u) << ou;
      EXPECT_GE(r.remplace.size(), 1u) << ou;
      EXPECT_LE(r.remplace.size(), 9u) << ou;
    }
  }
}

TEST(ChaineFr, LesTablesSeTerminent) {
  // The fixed seed makes a failing shuffle come back on the next run.
  std::mt19937 hasard(7);
  for (const Table_nommee& t : toutes_les_tables()) verifier_terminaison(t.nom, t.table, hasard);
}

TEST(ChaineFr, TexteSansMatiereInchange) {
  // "¤", CR, LF, accented letters and the bytes 0x80-0x9F go through every step.
  // clang-format off
  const std::vector<std::string> textes = {
      "",
      "¤",
      "\r\n",
      "Été à Noël¤où\r\nÇà et là, œuvre « ŠŽ » — fin.",
      "ÉÈÊËÀÂÄÎÏÔÖÙÛÜŸÇ éèêëàâäîïôöùûüÿç",
  };
  // clang-format on
  for (const std::string& utf8 : textes) {
    std::string texte = w(utf8);
    // The case step runs here too: the accented capitals must pass it as well as the tables. Small
    // accented vowels stay, whereas the English chain would strip them.
    for (const Etape_chaine& e : etapes_regles_fr()) e.executer(texte);
    EXPECT_EQ(cp1252::to_utf8(texte), utf8);
  }
}

}  // namespace
