/*
 * Checks ajouter_fichier_dico, which reads a word list line by line and adds the accepted entries
 * to the dictionary file in batches. A scripted dialogue answers the question and keeps the
 * messages, while Fenetre_fichier records what the progress window is told and can ask for a stop.
 * The tests then compare the file's content, the returned counts and the messages. They cover the
 * choice of entries, the order of batches, stopping, refusal and failures of reading or writing.
 * The dictionary has to be in place before the call, as new entries go ahead of the old ones.
 */
#include "correction/dictionary/ajout_fichier.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/langue.h"
#include "correction/dictionary/ecriture_dico.h"
#include "correction/dictionary/ecriture_dico_internal.h"
#include "correction/dictionary/envoi_dico.h"
#include "correction/dictionary/ligne_dico.h"
#include "correction/dictionary/poste_dico_script.h"
#include "support/fixtures.h"

namespace {
using testing_dico::Poste_dico_script;
using testing_dico::W;

class Fenetre_fichier : public Suivi_ajout_fichier {
 public:
  explicit Fenetre_fichier(long arret_apres = -1) : arret_apres_(arret_apres) {}
  void debut() override { ++debuts; }
  void ligne_en_cours(const std::string& l) override { lignes.push_back(l); }
  bool apres_ligne(long ajoutes, long lus) override {
    compteurs.push_back(compteur_ajout_fichier(ajoutes, lus));
    // True asks the reader to stop after this line. The default of -1 matches no count of lines
    // read, so the whole file is read.
    return lus == arret_apres_;
  }
  int debuts = 0;
  std::vector<std::string> lignes;
  std::vector<std::string> compteurs;

