/*
 * Follows words from a text or a selection into the dictionary file. After a first question the
 * text is cut into groups of consecutive words, filtered, sorted and stripped of repeats that
 * differ only by case, then looked up in the dictionary; the new ones are written in front of the
 * old lines. The whole-text command reports to a progress window that can stop the lookup, the
 * selection command shows an hourglass instead. Scripted answers replace the user, and the tests
 * compare the messages, the recorded progress and the bytes of the file, also when the dictionary
 * cannot be read or written.
 */
#include "correction/dictionary/envoi_dico.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/langue.h"
#include "common/program.h"
#include "common/progress.h"
#include "correction/dictionary/ecriture_dico.h"
#include "correction/dictionary/poste_dico_script.h"
#include "support/fixtures.h"

namespace {
using testing_dico::Poste_dico_script;
using testing_dico::W;

// Records the steps and the percentages separately, so their order relative to each other is not
// kept.
class Barre_etat : public Avancement {
 public:
  void etape(const std::string& t) override { etapes.push_back(t); }
  void pourcentage(int v) override { valeurs.push_back(v); }
  std::vector<std::string> etapes;
  std::vector<int> valeurs;
};

// A progress window that records what it is told and can ask for a stop at a chosen poll.
class Fenetre_suivi : public Suivi_envoi {
 public:
  // The count of polls starts at 1, so the default of -1 is never reached and no stop is
  // requested.
  explicit Fenetre_suivi(int arret_apres = -1) : arret_apres_(arret_apres) {}
  void ouvrir() override { evenements.push_back("ouvrir"); }
  void nouveaux(long n) override { compte.push_back(n); }
  void progression(int p) override { progres.push_back(p); }
  // Each call counts as one poll, and the answer is true at the chosen poll alone: with 3 it gives
  // false, false, true, then false again. The command has to act on the first true.
  bool arret_demande() override { return ++passages_ == arret_apres_; }
  void fermer() override { evenements.push_back("fermer"); }
  std::vector<std::string> evenements;
  std::vector<long> compte;
  std::vector<int> progres;

