/*
 * Drives the editor of the replacement list through its boxes and buttons and compares the list on
 * screen with the file. Each line has the form find=replacement, and changes stay in the list box
 * until OK writes them all; cancel drops them. Closing the editor enables the main window again,
 * which a failed write must not do, since the editor then stays open. The language setting chooses
 * which file is edited.
 */
#include "correction/dictionary/rempl_s.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "common/langue.h"
#include "correction/dictionary/ecriture_dico.h"
#include "platform/testing.h"
#include "support/fixtures.h"

namespace {
namespace script = platform::testing;

class Principale : public platform::Form {};

class RemplS : public ::testing::Test {
 protected:
  // The main window starts disabled, as it is while the editor is open, so that its return to
  // enabled can be observed.
  void SetUp() override {
    langue_correction().francais = 1;
    principale.Show();
    principale.set_Enabled(false);
  }
  // A fresh editor over the list as it is on disk.
  rempl_s& ouvrir() {
    // The assignment destroys the editor opened before, so a reference from an earlier call must
    // not be used after this.
    fenetre = std::make_unique<rempl_s>();
    // The editor needs the main window in order to enable it when it closes.
    fenetre->set_principale(&principale);
    fenetre->Show();
    return *fenetre;
  }
  std::string liste() const { return fixtures::read_file(folder.file("rempls_f.zub")); }
  fixtures::Program_folder folder;
  Principale principale;
  // Declared last and so destroyed first, while the main window it points to still exists.
  std::unique_ptr<rempl_s> fenetre;
};

// Which buttons are enabled, in the order add, take back into the boxes, remove, move down, move
// up. The defaulted comparison lets one check cover all five.
struct Etat {
  bool ajout, reprise, retrait, descente, montee;
  bool operator==(const Etat&) const = default;
};
Etat etat(const rempl_s& f) {
  return {f.Commande4.Enabled(), f.Commande3.Enabled(), f.Commande7.Enabled(), f.Commande2.Enabled(),
          f.Commande1.Enabled()};
}

TEST_F(RemplS, OpensEmptyWithoutAFileAndOkCreatesIt) {
  rempl_s& f = ouvrir();
  EXPECT_EQ(f.Caption(), "Remplacemets standard");
  EXPECT_EQ(f.Liste1.ListCount(), 0);
  EXPECT_EQ(etat(f), (Etat{false, false, false, false, false}));
  script::click(f.Commande5);
  EXPECT_EQ(liste(), "");
  EXPECT_FALSE(f.Visible());
  EXPECT_TRUE(principale.Enabled());
}

TEST_F(RemplS, ButtonsFollowTheBoxesAndTheSelection) {
  fixtures::write_file(folder.file("rempls_f.zub"), "rn=m\r\n\r\ncl=d\r\n");
  rempl_s& f = ouvrir();
  ASSERT_EQ(f.Liste1.ListCount(), 3);
  struct Case {
    std::string cherche, remplace;
    bool actif;
  };
  // Adding requires both boxes filled, two different texts and no = in the find text, because that
  // sign separates the two halves of a line.
  for (const Case& c : {Case{"rn", "m", true}, Case{"rn", "", false}, Case{"m", "m", false}, Case{"a=", "b", false}}) {
    f.Texte1.set_Text(c.cherche);
    f.Texte2.set_Text(c.remplace);
    EXPECT_EQ(f.Commande4.Enabled(), c.actif) << c.cherche << "=" << c.remplace;
  }
  f.Liste1.set_ListIndex(0);
  // The first line cannot move up and the last, checked below, cannot move down. Adding stays off
  // throughout because the boxes still hold the refused a= pair.
  EXPECT_EQ(etat(f), (Etat{false, true, true, true, false}));
  f.Liste1.set_ListIndex(1);
  EXPECT_EQ(etat(f), (Etat{false, false, false, false, false})) << "an empty line";
  f.Liste1.set_ListIndex(2);
  EXPECT_EQ(etat(f), (Etat{false, true, true, false, true}));
  // cl=d changes places with the empty line above it, and the selection moves along with it, so a
  // second click would move the same line again.
  script::click(f.Commande1);  // "-"
  EXPECT_EQ(f.Liste1.List(1), "cl=d");
  EXPECT_EQ(f.Liste1.ListIndex(), 1);
  script::click(f.Commande3);  // "<<"
  EXPECT_EQ(f.Texte1.Text(), "cl");
  EXPECT_EQ(f.Texte2.Text(), "d");
}

TEST_F(RemplS, AnExistingFindTextAsksBeforeReplacingInPlace) {
  fixtures::write_file(folder.file("rempls_f.zub"), "rn=m\r\ncl=d\r\n");
  // No comes first: the list is then saved unchanged and the Yes pass starts from the same two
  // lines. The other order would leave rn=nn for the second pass.
  for (const int reponse : {platform::vbNo, platform::vbYes}) {
    rempl_s& f = ouvrir();
    script::Dialogs dialogs;
    dialogs.expect_message(question_echanger_remplacement(), reponse, "Enregistrer");
    f.Texte1.set_Text("rn");
    f.Texte2.set_Text("nn");
    script::click(f.Commande4);
    // The replacement keeps its place at the top instead of being added at the end, and the count
    // stays at 2.
    EXPECT_EQ(f.Liste1.List(0), reponse == platform::vbYes ? "rn=nn" : "rn=m");
    EXPECT_EQ(f.Liste1.ListCount(), 2);
    EXPECT_EQ(dialogs.shown().at(0).buttons, platform::vbYesNo + platform::vbQuestion);
    script::click(f.Commande5);
  }
  EXPECT_EQ(liste(), "rn=nn\r\ncl=d\r\n");
}

TEST_F(RemplS, OkWritesTheListByteForByteAndCancelLeavesIt) {
  // A line without =, an empty one and one with two = signs must all come back exactly as they
  // were, even though they are not plain pairs.
  const std::string ancien = "rn=m\r\nsans egal\r\n\r\na=b=c\r\n";
  fixtures::write_file(folder.file("rempls_f.zub"), ancien);
  {
    rempl_s& f = ouvrir();
    f.Texte1.set_Text("vv");
    f.Texte2.set_Text("w");
    script::click(f.Commande4);
    // Index 4 is the fifth line, right after the four read from the file.
    EXPECT_EQ(f.Liste1.ListIndex(), 4) << "the new line is selected";
    script::click(f.Commande6);  // "&Annuler"
    EXPECT_EQ(liste(), ancien);
    EXPECT_TRUE(principale.Enabled());
  }
  // The cancel enabled the main window, so the starting state is set again for the second editor.
  principale.set_Enabled(false);
  rempl_s& f = ouvrir();
  EXPECT_EQ(f.Liste1.ListCount(), 4) << "a cancelled edit is lost";
  f.Texte1.set_Text("vv");
  f.Texte2.set_Text("w");
  script::click(f.Commande4);
  script::click(f.Commande5);
  EXPECT_EQ(liste(), ancien + "vv=w\r\n");
}

TEST_F(RemplS, RefusesAReplacementHoldingItsFindText) {
  rempl_s& f = ouvrir();
  script::Dialogs dialogs;
  dialogs.expect_message(message_remplacement_circulaire(), platform::vbOK, "Enregistrer");
  f.Texte1.set_Text("a");
  f.Texte2.set_Text("ab");
  // The button only compares the two texts for equality, and these differ. That ab contains a is
  // found on the click, which shows the message and adds nothing.
  EXPECT_TRUE(f.Commande4.Enabled());
  script::click(f.Commande4);
  EXPECT_EQ(f.Liste1.ListCount(), 0);
}

TEST_F(RemplS, AFailedWriteKeepsTheWindowOpenAndTheFile) {
  fixtures::write_file(folder.file("rempls_f.zub"), "rn=m\r\n");
  rempl_s& f = ouvrir();
  f.Texte1.set_Text("cl");
  f.Texte2.set_Text("d");
  script::click(f.Commande4);
  script::Dialogs dialogs;
  dialogs.expect_message(message_echec_ecriture("rempls_f.zub"), platform::vbOK, "Enregistrer");
  {
    // The disk is full only during the click on OK, so the list could be written before and can be
    // read after.
    const fixtures::Full_disk plein;
    script::click(f.Commande5);
  }
  // The window stays open with the edit still in it, and the main window stays disabled as long as
  // it does.
  EXPECT_TRUE(f.Visible());
  EXPECT_FALSE(principale.Enabled());
  EXPECT_EQ(liste(), "rn=m\r\n");
}

TEST_F(RemplS, TheLanguagePicksTheList) {
  langue_correction().francais = 0;
  fixtures::write_file(folder.file("rempls_E.zub"), "teh=the\r\n");
  rempl_s& f = ouvrir();
  EXPECT_EQ(f.Liste1.ListCount(), 1);
  script::click(f.Commande5);
  // OK must write to the list that was opened, without creating the French one beside it.
  EXPECT_FALSE(fixtures::file_exists(folder.file("rempls_f.zub")));
  langue_correction().francais = 1;
}

}  // namespace
