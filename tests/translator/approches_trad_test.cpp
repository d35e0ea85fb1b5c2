// The near words and the synonyms over small word files: the cases of their
// stages, the stop, and the indexes against the literal reading of the files
// on random files.
#include "translator/approches_trad.h"

#include <gtest/gtest.h>

#include <random>

#include "common/text_file.h"
#include "reference_outils.h"
#include "support/fixtures.h"

namespace {

using reference_outils::Fenetre_liste;
using Liste = std::vector<std::string>;

struct Fichiers {
  fixtures::Program_folder dossier;
  Fichiers(const Liste& mots, const Liste& identiques = {}, const Liste& expressions = {}) {
    fixtures::write_file(dossier.file("english1.zub"), join_lines(mots));
    fixtures::write_file(dossier.file("english2.zub"), join_lines(identiques));
    fixtures::write_file(dossier.file("english3.zub"), join_lines(expressions));
  }
  // The callers below dereference the returned pointer at once; the temporary lives until the end
  // of the full expression, so the words stay alive during the whole listing.
  std::shared_ptr<const Mots_trad> mots() const { return mots_trad(dossier.path(), Noms_fichiers_trad{}); }
  // A window made without a limit never asks to stop, so the listing has to give true; the words
  // found are gathered in the window's own list.
  Liste approches(const std::string& mot, bool francais = true) const {
    Fenetre_liste f(mot);
    EXPECT_TRUE(lister_approches(*mots(), francais, f));
    return f.liste;
  }
  Liste synonymes(const std::string& mot, bool francais = true) const {
    Fenetre_liste f(mot);
    EXPECT_TRUE(lister_synonymes(*mots(), francais, f));
    return f.liste;
  }
};

// The expected lists are compared in order, and the order is first that of the stages. For "cat"
// on the English side, "cab" comes before "hut" although its record is later in the file: it is
// one letter away, "hut" two.
TEST(ListerApproches, TheCasesOfItsFourStages) {
  struct Cas {
    Liste mots, identiques, expressions;
    std::string mot;
    bool francais;
    Liste attendu;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {{"chats", "cats", "cha", "tea", "hat", "hut", "achat", "purchase"}, {}, {}, "chat", true,
       {"chats", "cha", "hat", "achat"}, "stage 1 lists all four, in the order of their records"},
      {{"Paris", "Paris"}, {}, {}, "paris", true, {"Paris"}, "an entry differing only in case is listed"},
      {{"Paris", "Paris"}, {}, {}, "Paris", true, {}, "the word itself, written the same way, never is"},
      {{"caf\xE9", "coffee"}, {}, {}, "cafe", true, {}, "accented letters are never tried"},
      {{"chien", "chat", "", "chas"}, {}, {"chats", "cats"}, "chat", true, {},
       "neither an expression, nor the other side, nor a record without French line"},
      {{}, {"chats"}, {}, "chat", true, {"chats"}, "english2.zub on the French side"},
      {{}, {"chats"}, {}, "chat", false, {"chats"}, "and on the English side"},
      {{"taxi", "cab"}, {"taxi"}, {}, "taxy", true, {"taxi"}, "found in both files: listed once"},
      {{"chut", "hush"}, {}, {}, "chot", true, {"chut"}, "found by stages 3 and 4: listed once"},
      {{"x", "cats", "y", "hut", "z", "cab"}, {}, {}, "cat", false, {"cats", "cab", "hut"},
       "stage 1, then one letter replaced, then two"},
  };
  // clang-format on
  for (const Cas& k : cas) {
    const Fichiers f(k.mots, k.identiques, k.expressions);
    EXPECT_EQ(f.approches(k.mot, k.francais), k.attendu) << k.mot << ": " << k.pourquoi;
  }
}

// The window counts the tests for a stop and asks for one after a given number, which places the
// stop at an exact point of the search.
TEST(ListerApproches, AStopInStageFourKeepsWhatWasFound) {
  // "chot" is one letter from "chat", so stage 3 finds it. "zhaz" differs in its first and last
  // letters and needs stage 4, where the letter z comes late.
  const Fichiers f({"chot", "a", "zhaz", "b"});
  // Stages 1 and 2 test once each, stage 3 once per candidate (26 x 4).
  const long avant_etape_4 = 2 + 26 * 4;
  // "chat" has 4 places for 26 letters, so stage 4 starts after 2 + 104 = 106 tests. The limit of
  // 107 lets one of its tests pass and the 108th ends the search.
  Fenetre_liste arretee(std::string("chat"), avant_etape_4 + 1);
  EXPECT_FALSE(lister_approches(*f.mots(), true, arretee));
  EXPECT_EQ(arretee.liste, Liste{"chot"}) << "stage 3's find stays, stage 4's late one never comes";
  EXPECT_EQ(arretee.tests, avant_etape_4 + 2) << "the first test after the click ends it";
  // The same files without a stop give both words, which shows that "zhaz" was missing above
  // because of the stop alone.
  EXPECT_EQ(f.approches("chat"), (Liste{"chot", "zhaz"}));
}

TEST(ListerSynonymes, TheFirstTranslationsRecordsInFileOrder) {
  // Read in pairs: voiture/car, voiture/auto, automobile/Car, (empty)/car, bagnole/CAR, auto/auto,
  // tacot/auto. The record with an empty French line shares the translation "car" but adds nothing
  // to the list.
  const Fichiers f({"voiture", "car", "voiture", "auto", "automobile", "Car", "", "car", "bagnole", "CAR", "auto",
                    "auto", "tacot", "auto"});
  EXPECT_EQ(f.synonymes("voiture"), (Liste{"automobile", "bagnole"}))
      << "records whose English line is car, any case, without the word; auto is never looked at";
  EXPECT_EQ(f.synonymes("VOITURE"), (Liste{"voiture", "automobile", "bagnole"})) << "the word itself differs in case";
  // The first record with "auto" in English has "voiture" in French; the English lines of
  // "voiture" are "car" and "auto", and the word itself is left out.
  EXPECT_EQ(f.synonymes("auto", false), Liste{"car"}) << "the English side: the lines sharing its French translation";
  EXPECT_EQ(f.synonymes("camion"), Liste{}) << "no record holds it";
}

TEST(ListerApproches, TheIndexesListWhatReadingTheFilesLists) {
  // The fixed seed and plain remainders, rather than library distributions, give the same files on
  // every run, so a failure can be repeated.
  std::mt19937 hasard(112);
  // Five letters, two of them capitals of the others, make near words, repeats and words equal but
  // for case frequent even in small files.
  const auto mot = [&](size_t max) {
    std::string m;
    for (size_t n = 1 + hasard() % max; n > 0; --n) m += "abcAB"[hasard() % 5];
    return m;
  };
  for (int essai = 0; essai < 60; ++essai) {
    Liste mots, identiques;
    // From 0 to 29 records, each adding two lines so that the pairs stay aligned; about one French
    // line in ten is empty.
    for (int i = hasard() % 30; i > 0; --i) {
      mots.push_back(hasard() % 10 ? mot(5) : "");
      mots.push_back(mot(5));
    }
    for (int i = hasard() % 6; i > 0; --i) identiques.push_back(mot(5));
    const Fichiers f(mots, identiques);
    for (bool francais : {true, false}) {
      const std::string m = mot(3);
      // The literal version reads the files of the same folder, so both answers rest on the same
      // bytes. It must list in the same order too, since whole lists are compared.
      reference_outils::Literal literal(f.dossier.path(), francais);
      Fenetre_liste a(m), s(m);
      literal.approches(a);
      literal.synonymes(s);
      ASSERT_EQ(f.approches(m, francais), a.liste) << m;
      ASSERT_EQ(f.synonymes(m, francais), s.liste) << m;
    }
  }
}

}  // namespace