 private:
  int arret_apres_;
  int passages_ = 0;
};

class EnvoiDico : public ::testing::Test {
 protected:
  void SetUp() override {
    langue_correction().francais = 1;
    definir_avancement(&barre);
  }
  void TearDown() override {
    definir_avancement(nullptr);
    // The language is a global setting and one test switches it, so it is put back for those that
    // follow.
    langue_correction().francais = 1;
  }
  std::string dico() const { return fixtures::read_file(folder.file("dico.zub")); }
  fixtures::Program_folder folder;
  Barre_etat barre;
};

// Lines of distinct words, each a valid candidate: "mot" and a count in letters.
std::string mots_distincts(int n) {
  std::string t;
  for (int i = 0; i < n; ++i) {
    std::string m = "mot";
    // Writes i as four base-26 digits, lowest first: 0 gives motaaaa, 1 gives motbaaa, 26 gives
    // motabaa. The words stay distinct up to 26 to the fourth, 456976 of them.
    for (int k = i, c = 0; c < 4; ++c, k /= 26) m.push_back(static_cast<char>('a' + k % 26));
    t += m + "\r\n";
  }
  return t;
}

TEST_F(EnvoiDico, CutsALineIntoGroupsOfConsecutiveWords) {
  std::vector<std::string> groupes;
  decouper_en_groupes("le chat noir", [&](std::string_view g, bool) {
    groupes.emplace_back(g);
    return true;
  });
  // From each word in turn the group grows to the end of the line, so three words give 3 + 2 + 1
  // groups. Those that do not begin the line keep their leading space, which is trimmed later.
  EXPECT_EQ(groupes, (std::vector<std::string>{"le", "le chat", "le chat noir", " chat", " chat noir", " noir"}));
  groupes.clear();
  decouper_en_groupes("mur", [&](std::string_view g, bool) {
    groupes.emplace_back(g);
    return true;
  });
  EXPECT_TRUE(groupes.empty()) << "a line of 3 characters gives nothing";
}

TEST_F(EnvoiDico, KeepsTheCandidatesEachCommandAllows) {
  struct Case {
    std::string texte;
    // The two commands filter differently: "le chat" is too short a group for the whole text but
    // passes for a selection, where it stands at the line start. Both lists come out sorted, which
    // the expected values rely on.
    std::vector<std::string> entier, selection;
    const char* pourquoi;
  };
  // clang-format off
  const Case cases[] = {
      {"le chat noir", {"chat", "chat noir", "noir"}, {"chat", "chat noir", "le chat", "le chat noir", "noir"},
       "size tests differ"},
      {"Chat chat CHAT", {"Chat", "Chat chat"}, {"Chat", "Chat chat", "Chat chat CHAT"},
       "of groups equal but for case, the first met"},
      {"abc\r\nde\r\n\r\nxyz", {}, {}, "lines of three characters or fewer"},
      {W("École neuve"), {"Ecole", "Ecole neuve", "neuve"}, {"Ecole", "Ecole neuve", "neuve"}, "folded capitals"},
      {"chat\nnoir", {"chatnoir"}, {"chatnoir"}, "a lone LF is left out, not a line end"},
      {"(chat noir", {"noir"}, {"noir"}, "form tests after the cut"},
  };
  // clang-format on
  for (const auto& c : cases) {
    auto entier = candidats_texte_entier(c.texte);
    // For the whole text the cleaning is a separate step after the scan, while the selection
    // function returns a finished list.
    nettoyer_candidats(entier);
    EXPECT_EQ(entier, c.entier) << c.pourquoi;
    EXPECT_EQ(candidats_selection(c.texte), c.selection) << c.pourquoi;
  }
}

TEST_F(EnvoiDico, KnowsAWordStoredInAnyLetterCase) {
  // The second line takes one character from Paris, so it decodes to Pur with a capital. The
  // lookup must decode each line from the one before it and then compare without regard to case.
  const std::string dico_zub = " Paris\r\n!ur\r\n chat\r\n";  // Paris, Pur, chat
  const std::vector<std::string> candidats = {"paris", "PARIS", "Pur", "chien", "Chat"};
  // One answer per candidate, in the order of the candidates; only chien is absent.
  EXPECT_EQ(candidats_connus(candidats, dico_zub), (std::vector<bool>{true, true, true, false, true}));
}

TEST_F(EnvoiDico, SendingTheWholeTextWritesNewEntriesInFront) {
  fixtures::write_file(folder.file("dico.zub"), " mur\r\n");
  Poste_dico_script dialogue({true});
  Fenetre_suivi suivi;
  const Bilan_envoi b = envoyer_texte_dico("le chat noir", dialogue, suivi);
  EXPECT_EQ(b.issue, Bilan_envoi::Issue::termine);
  // New lines are written in full, with a space for no shared characters: chat follows "chat noir"
  // and still is not shortened.
  EXPECT_EQ(dico(), " noir\r\n chat noir\r\n chat\r\n mur\r\n");
  // The lines below index both exchanges, so the test stops here if one is missing.
  ASSERT_EQ(dialogue.echanges.size(), 2u);
  EXPECT_EQ(dialogue.echanges[0].texte, question_envoi_dico());
  EXPECT_EQ(dialogue.echanges[0].titre, "Envoyer vers dictionnaire");
  EXPECT_EQ(dialogue.echanges[0].icone, Poste_dico::Icone::information);
  EXPECT_EQ(dialogue.echanges[1].texte, W(" 3 mots ont été enregistrés."));
  EXPECT_EQ(dialogue.echanges[1].titre, "Enregistrer");
  EXPECT_EQ(suivi.evenements, (std::vector<std::string>{"ouvrir", "fermer"}));
  EXPECT_EQ(suivi.compte, (std::vector<long>{1, 2, 3}));
  // The percentage is that of the candidates already done: 0, 1 and 2 out of 3, rounded down. It
  // therefore ends at 66, not at 100.
  EXPECT_EQ(suivi.progres, (std::vector<int>{0, 33, 66}));
  EXPECT_EQ(barre.etapes, (std::vector<std::string>{"Enregistrement dico.", "Attente"}));
  // The rewrite leaves no temporary file behind once the dictionary is in place.
  EXPECT_FALSE(fixtures::file_exists(folder.file("dico.tmp")));
}

TEST_F(EnvoiDico, SendingTheSelectionWritesItsFiveEntries) {
  fixtures::write_file(folder.file("dico.zub"), " mur\r\n");
  Poste_dico_script dialogue({true});
  const Bilan_envoi b = envoyer_selection_dico("le chat noir", dialogue);
  EXPECT_EQ(b.enregistres, 5);
  // Of the six groups only "le" is dropped, being under 4 characters. The sorted list runs from
  // chat to noir and is written in reverse, since each entry goes in front of the one before.
  EXPECT_EQ(dico(), " noir\r\n le chat noir\r\n le chat\r\n chat noir\r\n chat\r\n mur\r\n");
  EXPECT_EQ(dialogue.echanges[0].icone, Poste_dico::Icone::aucune);
  EXPECT_EQ(dialogue.messages(), (std::vector<std::string>{W(" 5 mots ont été enregistrés.")}));
  // Switched on once and off once; a missing second call would leave the pointer busy after the
  // command.
  EXPECT_EQ(dialogue.sabliers, (std::vector<bool>{true, false}));
  EXPECT_EQ(barre.etapes, (std::vector<std::string>{"Enregistrement dico.", "Attente"}));
  // The bar is brought back to 0 at the end, ready for the next task.
  EXPECT_EQ(barre.valeurs.back(), 0);
}

TEST_F(EnvoiDico, FinalMessageByCount) {
  // The count chooses between three wordings, and 1 has its own because the verb and the
  // participle change with it.
  EXPECT_EQ(message_enregistres(0), W(" Aucun mot n'a été enregistré."));
  EXPECT_EQ(message_enregistres(1), W(" 1 mot a été enregistré."));
  EXPECT_EQ(message_enregistres(12), W(" 12 mots ont été enregistrés."));
}

TEST_F(EnvoiDico, KnownWordsAreNotWrittenAgain) {
  struct Case {
    std::string texte;
    bool selection;
    std::string attendu;
    const char* pourquoi;
  };
  // Where nothing new is found the file must keep exactly these bytes. CHAT with chien shows the
  // mixed case: CHAT matches the stored chat, and only chien is added above the old lines.
  const std::string ancien = " Paris\r\n chat\r\n";
  const Case cases[] = {
      {"Paris", false, ancien, "stored with a capital: known to the whole-text command too"},
      {"paris", true, ancien, "any case, selection"},
      {"CHAT\r\nchien", false, " chien\r\n" + ancien, "one known, one new"},
      {"abc\r\nxy", false, ancien, "nothing to send"},
      {"", true, ancien, "empty selection"},
  };
  for (const auto& c : cases) {
    fixtures::write_file(folder.file("dico.zub"), ancien);
    Poste_dico_script dialogue({true});
    Fenetre_suivi suivi;
    const Bilan_envoi b =
        c.selection ? envoyer_selection_dico(c.texte, dialogue) : envoyer_texte_dico(c.texte, dialogue, suivi);
    EXPECT_EQ(dico(), c.attendu) << c.pourquoi;
    // The final message appears even for a count of zero, including for an empty selection.
    EXPECT_EQ(dialogue.messages(), (std::vector<std::string>{message_enregistres(b.enregistres)})) << c.pourquoi;
  }
}

TEST_F(EnvoiDico, NoToTheFirstQuestionDoesNothing) {
  fixtures::write_file(folder.file("dico.zub"), " mur\r\n");
  Poste_dico_script dialogue({false});
  Fenetre_suivi suivi;
  EXPECT_EQ(envoyer_texte_dico("le chat noir", dialogue, suivi).issue, Bilan_envoi::Issue::refuse);
  // Neither the window nor the status bar is touched before the user agrees.
  EXPECT_TRUE(suivi.evenements.empty());
  EXPECT_TRUE(barre.etapes.empty());
  // A new script is needed because the first one has used its only answer, and a question without
  // an answer fails the test.
  Poste_dico_script dialogue2({false});
  EXPECT_EQ(envoyer_selection_dico("le chat noir", dialogue2).issue, Bilan_envoi::Issue::refuse);
  EXPECT_EQ(dico(), " mur\r\n");
}

TEST_F(EnvoiDico, MoreThanTheLimitOfCandidatesAsksFirst) {
  // The second old line depends on the first, so the test also shows that inserting lines above
  // does not disturb that chain.
  const std::string ancien = " mur\r\n!aisons\r\n";
  fixtures::write_file(folder.file("dico.zub"), ancien);
  // One candidate above the limit, the smallest number that brings up the second question.
  const std::string texte = mots_distincts(static_cast<int>(kCandidatsMaxi) + 1);
  {
    // Yes to the sending, then No to the long text: the command gives up, closes its window and
    // leaves the file alone.
    Poste_dico_script dialogue({true, false});
    Fenetre_suivi suivi;
    EXPECT_EQ(envoyer_texte_dico(texte, dialogue, suivi).issue, Bilan_envoi::Issue::abandonne);
    EXPECT_EQ(dialogue.echanges.at(1).texte, question_texte_trop_long());
    EXPECT_EQ(dialogue.echanges.at(1).icone, Poste_dico::Icone::question);
    EXPECT_EQ(dialogue.echanges.size(), 2u) << "no final message";
    EXPECT_EQ(suivi.evenements, (std::vector<std::string>{"ouvrir", "fermer"}));
    EXPECT_EQ(dico(), ancien);
  }
  Poste_dico_script dialogue({true, true});
  Fenetre_suivi suivi;
  EXPECT_EQ(envoyer_texte_dico(texte, dialogue, suivi).enregistres, static_cast<long>(kCandidatsMaxi) + 1);
  // The old lines are kept byte for byte. mur now follows motaaaa, with which it shares an m, yet
  // its line stays full, and a full line decodes correctly after any entry.
  EXPECT_EQ(dico().substr(dico().size() - ancien.size()), ancien);
}

TEST_F(EnvoiDico, TheListIsCleanedOnceDuringTheScan) {
  // 30001 copies of one word pass the cleaning threshold; cleaned then, the
  // list ends far below the limit, so no question is asked.
  std::string texte;
  // The bound is inclusive, which gives one copy more than the threshold and so sets off the
  // cleaning.
  for (size_t i = 0; i <= kCandidatsNettoyage; ++i) texte += "chat\r\n";
  texte += mots_distincts(2000);
  // One chat left from all the copies, plus the 2000 distinct words.
  EXPECT_EQ(candidats_texte_entier(texte).size(), 2001u);
  fixtures::write_file(folder.file("dico.zub"), "");
  // With a single answer available, a question about the length would fail the test.
  Poste_dico_script dialogue({true});
  Fenetre_suivi suivi;
  EXPECT_EQ(envoyer_texte_dico(texte, dialogue, suivi).enregistres, 2001);
}

TEST_F(EnvoiDico, StoppingTheLookupWritesWhatWasFound) {
  fixtures::write_file(folder.file("dico.zub"), " chat\r\n");
  Poste_dico_script dialogue({true});
  Fenetre_suivi suivi(3);  // stop at the third candidate
  const Bilan_envoi b = envoyer_texte_dico("chat\r\nchien\r\ncheval\r\nmouton", dialogue, suivi);
  // The candidates are looked up in sorted order: chat is known, cheval and chien are new. The
  // stop is read after the third lookup, so chien still counts and mouton is never reached. The
  // result lists them in file order, the last found first.
  EXPECT_EQ(b.nouveaux, (std::vector<std::string>{"chien", "cheval"})) << "chat, cheval, chien looked up";
  EXPECT_EQ(dico(), " chien\r\n cheval\r\n chat\r\n");
  EXPECT_EQ(dialogue.messages(), (std::vector<std::string>{W(" 2 mots ont été enregistrés.")}));
}

TEST_F(EnvoiDico, MissingDictionaryStartsEmptyAndTheLanguagePicksTheFile) {
  langue_correction().francais = 0;
  Poste_dico_script dialogue({true});
  // hello, hello world and world all pass, and the absent file counts as an empty dictionary that
  // the write creates.
  EXPECT_EQ(envoyer_selection_dico("hello world", dialogue).enregistres, 3);
  EXPECT_EQ(fixtures::read_file(folder.file("dico_ang.zub")), " world\r\n hello world\r\n hello\r\n");
  EXPECT_FALSE(fixtures::file_exists(folder.file("dico.zub")));
}

TEST_F(EnvoiDico, AnUnreadableDictionaryStopsTheCommand) {
  // A folder with the dictionary's name exists but cannot be read as a file. Were it taken for a
  // missing dictionary, the command would go on to write a new one in its place.
  ASSERT_EQ(::mkdir(folder.file("dico.zub").c_str(), 0755), 0);
  for (const bool selection : {false, true}) {
    Poste_dico_script dialogue({true});
    Fenetre_suivi suivi;
    const Bilan_envoi b =
        selection ? envoyer_selection_dico("chat noir", dialogue) : envoyer_texte_dico("chat noir", dialogue, suivi);
    EXPECT_EQ(b.issue, Bilan_envoi::Issue::dico_illisible);
    // The first question is still asked, since its answer is used up, but the only message is the
    // one about the unreadable file.
    EXPECT_EQ(dialogue.messages(), (std::vector<std::string>{message_dico_illisible("dico.zub")}));
    EXPECT_TRUE(suivi.evenements.empty());
  }
  EXPECT_FALSE(fixtures::file_exists(folder.file("dico.tmp")));
}

TEST_F(EnvoiDico, AFailedRewriteLeavesTheDictionaryAsItWas) {
  const std::string ancien = " mur\r\n";
  fixtures::write_file(folder.file("dico.zub"), ancien);
  // Writes fail from here to the end of the test, so the old dictionary has to be created first.
  const fixtures::Full_disk plein;
  for (const bool selection : {false, true}) {
    Poste_dico_script dialogue({true});
    Fenetre_suivi suivi;
    const Bilan_envoi b =
        selection ? envoyer_selection_dico("chat noir", dialogue) : envoyer_texte_dico("chat noir", dialogue, suivi);
    EXPECT_EQ(b.issue, Bilan_envoi::Issue::echec_ecriture);
    // Three new entries were found, but the count tells what reached the file, and nothing did.
    EXPECT_EQ(b.enregistres, 0);
    EXPECT_EQ(dialogue.messages(), (std::vector<std::string>{message_echec_ecriture("dico.zub")}));
    EXPECT_EQ(dico(), ancien);
  }
}

}  // namespace
