/*
 * Checks the removal of entries from a dictionary file whose lines are coded against the line
 * before them. The first tests call the text steps alone, lignes_a_retirer for the words and
 * retirer_entrees for the rewrite. The fixture tests run the two commands, one for a selection and
 * one for a whole text, on a dictionary file in a test folder. Each command takes its answers from
 * a Poste_dico_script and returns a Bilan_suppression that tells whether the file was rewritten or
 * what failed.
 */
#include "correction/dictionary/suppression_dico.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/langue.h"
#include "common/program.h"
#include "correction/dictionary/ecriture_dico.h"
#include "correction/dictionary/ecriture_dico_internal.h"
#include "correction/dictionary/poste_dico_script.h"
#include "support/fixtures.h"

namespace {
using testing_dico::Poste_dico_script;
using testing_dico::W;

// The first character of a line gives, as its code minus 32, how many characters to keep from the
// entry before: a space keeps none, ! one and & six, or the whole entry if it is shorter. So "
// maison", "&s", "!ur" read maison, maisons, mur.
TEST(SuppressionDico, RemovesWholeEntriesAndRecodesTheNextLine) {
  struct Case {
    std::string dico;
    std::vector<std::string> lignes;
    std::string attendu;
    const char* pourquoi;
  };
  // Removing an entry takes away the base of the next line, which is therefore written in full;
  // later lines keep their code. In the case of the empty entry, "!ien" has no letter to borrow
  // and reads "ien", so it is not the "rien" asked for and stays.
  const Case cases[] = {
      {" maison\r\n&s\r\n!ur\r\n", {"MAISON"}, " maisons\r\n!ur\r\n", "first entry removed: the next is full"},
      {" maison\r\n&s\r\n!ur\r\n", {"maisons"}, " maison\r\n mur\r\n", "the line after a removed one is full"},
      {" maison\r\n&s\r\n!ur\r\n&s\r\n", {"maison", "maisons"}, " mur\r\n&s\r\n", "two in a row"},
      {" maison\r\n&s\r\n!ur\r\n", {"maison "}, " maison\r\n&s\r\n!ur\r\n", "a trailing space counts"},
      {" Maison\r\n maison\r\n!ur\r\n", {"mAiSoN"}, " mur\r\n", "every case variant goes"},
      {" Ecole\r\n", {W("École")}, " Ecole\r\n", "the line is not folded"},
      {" chat\r\n \r\n!ien\r\n", {"rien"}, " chat\r\n ien\r\n", "empty entries always go"},
      {" chat\n!ien", {"rien"}, " chat\r\n!ien\r\n", "lines end with CR LF once rewritten"},
  };
  for (const auto& c : cases) EXPECT_EQ(retirer_entrees(c.dico, c.lignes), c.attendu) << c.pourquoi;
}

TEST(SuppressionDico, LinesOfTheTextAreTakenAsTheyStand) {
  EXPECT_EQ(lignes_a_retirer("chat\r\n\r\n noir \r\nmur"), (std::vector<std::string>{"chat", " noir ", "mur"}));
  EXPECT_EQ(lignes_a_retirer("ch\nat\r\n"), (std::vector<std::string>{"chat"})) << "a lone LF is left out";
  EXPECT_TRUE(lignes_a_retirer("").empty());
}

// A macros window reduced to two flags; fermer only clears ouverte_, so a test can tell from
// ouverte() whether the command closed it.
class Macros : public Fenetre_macros {
 public:
  Macros(bool ouverte, bool modifiee) : ouverte_(ouverte), modifiee_(modifiee) {}
  bool ouverte() const override { return ouverte_; }
  bool lignes_non_enregistrees() const override { return modifiee_; }
  void fermer() override { ouverte_ = false; }

