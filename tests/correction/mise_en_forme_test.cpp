/*
 * Runs the case-restoring pass over short texts and compares the resulting letters, the progress
 * reports, the display calls and the number of yields. The fixture raises the global run flag and
 * installs a yield hook that counts and can lower that flag at a chosen yield, which is how a stop
 * is simulated. Expected yields are worked out from the text length plus those of a dictionary
 * reading, so a change in where the pass yields shifts several tests. The dictionary index
 * outlives a pass, so some cases depend on what ran before them.
 */
#include "correction/mise_en_forme.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/cp1252.h"
#include "common/program.h"
#include "common/progress.h"
#include "correction/dictionary/ligne_dico.h"
#include "support/fixtures.h"

namespace {

// The pass works on single-byte text, so literals are converted first: é takes two bytes in UTF-8
// but one here, and positions then match characters.
std::string w(std::string_view utf8) { return cp1252::from_utf8(utf8); }

// A dictionary file of these entries, each line sharing what it can with the
// line before, as the dictionary writers leave it.
std::string dictionnaire(const std::vector<std::string_view>& entrees) {
  std::string fichier, precedente;
  for (std::string_view e : entrees) {
    const std::string entree = w(e);
    // Each entry is encoded against the one before it, the first against an empty string, so the
    // order of the entries changes the bytes written.
    fichier += encoder_ligne_dico(precedente, entree) + "\r\n";
    // Keeps the plain entry, not its encoded line, because the next entry is compared with the
    // full text.
    precedente = entree;
  }
  return fichier;
}

// Keeps captions and percentages in the order they arrive, so that a test can check the first and
// the last.
class Journal : public Avancement {
 public:
  void etape(const std::string& texte) override { etapes.push_back(texte); }
  void pourcentage(int valeur) override { valeurs.push_back(valeur); }
  std::vector<std::string> etapes;
  std::vector<int> valeurs;
};

// A run in progress, in a program folder of its own, yielding through a hook
// that a test can use to stop the run.
class MiseEnForme : public ::testing::Test {
 protected:
  void SetUp() override {
    drapeau_extraction().demarrer();
    definir_ceder([this] {
      ++cessions;
      // The count is raised before the comparison, so yields are numbered from 1 and the default
      // of -1 never matches.
      if (cessions == arret_a_la_cession) drapeau_extraction().arreter();
    });
  }
  void TearDown() override {
    // The hook captures this fixture, so it is removed before the fixture is destroyed.
    definir_ceder(nullptr);
    drapeau_extraction().arreter();
  }
  std::string chemin_dico() const { return dossier.file("dico.zub"); }
  // Rewrites the dictionary file on every call, as an empty file when no entries are given, so
  // nothing from an earlier call remains in it. The pass's return value is dropped; tests about
  // stopping call the pass directly.
  std::string restaurer(std::string_view texte_utf8, const std::vector<std::string_view>& entrees = {}) {
    fixtures::write_file(chemin_dico(), dictionnaire(entrees));
    std::string texte = w(texte_utf8);
    Journal journal;
    mise_en_forme(texte, chemin_dico(), journal);
    return cp1252::to_utf8(texte);
  }

  fixtures::Program_folder dossier;
  int cessions = 0;
  int arret_a_la_cession = -1;
};

// The dictionary is empty here, so only the text around a word and its own letters count. ChAT has
// three capitals to one small letter and becomes CHAT; ChAt has two of each, and the tie goes to
// small letters.
TEST_F(MiseEnForme, SentenceStartsGetACapitalAndTheContextDecidesTheRest) {
  struct Cas {
    std::string_view entree, attendu;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"le chat", "Le chat", "the text start"},
      {"Fin. le", "Fin. Le", "after a full stop and a space"},
      {"Fin: le", "Fin: Le", "after a colon"},
      {"Fin? le", "Fin? Le", "after a question mark"},
      {"Fin! le", "Fin! Le", "after an exclamation mark"},
      {"Fin - le", "Fin - Le", "after a dash and a space"},
      {"Fin.\r\nle", "Fin.\r\nLe", "a line after one ending with a full stop"},
      {"Fin. \r\nle", "Fin. \r\nLe", "the same with a space before the line break"},
      {"Fin?\r\nle", "Fin?\r\nLe", "a line after one ending with a question mark"},
      {"Le chat\r\nmOts", "Le chat\r\nmots", "a mixed word after a line ending with a letter"},
      {"Le chat \r\nmOts", "Le chat \r\nmots", "the same with a space before the line break"},
      {"Le chat,\r\nmOts", "Le chat,\r\nmots", "after a line ending with a comma"},
      {"Il a été\r\nmOts", "Il a été\r\nmots", "after a line ending with é"},
      {"Le chat mOts", "Le chat mots", "a mixed word after a letter and a space"},
      {"Il a 3 mOts", "Il a 3 mOts", "after a digit no rule decides: the word stays as it is"},
      {"Il a ( mOts", "Il a ( mOts", "after an opening bracket too"},
      {"Il -\r\nmots", "Il -\r\nmots", "a dash before a line break opens no sentence"},
      {"Il - mots", "Il - Mots", "a dash before a space does"},
      {"LE CHAT. IL", "LE CHAT. IL", "capitals stay capitals, also at sentence starts"},
      {"Le ChAT", "Le CHAT", "more capitals than small letters: capitals"},
      {"Le ChAt", "Le chat", "as many of each: small letters"},
      {"Fin. ChAt", "Fin. Chat", "small letters with a capital first letter at a sentence start"},
      {"Le mot.", "Le mot.", "the full stop stays with its word"},
      {"Le\r\n\r\n  chat ", "Le\r\n\r\n  chat ", "empty runs are not words"},
      {"", "", "an empty text"},
  };
  for (const Cas& c : cas) EXPECT_EQ(restaurer(c.entree), c.attendu) << c.pourquoi;
}

