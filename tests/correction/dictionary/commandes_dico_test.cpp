// The main window's dictionary commands through their windows, with every
// message box answered by script.
#include "correction/dictionary/commandes_dico.h"

#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "common/langue.h"
#include "common/program.h"
#include "common/progress.h"
#include "correction/dictionary/fenetres_dico.h"
#include "platform/testing.h"
#include "support/fixtures.h"

namespace {
namespace script = platform::testing;
using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

// A bare form in the role of the main window. The tests look only at whether the commands disable
// and enable it again.
class Principale : public platform::Form {};

// Keeps each step text sent to the status bar in order, so that a test can read the latest one
// with back().
class Barre_etat : public Avancement {
 public:
  void etape(const std::string& t) override { etapes.push_back(t); }
  std::vector<std::string> etapes;
};

// Each test gets its own program folder, a shown main window and a recording status bar. The
// dictionary windows are not members: they are reached through the forms functions and have to be
// destroyed by hand in TearDown.
class CommandesDico : public ::testing::Test {
 protected:
  void SetUp() override {
    langue_correction().francais = 1;
    definir_avancement(&barre);
    principale.Show();
  }
  void TearDown() override {
    // The bar is a member of the fixture, so it is detached here, before its destruction would
    // leave a dangling pointer behind.
    definir_avancement(nullptr);
    forms::detruire_fenetres_dico();
  }
  std::string dico() const { return fixtures::read_file(folder.file("dico.zub")); }
  // Writes mots.txt and returns its path, ready to be the answer of an open dialog. A second call
  // overwrites the first file, so only one word list exists at a time.
  std::string fichier(const std::string& contenu) const {
    fixtures::write_file(folder.file("mots.txt"), contenu);
    return folder.file("mots.txt");
  }
  fixtures::Program_folder folder;
  Principale principale;
  Barre_etat barre;
};

TEST_F(CommandesDico, ProgressWindowWordsFollowTheCount) {
  struct Case {
    const char* compteur;
    const char* libelle;
  };
  // Singular for 0 and 1 and plural from 2, as in French. The text "0 / 0" is not a plain number
  // and takes the plural.
  for (const Case& c :
       {Case{"0", "mot ajouté dans le dictionnaire."}, Case{"1", "mot ajouté dans le dictionnaire."},
        Case{"2", "mots ajoutés dans le dictionnaire."}, Case{"0 / 0", "mots ajoutés dans le dictionnaire."}}) {
    // Setting the counter caption is enough to change the words beside it; no other call is made.
    forms::ajout_dico().Label3.set_Caption(c.compteur);
    EXPECT_EQ(forms::ajout_dico().Label1.Caption(), cp1252::from_utf8(c.libelle)) << c.compteur;
  }
  forms::ajout_dico().Unload();
}

TEST_F(CommandesDico, SendingTheWholeTextShowsTheProgressWindow) {
  fixtures::write_file(folder.file("dico.zub"), " mur\r\n");
  script::Dialogs dialogs;
  dialogs.expect_message(question_envoi_dico(), vbYes, "Envoyer vers dictionnaire")
      .expect_message(cp1252::from_utf8(" 3 mots ont été enregistrés."), vbOK, "Enregistrer");
  const Bilan_envoi b = commandes_dico::envoyer_texte(principale, "le chat noir");
  EXPECT_EQ(b.enregistres, 3);
  // "le" is under 4 characters, "le chat" is a group under 8, and "le chat noir" is a group of
  // three opening with a two-letter word, so three of the six groups remain. Each goes in front of
  // the previous one, which gives the reverse of their sorted order above the old line.
  EXPECT_EQ(dico(), " noir\r\n chat noir\r\n chat\r\n mur\r\n");
  EXPECT_EQ(dialogs.shown().at(0).buttons, platform::vbYesNo + platform::vbInformation);
  EXPECT_FALSE(forms::ajout_dico().Visible());
  EXPECT_TRUE(principale.Enabled());
}

TEST_F(CommandesDico, QuitterStopsTheLookupAndTheFoundEntriesAreWritten) {
  fixtures::write_file(folder.file("dico.zub"), "");
  std::string texte;
  // The six-digit number makes every word distinct and ten characters long, for example
  // mot100000x, so all 20000 are valid candidates.
  for (int i = 0; i < 20000; ++i) texte += "mot" + std::to_string(100000 + i) + "x\r\n";
  script::Dialogs dialogs;
  // The texts are left unchecked here because the final count depends on when the stop arrives.
  dialogs.answer_message(vbYes).answer_message(vbOK);
  bool desactivee = false;
  // Queued before the call below, which returns only when the sending is over, so the click can
  // only happen from inside it, while the lookup runs.
  script::after(0, [&] {
    desactivee = !principale.Enabled();
    script::click(forms::ajout_dico().Command1);
  });
  const Bilan_envoi b = commandes_dico::envoyer_texte(principale, texte);
  EXPECT_TRUE(desactivee) << "the main window is disabled while the window shows";
  EXPECT_GT(b.enregistres, 0);
  // Fewer than 20000 shows that the stop was obeyed, and more than 0 that what had been found by
  // then was kept.
  EXPECT_LT(b.enregistres, 20000);
  EXPECT_EQ(dialogs.shown().at(1).text, message_enregistres(b.enregistres));
  EXPECT_TRUE(principale.Enabled());
}

TEST_F(CommandesDico, SelectionAndRemoval) {
  // Decoded, the file holds maison, maisons (six shared characters and an s) and mur (one shared
  // character and ur).
  fixtures::write_file(folder.file("dico.zub"), " maison\r\n&s\r\n!ur\r\n");
  {
    script::Dialogs dialogs;
    dialogs.expect_message(question_envoi_dico(), vbYes).expect_message(message_enregistres(1), vbOK);
    EXPECT_EQ(commandes_dico::envoyer_selection("chat").enregistres, 1);
    EXPECT_EQ(dialogs.shown().at(0).buttons, platform::vbYesNo);
  }
  EXPECT_FALSE(platform::hourglass());
  {
    script::Dialogs dialogs;
    dialogs.expect_message(question_suppression_dico(), vbYes, "Supprimer du dictionnaire");
    // Letter case is ignored but the whole entry must match: MAISON removes maison and leaves
    // maisons.
    commandes_dico::supprimer_selection("MAISON");
  }
  // maisons was stored as a difference from maison. With that line gone it follows chat, shares
  // nothing with it and must be written in full, while mur still takes its m from maisons and
  // keeps its line.
  EXPECT_EQ(dico(), " chat\r\n maisons\r\n!ur\r\n");
  // The main window is disabled and the extraction flag raised beforehand, to see that the removal
  // of a whole text ends by undoing both.
  principale.set_Enabled(false);
  drapeau_extraction().demarrer();
  {
    script::Dialogs dialogs;
    dialogs.expect_message(question_suppression_dico(), vbYes);
    commandes_dico::supprimer_texte(principale, "chat\r\nmur", nullptr);
  }
  EXPECT_EQ(dico(), " maisons\r\n");
  EXPECT_TRUE(principale.Enabled());
  EXPECT_FALSE(extraction_en_cours());
}

TEST_F(CommandesDico, AddingAFileThroughItsWindow) {
  fixtures::write_file(folder.file("dico.zub"), " mur\r\n");
  // Returns with the window open and the main window disabled; reading starts only with a click on
  // Command2.
  commandes_dico::ajouter_fichier(principale);
  // The reference is still used after the window closes, which hides it without destroying it.
  ajout_dico_fic& f = forms::ajout_dico_fic();
  EXPECT_TRUE(f.Visible());
  EXPECT_FALSE(principale.Enabled());
  EXPECT_EQ(barre.etapes.back(), "Enregistrement dico.");
  EXPECT_EQ(f.Label3.Caption(), "0 / 0");
  // Here "0 / 0" goes with the singular, unlike in the window used for sending a text.
  EXPECT_EQ(f.Label1.Caption(), cp1252::from_utf8("mot ajouté dans le dictionnaire."));
  {
    script::Dialogs dialogs;
    dialogs.answer_open(std::nullopt);
    script::click(f.Command2);
    EXPECT_TRUE(f.Visible()) << "a cancelled dialog leaves the window idle";
    // A file is chosen this time, but the question that follows is answered No, so nothing is read
    // and the button stays available.
    dialogs.answer_open(fichier("chat\r\n")).expect_message(question_envoi_dico(), vbNo);
    script::click(f.Command2);
    EXPECT_TRUE(f.Visible()) << "so does No";
    EXPECT_TRUE(f.Command2.Visible());
    EXPECT_EQ(dialogs.shown().at(0).text, "Fichiers *.TXT|*.TXT|Tous fichiers *.*|*.*");
  }
  script::Dialogs dialogs;
  dialogs.answer_open(fichier("chat\r\nchien\r\nmur\r\n"))
      .expect_message(question_envoi_dico(), vbYes)
      .expect_message(message_enregistres(2), vbOK, "Enregistrer");
  script::click(f.Command2);
  EXPECT_EQ(dico(), " chien\r\n chat\r\n mur\r\n");
  // Added over read: three words were read and mur was already in the dictionary.
  EXPECT_EQ(f.Label3.Caption(), "2/3");
  EXPECT_EQ(f.Label5.Caption(), "mur");
  EXPECT_FALSE(f.Visible()) << "closed at the end";
  EXPECT_TRUE(principale.Enabled());
  EXPECT_EQ(barre.etapes.back(), "Attente");
}

TEST_F(CommandesDico, QuitterClosesTheIdleFileWindowOrStopsItsWork) {
  commandes_dico::ajouter_fichier(principale);
  // With no work under way the same button closes the window at once; during a reading it asks for
  // a stop, as the second half shows.
  script::click(forms::ajout_dico_fic().Command1);
  EXPECT_FALSE(forms::ajout_dico_fic().Visible());
  EXPECT_TRUE(principale.Enabled());

  fixtures::write_file(folder.file("dico.zub"), "");
  std::string mots;
  for (int i = 0; i < 50000; ++i) mots += "mot" + std::to_string(100000 + i) + "x\r\n";
  commandes_dico::ajouter_fichier(principale);
  ajout_dico_fic& f = forms::ajout_dico_fic();
  script::Dialogs dialogs;
  dialogs.answer_open(fichier(mots)).answer_message(vbYes).answer_message(vbOK);
  script::after(0, [&] { script::click(f.Command1); });
  script::click(f.Command2);
  EXPECT_GT(f.bilan().lus, 0);
  EXPECT_LT(f.bilan().lus, 50000);
  // Added entries wait before they are written, so a stop has to flush them or the count announced
  // would exceed what is in the file.
  EXPECT_EQ(f.bilan().ecrits, f.bilan().ajoutes) << "the pending entries are written";
  EXPECT_EQ(dialogs.shown().back().text, message_enregistres(f.bilan().ajoutes));
  EXPECT_FALSE(f.Visible());
  EXPECT_TRUE(principale.Enabled());
}

TEST_F(CommandesDico, TheReplacementEditorDisablesTheMainWindow) {
  commandes_dico::remplacements(principale);
  EXPECT_TRUE(forms::rempl_s().Visible());
  EXPECT_FALSE(principale.Enabled());
  script::click(forms::rempl_s().Commande6);
  EXPECT_TRUE(principale.Enabled());
  // The list did not exist before, so a cancel that wrote even an empty one would show here.
  EXPECT_FALSE(fixtures::file_exists(folder.file("rempls_f.zub"))) << "cancel writes nothing";
}

}  // namespace