 private:
  bool ouverte_;
  bool modifiee_;
};

class SuppressionCommande : public ::testing::Test {
 protected:
  void SetUp() override {
    langue_correction().francais = 1;
    fixtures::write_file(folder.file("dico.zub"), kDico);
  }
  // The write replacement outlives the test that sets it, so it is cleared here even when a failed
  // ASSERT ends that test early.
  void TearDown() override { ecriture_dico_internal::definir_remplacement({}); }
  std::string dico() const { return fixtures::read_file(folder.file("dico.zub")); }
  static constexpr const char* kDico = " maison\r\n&s\r\n!ur\r\n";
  fixtures::Program_folder folder;
};

TEST_F(SuppressionCommande, SelectionRemovesItsLines) {
  Poste_dico_script dialogue({true});
  const Bilan_suppression b = supprimer_selection_dico("MAISON", dialogue);
  EXPECT_TRUE(b.reecrit);
  EXPECT_EQ(dico(), " maisons\r\n!ur\r\n");
  ASSERT_EQ(dialogue.echanges.size(), 1u) << "no message at the end";
  EXPECT_EQ(dialogue.echanges[0].texte, question_suppression_dico());
  EXPECT_EQ(dialogue.echanges[0].titre, "Supprimer du dictionnaire");
  EXPECT_EQ(dialogue.sabliers, (std::vector<bool>{true, false}));
}

TEST_F(SuppressionCommande, AnEmptySelectionOrNoChangesNothing) {
  struct Case {
    std::string texte;
    bool reponse;
    const char* pourquoi;
  };
  // The first two cases answer Yes, so it is the empty text and not the answer that leaves the
  // file alone.
  for (const Case& c :
       {Case{"", true, "empty selection"}, Case{"\r\n\r\n", true, "empty lines"}, Case{"maison", false, "No"}}) {
    Poste_dico_script dialogue({c.reponse});
    EXPECT_FALSE(supprimer_selection_dico(c.texte, dialogue).reecrit) << c.pourquoi;
    EXPECT_EQ(dico(), kDico) << c.pourquoi;
  }
}

TEST_F(SuppressionCommande, WholeTextStopsExtractionAndAsksBeforeDroppingMacroRows) {
  struct Case {
    bool ouverte, modifiee;
    std::deque<bool> reponses;
    bool reste_ouverte;
    const char* pourquoi;
  };
  // The first answer is for the deletion, the second for closing the macros window. A No to the
  // second leaves the window open but does not hold back the deletion. A window that is not open
  // needs no second answer, even with modifiee set.
  const Case cases[] = {
      {true, false, {true}, false, "nothing unsaved: closed"},
      {true, true, {true, false}, true, "unsaved rows and No: left open"},
      {true, true, {true, true}, false, "unsaved rows and Yes: closed"},
      {false, true, {true}, false, "not open"},
  };
  for (const auto& c : cases) {
    fixtures::write_file(folder.file("dico.zub"), kDico);
    // Raised first, so that the later check proves the command lowered it.
    drapeau_extraction().demarrer();
    Macros macros(c.ouverte, c.modifiee);
    Poste_dico_script dialogue(c.reponses);
    supprimer_texte_dico("maisons\r\nmur", dialogue, &macros);
    EXPECT_EQ(dico(), " maison\r\n") << c.pourquoi;
    EXPECT_FALSE(extraction_en_cours()) << c.pourquoi;
    EXPECT_EQ(macros.ouverte(), c.reste_ouverte) << c.pourquoi;
    if (dialogue.echanges.size() > 1) {
      EXPECT_EQ(dialogue.echanges[1].texte, question_fermer_macros());
    }
  }
}

TEST_F(SuppressionCommande, TheLanguagePicksTheDictionary) {
  langue_correction().francais = 0;
  fixtures::write_file(folder.file("dico_ang.zub"), " house\r\n&s\r\n");
  Poste_dico_script dialogue({true});
  supprimer_selection_dico("house", dialogue);
  EXPECT_EQ(fixtures::read_file(folder.file("dico_ang.zub")), " houses\r\n");
  EXPECT_EQ(dico(), kDico);
  // The language is global and TearDown does not restore it.
  langue_correction().francais = 1;
}

TEST_F(SuppressionCommande, FailuresLeaveTheDictionaryAsItWas) {
  // A rename that fails after the copy was written in full.
  ecriture_dico_internal::definir_remplacement([](const std::string&, const std::string& tmp, std::string_view c) {
    fixtures::write_file(tmp, std::string(c));
    return false;
  });
  Poste_dico_script dialogue({true});
  EXPECT_EQ(supprimer_selection_dico("maison", dialogue).issue, Bilan_suppression::Issue::echec_ecriture);
  EXPECT_EQ(dico(), kDico);
  EXPECT_EQ(dialogue.messages(), (std::vector<std::string>{message_echec_ecriture("dico.zub")}));
  ecriture_dico_internal::definir_remplacement({});

  // A dictionary that cannot be read is left alone.
  std::remove(folder.file("dico.zub").c_str());
  // A directory under the dictionary's name exists but cannot be read as a file, which gives
  // dico_illisible. It has to be removed again before the missing-file case below.
  ASSERT_EQ(::mkdir(folder.file("dico.zub").c_str(), 0755), 0);
  Poste_dico_script dialogue2({true});
  Macros macros(false, false);
  EXPECT_EQ(supprimer_texte_dico("maison", dialogue2, &macros).issue, Bilan_suppression::Issue::dico_illisible);
  EXPECT_EQ(dialogue2.messages(), (std::vector<std::string>{message_dico_illisible("dico.zub")}));

  // A missing one has nothing to remove and is not created.
  ::rmdir(folder.file("dico.zub").c_str());
  Poste_dico_script dialogue3({true});
  EXPECT_FALSE(supprimer_selection_dico("maison", dialogue3).reecrit);
  EXPECT_FALSE(fixtures::file_exists(folder.file("dico.zub")));
}

}  // namespace