// With groups known in one case only, the dictionary outweighs the word's own letters: Chat has
// one capital to three small letters, yet becomes CHAT when only UN CHAT is known. The letter
// count decides again when the groups show both cases or do not hold the word.
TEST_F(MiseEnForme, OnlyTheDictionarysWordGroupsInformTheCaseOfAMixedWord) {
  struct Cas {
    std::vector<std::string_view> dico;
    std::string_view entree, attendu;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {{"un chat noir"}, "Le ChAT", "Le chat", "known in small letters as the middle word of a group"},
      {{"chat noir"}, "Le ChAT", "Le chat", "as the first word"},
      {{"un chat"}, "Le ChAT", "Le chat", "as the last word"},
      {{"un chaton", "achat noir"}, "Le ChAT", "Le CHAT", "a longer word is not the word"},
      {{"chat"}, "Le ChAT", "Le CHAT", "an entry that is the word alone says nothing"},
      {{"UN CHAT"}, "Le Chat", "Le CHAT", "known only in capitals: capitals"},
      {{"un chat", "UN CHAT"}, "Le ChAT", "Le CHAT", "known in both: the majority decides"},
      {{"un chat", "UN CHAT"}, "Le Chat", "Le chat", "known in both, small letters in the majority"},
      {{"un chat"}, "Le ChAT.", "Le CHAT.", "the word is looked for with its full stop"},
      {{"un chat."}, "Le ChAT.", "Le chat.", "and found so"},
      {{"un chat", "un chien"}, "Le ChiEN", "Le chien", "a line sharing its start with the line before"},
  };
  // All cases write to the same path, so each also relies on the index being renewed when the file
  // changes.
  for (const Cas& c : cas) EXPECT_EQ(restaurer(c.entree, c.dico), c.attendu) << c.pourquoi;
}

// The index kept between passes follows the file: rewritten in place with
// as many bytes, even within one tick of the file clock, it is read anew.
TEST_F(MiseEnForme, ADictionaryChangedBetweenTwoPassesIsReadAnew) {
  // On its own letters ChAT would give CHAT, so a result in small letters shows that the
  // dictionary was consulted. The third pass would fail if the index of the second were still in
  // use.
  EXPECT_EQ(restaurer("Le ChAT", {"un chat"}), "Le chat");
  EXPECT_EQ(restaurer("Le ChAT", {"UN CHAT"}), "Le CHAT");
  EXPECT_EQ(restaurer("Le ChAT", {"un chat"}), "Le chat");
}

TEST_F(MiseEnForme, AMissingDictionaryLeavesTheWordsOwnLetters) {
  std::string texte = w("le ChAT");
  Journal journal;
  // An absent dictionary is not a failure: the pass still returns true and falls back on counting
  // letters.
  EXPECT_TRUE(mise_en_forme(texte, dossier.file("absent.zub"), journal));
  EXPECT_EQ(texte, w("Le CHAT"));
}

TEST_F(MiseEnForme, ShowsItsStageProtectsTheBoxAndShowsTheResult) {
  std::string texte = w("le chat. un chien");
  Journal journal;
  std::vector<std::string> evenements;
  std::string montre;
  Affichage_mise_en_forme affichage;
  affichage.montrer = [&](const std::string& t) {
    evenements.push_back("montrer");
    montre = t;
  };
  affichage.proteger = [&](bool p) { evenements.push_back(p ? "proteger" : "liberer"); };
  EXPECT_TRUE(mise_en_forme(texte, chemin_dico(), journal, affichage));
  EXPECT_EQ(texte, w("Le chat. Un chien"));
  EXPECT_EQ(montre, texte);
  // Must hold before the reads below: with fewer than two events, size() - 2 would wrap round.
  ASSERT_GE(evenements.size(), 3u);
  EXPECT_EQ(evenements.front(), "proteger");
  EXPECT_EQ(evenements[evenements.size() - 2], "montrer") << "the result shown while the box is still protected";
  EXPECT_EQ(evenements.back(), "liberer");
  EXPECT_EQ(journal.etapes, (std::vector<std::string>{"Mise en forme"}));
  ASSERT_FALSE(journal.valeurs.empty());
  EXPECT_EQ(journal.valeurs.front(), 0);
  // The last word starts at 13 of 17 characters.
  EXPECT_EQ(journal.valeurs.back(), 13 * 100 / 17);
  EXPECT_EQ(cessions, 17 + 1) << "a yield at every position and after the last";
}