 private:
  long arret_apres_;
};

class AjoutFichier : public ::testing::Test {
 protected:
  void SetUp() override { langue_correction().francais = 1; }
  // Removes the replacement set by a test: it captures that test's local variables by reference
  // and must not be called in a later one.
  void TearDown() override { ecriture_dico_internal::definir_remplacement({}); }
  std::string dico() const { return fixtures::read_file(folder.file("dico.zub")); }
  // The same file name is used each time, so a second call replaces the earlier list.
  std::string source(const std::string& contenu) const {
    fixtures::write_file(folder.file("mots.txt"), contenu);
    return folder.file("mots.txt");
  }
  fixtures::Program_folder folder;
};

// Word i of a list: a prefix, "ot" and i in four letters, most significant
// first, so that the words sort in the order of i.
std::string mot(int i, char prefixe = 'm') {
  std::string m = {prefixe, 'o', 't', 'a', 'a', 'a', 'a'};
  // Writes i in base 26 from the last letter back to index 3: 27 gives remainder 1, then 1 again,
  // hence "motaabb". Four letters allow 456,976 distinct words; beyond that they would repeat.
  for (int k = i, c = 6; c >= 3; --c, k /= 26) m[static_cast<size_t>(c)] = static_cast<char>('a' + k % 26);
  return m;
}

// n distinct words, one a line.
std::string liste_mots(int n, char prefixe = 'm') {
  std::string t;
  for (int i = 0; i < n; ++i) t += mot(i, prefixe) + "\r\n";
  return t;
}

// Two comparisons are at work: pending entries are matched without regard to case, the dictionary
// exactly. So "chat" after a pending "Chat" is dropped, yet "Chat" is added beside a stored
// "chat". In the last case mur is already there, and the pending chat and noir are written from
// the highest down, ahead of it.
TEST_F(AjoutFichier, EachLineIsOneCandidate) {
  struct Case {
    std::string fichier;
    std::string ancien;
    std::string attendu;
    long ajoutes;
    const char* pourquoi;
  };
  const Case cases[] = {
      {"chat noir\r\n", "", " chat noir\r\n", 1, "several words are one candidate"},
      {"Chat\r\nchat\r\nCHAT\r\n", "", " Chat\r\n", 1, "equal but for case while pending: the first"},
      {"Chat\r\n", " chat\r\n", " Chat\r\n chat\r\n", 1, "the dictionary is searched exactly"},
      {"chat\r\n", " chat\r\n", " chat\r\n", 0, "already there"},
      {"maison au\r\nmaison a\r\nabc\r\n", "", "", 0, "size tests"},
      {W("»chat«\r\n(chat\r\nchat ;\r\n"), "", "", 0, "form tests, « » in order too"},
      {W("  Écoles  \r\n"), "", " Ecoles\r\n", 1, "normalised"},
      {"noir\nchat\nmur", " mur\r\n", " noir\r\n chat\r\n mur\r\n", 2, "lone LF line ends; sorted, written last first"},
  };
  for (const auto& c : cases) {
    // Rewritten for each case, since they share one folder and would otherwise inherit the
    // previous entries.
    fixtures::write_file(folder.file("dico.zub"), c.ancien);
    Poste_dico_script dialogue({true});
    Fenetre_fichier fenetre;
    const Bilan_ajout_fichier b = ajouter_fichier_dico(source(c.fichier), dialogue, fenetre);
    EXPECT_EQ(b.issue, Bilan_ajout_fichier::Issue::termine) << c.pourquoi;
    EXPECT_EQ(dico(), c.ancien.empty() && c.ajoutes == 0 ? "" : c.attendu) << c.pourquoi;
    EXPECT_EQ(b.ajoutes, c.ajoutes) << c.pourquoi;
    EXPECT_EQ(dialogue.messages(), (std::vector<std::string>{message_enregistres(c.ajoutes)})) << c.pourquoi;
  }
}

TEST_F(AjoutFichier, ShowsEachLineAndTheCounters) {
  fixtures::write_file(folder.file("dico.zub"), " chat\r\n");
  Poste_dico_script dialogue({true});
  Fenetre_fichier fenetre;
  ajouter_fichier_dico(source("  chien\r\nchat\r\nab\r\n"), dialogue, fenetre);
  EXPECT_EQ(fenetre.debuts, 1);
  EXPECT_EQ(fenetre.lignes, (std::vector<std::string>{"  chien", "chat", "ab"})) << "as read";
  // Added over read: chien counts, chat is already stored and ab is refused, so only the second
  // number moves on.
  EXPECT_EQ(fenetre.compteurs, (std::vector<std::string>{"1/1", "1/2", "1/3"}));
}

TEST_F(AjoutFichier, ALongFileIsWrittenInBatches) {
  const int n = 2 * static_cast<int>(kLotMaxi) + 5000;
  fixtures::write_file(folder.file("dico.zub"), " vieux\r\n");
  Poste_dico_script dialogue({true});
  Fenetre_fichier fenetre;
  const Bilan_ajout_fichier b = ajouter_fichier_dico(source(liste_mots(n)), dialogue, fenetre);
  EXPECT_EQ(b.ajoutes, n);
  // Each batch carries kLotMaxi + 1 entries, the rest goes at the end.
  EXPECT_EQ(b.lots, 3);
  const std::vector<std::string> entrees = entrees_dico(dico());
  // Fatal on failure, because the positions read below rely on this size.
  ASSERT_EQ(entrees.size(), static_cast<size_t>(n) + 1);
  const size_t lot = kLotMaxi + 1;
  // What is left after two full batches: 2 x kLotMaxi + 5000 - 2 x (kLotMaxi + 1) = 4998. The file
  // therefore holds 4998 entries of the third batch, then the second, then the first, and the old
  // word at the end.
  const size_t dernier = static_cast<size_t>(n) - 2 * lot;
  // The last batch stands first; each batch runs from its highest entry down.
  EXPECT_EQ(entrees.front(), mot(n - 1)) << "the highest word of the last batch";
  EXPECT_TRUE(std::is_sorted(entrees.begin(), entrees.begin() + static_cast<long>(dernier), std::greater<>()));
  EXPECT_TRUE(std::is_sorted(entrees.begin() + static_cast<long>(dernier),
                             entrees.begin() + static_cast<long>(dernier + lot), std::greater<>()));
  EXPECT_EQ(entrees[dernier], mot(2 * static_cast<int>(lot) - 1)) << "the second batch follows";
  EXPECT_EQ(entrees[dernier + 2 * lot - 1], mot(0)) << "the first word closes the first batch";
  EXPECT_EQ(entrees.back(), "vieux");
  EXPECT_EQ(dialogue.messages(), (std::vector<std::string>{message_enregistres(n)}));
}

TEST_F(AjoutFichier, AWordWrittenInAnEarlierBatchIsLookedUpExactly) {
  // The first batch closes with "Motaaaa"; the same word in small letters
  // afterwards is new to an exact search, as it would be after the batch.
  std::string t = "Motaaaa\r\n" + liste_mots(static_cast<int>(kLotMaxi), 'x') + "motaaaa\r\nMotaaaa\r\n";
  fixtures::write_file(folder.file("dico.zub"), "");
  Poste_dico_script dialogue({true});
  Fenetre_fichier fenetre;
  const Bilan_ajout_fichier b = ajouter_fichier_dico(source(t), dialogue, fenetre);
  EXPECT_EQ(b.ajoutes, static_cast<long>(kLotMaxi) + 2);
  EXPECT_EQ(entrees_dico(dico()).front(), "motaaaa");
}

TEST_F(AjoutFichier, StoppingWritesWhatIsPending) {
  fixtures::write_file(folder.file("dico.zub"), "");
  Poste_dico_script dialogue({true});
  // Stops after the second line, so cheval is not read, while the two pending words are still
  // written and announced as usual.
  Fenetre_fichier fenetre(2);
  const Bilan_ajout_fichier b = ajouter_fichier_dico(source("chat\r\nchien\r\ncheval\r\n"), dialogue, fenetre);
  EXPECT_EQ(b.lus, 2);
  EXPECT_EQ(dico(), " chien\r\n chat\r\n");
  EXPECT_EQ(dialogue.messages(), (std::vector<std::string>{W(" 2 mots ont été enregistrés.")}));
}

TEST_F(AjoutFichier, NoOrAnUnopenableFileAddsNothing) {
  fixtures::write_file(folder.file("dico.zub"), " mur\r\n");
  {
    Poste_dico_script dialogue({false});
    Fenetre_fichier fenetre;
    EXPECT_EQ(ajouter_fichier_dico(source("chat\r\n"), dialogue, fenetre).issue, Bilan_ajout_fichier::Issue::refuse);
    // A refusal leaves the file as it was and never starts the window.
    EXPECT_EQ(fenetre.debuts, 0) << "the window stays idle";
  }
  Poste_dico_script dialogue({true});
  Fenetre_fichier fenetre;
  // This file was never created. The work still closes with the usual message, for zero words, and
  // the dictionary is unchanged.
  const Bilan_ajout_fichier b = ajouter_fichier_dico(folder.file("absent.txt"), dialogue, fenetre);
  EXPECT_EQ(b.lus, 0);
  EXPECT_EQ(dialogue.messages(), (std::vector<std::string>{message_enregistres(0)}));
  EXPECT_EQ(dico(), " mur\r\n");
}

TEST_F(AjoutFichier, AnUnreadableDictionaryIsNeverOverwritten) {
  // A directory under the dictionary's name exists but cannot be read as a file, even by root,
  // whom permission bits would not stop.
  ASSERT_EQ(::mkdir(folder.file("dico.zub").c_str(), 0755), 0);
  Poste_dico_script dialogue({true});
  Fenetre_fichier fenetre;
  const Bilan_ajout_fichier b = ajouter_fichier_dico(source("chat\r\n"), dialogue, fenetre);
  EXPECT_EQ(b.issue, Bilan_ajout_fichier::Issue::dico_illisible);
  EXPECT_EQ(dialogue.messages(), (std::vector<std::string>{message_dico_illisible("dico.zub")}));
  EXPECT_EQ(fenetre.debuts, 0);
}

TEST_F(AjoutFichier, AFailedBatchStopsTheWorkAndKeepsTheEarlierOnes) {
  // The first rewrite goes through, the second fails as a failed rename would:
  // the file keeps the first batch only.
  int appels = 0;
  ecriture_dico_internal::definir_remplacement(
      [&](const std::string& chemin, const std::string& tmp, std::string_view contenu) {
        // Returning false without writing leaves the first batch's content on disk, which is what
        // the entry count below relies on.
        if (++appels == 2) return false;
        // The comma operator drops the result of write_file and reports success.
        return fixtures::write_file(chemin, std::string(contenu)), true;
      });
  fixtures::write_file(folder.file("dico.zub"), " vieux\r\n");
  Poste_dico_script dialogue({true});
  Fenetre_fichier fenetre;
  const Bilan_ajout_fichier b =
      ajouter_fichier_dico(source(liste_mots(static_cast<int>(2 * kLotMaxi) + 10)), dialogue, fenetre);
  EXPECT_EQ(b.issue, Bilan_ajout_fichier::Issue::echec_ecriture);
  // Only the batch that reached the file counts, not the entries of the failed one.
  EXPECT_EQ(b.ecrits, static_cast<long>(kLotMaxi) + 1);
  EXPECT_EQ(b.lus, static_cast<long>(2 * kLotMaxi) + 2) << "stopped at the line that filled the second batch";
  // One full batch of kLotMaxi + 1 entries, plus vieux.
  EXPECT_EQ(entrees_dico(dico()).size(), kLotMaxi + 2);
  // The failure is announced first, then the number of words that were really saved.
  EXPECT_EQ(dialogue.messages(), (std::vector<std::string>{message_echec_ecriture("dico.zub"),
                                                           message_enregistres(static_cast<long>(kLotMaxi) + 1)}));
}

}  // namespace
