/*
 * Checks the English correction chain as a whole: the number, name and function of its steps, the
 * form and termination of its five rule tables, and that text with nothing to mend passes through
 * unchanged. The table checks walk the hand-written list from toutes_les_tables, so a new table is
 * covered only once it is added there.
 */
#include "correction/rules_en/chaine_ang.h"

#include <random>

#include "correction/rules_en/regles_ang.h"
#include "correction/rules_fr/cas_regles.h"

namespace {

// The table is held by reference, so it must outlive the list that toutes_les_tables returns.
struct Table_nommee {
  const char* nom;
  const Table_regles& table;
};

// Step 2 works with two tables, so four steps give five entries.
std::vector<Table_nommee> toutes_les_tables() {
  return {
      {"regles_ang_2 (1)", table_regles_ang_2_1()}, {"regles_ang_2 (2)", table_regles_ang_2_2()},
      {"regles_ang_3", table_regles_ang_3()},       {"regles_ang_4", table_regles_ang_4()},
      {"regles_ang_5", table_regles_ang_5()},
  };
}

TEST(ChaineAng, PlacesDesEtapes) {
  const auto etapes = etapes_regles_ang();
  // Stops the test on another count, because the loop indexes the two expected lists with the same
  // i.
  ASSERT_EQ(etapes.size(), 4u);
  const std::vector<std::pair<int, std::string_view>> attendues = {
      {2, "regles_ang_2"}, {3, "regles_ang_3"}, {4, "regles_ang_4"}, {5, "regles_ang_5"}};
  const std::vector<void (*)(std::string&)> fonctions = {regles_ang_2, regles_ang_3, regles_ang_4, regles_ang_5};
  for (std::size_t i = 0; i < etapes.size(); ++i) {
    EXPECT_EQ(etapes[i].numero, attendues[i].first);
    EXPECT_EQ(etapes[i].nom, attendues[i].second);
    EXPECT_EQ(etapes[i].executer, fonctions[i]) << etapes[i].nom;
  }
}

TEST(ChaineAng, ReglesBienFormees) {
  for (const Table_nommee& t : toutes_les_tables()) verifier_regles_bien_formees(t.nom, t.table);
}

TEST(ChaineAng, LesTablesSeTerminent) {
  // A fixed seed repeats the same shuffles on each run; the generator is shared, so reordering the
  // tables changes the texts they get.
  std::mt19937 hasard(11);
  for (const Table_nommee& t : toutes_les_tables()) verifier_terminaison(t.nom, t.table, hasard);
}

TEST(ChaineAng, TexteSansMatiereInchange) {
  // "¤", CR, LF, capitals with accents and the bytes 0x80-0x9F go through every step.
  // clang-format off
  const std::vector<std::string> textes = {
      "",
      "¤",
      "\r\n",
      "Plain words¤and\r\nlines, with commas; a dash — and “quotes”.",
      "ÉÈÊËÀÂÄÎÏÔÖÙÛÜŸÇ ç ñ œ Š",
  };
  // clang-format on
  for (const std::string& utf8 : textes) {
    std::string texte = w(utf8);
    // One string goes through the steps in chain order. The commas in the texts stand before small
    // letters, since step 5 turns a comma before certain capitals into a full stop.
    for (const Etape_chaine& e : etapes_regles_ang()) e.executer(texte);
    EXPECT_EQ(cp1252::to_utf8(texte), utf8);
  }
}

}  // namespace