TEST_F(MiseEnForme, AStopLeavesTheWordsBeforeItDecidedAndTheRestUntouched) {
  struct Cas {
    int arret;  // the yield at which the stop comes
    std::string_view attendu;
    const char* pourquoi;
  };
  // "un." is decided before the 4th yield, "deux." before the 10th.
  const Cas cas[] = {
      {1, "un. deux. trois.", "a stop at the first yield"},
      {4, "Un. deux. trois.", "after the first word"},
      {9, "Un. deux. trois.", "inside the second word"},
      {10, "Un. Deux. trois.", "after the second word"},
      {-1, "Un. Deux. Trois.", "no stop"},
  };
  for (const Cas& c : cas) {
    // A stop in the previous case leaves the run flag lowered, so it is raised again, and the
    // count restarts so that yields are numbered per case.
    drapeau_extraction().demarrer();
    cessions = 0;
    arret_a_la_cession = c.arret;
    std::string texte = "un. deux. trois.";
    std::string montre;
    Affichage_mise_en_forme affichage;
    // Only montrer is set; the pass has to run without a proteger callback.
    affichage.montrer = [&](const std::string& t) { montre = t; };
    Journal journal;
    // The pass returns true only when it was not stopped, which here means a negative arret.
    EXPECT_EQ(mise_en_forme(texte, chemin_dico(), journal, affichage), c.arret < 0) << c.pourquoi;
    EXPECT_EQ(texte, c.attendu) << c.pourquoi;
    if (texte != "un. deux. trois.") {
      EXPECT_EQ(montre, texte) << c.pourquoi << ": the box shows what was done";
    }
  }
}

// A dictionary of 2500 lines: reading it yields twice, after lines 1000 and 2000.
// 2500 word groups; `premier` makes each dictionary its own, so that it
// has not been indexed by an earlier pass.
void ecrire_grand_dico(const std::string& chemin, int premier = 0) {
  std::vector<std::string> mots;
  for (int i = premier; i < premier + 2500; ++i) mots.push_back("groupe " + std::to_string(i));
  // The views point into the strings of mots, so they are taken once it is complete; growing it
  // afterwards could leave them dangling.
  std::vector<std::string_view> entrees(mots.begin(), mots.end());
  fixtures::write_file(chemin, dictionnaire(entrees));
}

TEST_F(MiseEnForme, TheDictionaryIsReadOncePerPassAndOnlyForMixedWords) {
  ecrire_grand_dico(chemin_dico(), 10000);
  struct Cas {
    std::string_view texte;
    int lectures;
    const char* pourquoi;
  };
  // The order matters: the third case expects no reading because the second has already indexed
  // this unchanged file.
  const Cas cas[] = {
      {"chat CHAT 12", 0, "words in one case or without letters never need it"},
      {"ChAT ChAT cHat", 1, "three mixed words, one reading"},
      {"ChAT", 0, "a dictionary indexed by an earlier pass is not indexed again"},
  };
  for (const Cas& c : cas) {
    cessions = 0;
    std::string texte(c.texte);
    Journal journal;
    ASSERT_TRUE(mise_en_forme(texte, chemin_dico(), journal));
    // One yield per character, one at the end and two per reading: the second case has 14
    // characters, so 14 + 1 + 2 = 17.
    EXPECT_EQ(cessions, static_cast<int>(c.texte.size()) + 1 + 2 * c.lectures) << c.pourquoi;
  }
}

TEST_F(MiseEnForme, AStopWhileTheDictionaryIsReadLeavesThatWordUntouched) {
  // Starting at 20000 gives contents no other test has indexed. With an index already there, the
  // eighth yield would be the closing one, not one from the reading.
  ecrire_grand_dico(chemin_dico(), 20000);
  // "le" is decided at the space; 7 yields later "ChAT" opens the dictionary,
  // which yields after its 1000th line.
  arret_a_la_cession = 7 + 1;
  std::string texte = "le ChAT";
  Journal journal;
  EXPECT_FALSE(mise_en_forme(texte, chemin_dico(), journal));
  // ChAT keeps its mixed letters although capitals outnumber small ones: an interrupted reading
  // does not fall back on the letter count, unlike a missing file.
  EXPECT_EQ(texte, "Le ChAT");
}

}  // namespace
