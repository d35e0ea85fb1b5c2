/*
 * Drives the dictionary editor window through scripted clicks, activations and message answers,
 * and checks its lists, its buttons and the file it saves. The window loads dico.zub into lists of
 * at most 30000 entries and shows one of them at a time. The fixture's ouvrir shows the window,
 * disables the main window and then activates the editor, which runs the load; quitting or a
 * failed load enables the main window again. Messages must be announced to a Dialogs object before
 * the action that brings them up. The write replacement, the clock and the language are shared
 * state, so a test that changes one has to put it back.
 */
#include "correction/dictionary/tri_dico_fenetre.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "common/langue.h"
#include "correction/dictionary/ecriture_dico.h"
#include "correction/dictionary/ecriture_dico_internal.h"
#include "correction/dictionary/poste_dico_script.h"
#include "platform/clock.h"
#include "platform/testing.h"
#include "support/fixtures.h"

namespace {
namespace script = platform::testing;
using platform::vbCancel;
using platform::vbNo;
using platform::vbOK;
using platform::vbYes;
using testing_dico::W;

class Principale : public platform::Form {};

// Padding to seven digits makes text order equal number order, so the entry at index 7 is m0000007
// and expected positions can be worked out from the count.
std::vector<std::string> mots(int n, const std::string& prefixe = "m") {
  std::vector<std::string> r;
  char tampon[16];
  for (int i = 0; i < n; ++i) {
    std::snprintf(tampon, sizeof tampon, "%07d", i);
    r.push_back(prefixe + tampon);
  }
  return r;
}

// Every line starts with a space, which marks an entry written in full, so entries can be given in
// any order without regard to the one before.
std::string fichier(const std::vector<std::string>& entrees) {
  std::string f;
  for (const auto& e : entrees) f += " " + e + "\r\n";
  return f;
}

// A clock that moves on by 400 s every time it is read: any sort that needs a
// second cycle is past its limit.
class Horloge_rapide : public platform::Clock {
 public:
  // Reading the time also moves it, hence the mutable member. One step of 400 s is already more
  // than the 5 minutes (300 s) the sort allows itself.
  platform::LocalTime now() const override {
    horloge_.advance_ms(400000);
    return horloge_.now();
  }

 private:
  // Starting at 23:50:00, the first two readings are 23:56:40 and 00:03:20, so the elapsed time is
  // measured across midnight.
  mutable platform::FixedClock horloge_{platform::LocalTime{2024, 5, 1, 23, 50, 0, 0}};
};

class TriDicoFenetre : public ::testing::Test {
 protected:
  void SetUp() override {
    langue_correction().francais = 1;
    principale.Show();
  }
  void TearDown() override {
    // Many tests have already quit the window, or the load closed it, so it is unloaded only if
    // still loaded.
    if (fenetre && fenetre->loaded()) fenetre->Unload();
    fenetre.reset();
  }
  void ecrire(const std::string& contenu) { fixtures::write_file(folder.file("dico.zub"), contenu); }
  std::string dico() const { return fixtures::read_file(folder.file("dico.zub")); }
  // The editor as the menu item opens it, then activated: the load runs.
  tri_dico& ouvrir() {
    // The assignment destroys the window of an earlier call, so a reference returned before is no
    // longer valid. Loops therefore take a new one each round.
    fenetre = std::make_unique<tri_dico>();
    fenetre->set_principale(&principale);
    fenetre->Show();
    fenetre->Refresh();
    // Must come before the activation: a failed load enables the main window again, and disabling
    // it afterwards would undo that.
    principale.set_Enabled(false);
    script::activate(*fenetre);
    return *fenetre;
  }
  std::vector<std::string> vue(const tri_dico& f) const {
    std::vector<std::string> r;
    for (int i = 0; i < f.Liste.ListCount(); ++i) r.push_back(f.Liste.List(i));
    return r;
  }

  fixtures::Program_folder folder;
  Principale principale;
  // Declared after principale so that it is destroyed first, since the editor is given a pointer
  // to that window.
  std::unique_ptr<tri_dico> fenetre;
};

struct Boutons {
  bool moins, plus, ajouter, enregistrer, recharger, corriger;
  bool operator==(const Boutons&) const = default;
};
// Pairs the fields with the controls in order: Commande3 is "-", Commande4 "+", Commande7 adds,
// Commande2 saves, Commande5 reloads and Commande6 corrects.
Boutons boutons(const tri_dico& f) {
  return {f.Commande3.Enabled(), f.Commande4.Enabled(), f.Commande7.Enabled(),
          f.Commande2.Enabled(), f.Commande5.Enabled(), f.Commande6.Enabled()};
}

TEST_F(TriDicoFenetre, LoadGivesTheListsAndTheButtons) {
  struct Case {
    int entrees;
    int nb;
    Boutons attendu;
    const char* pourquoi;
  };
  // A list that reaches 30000 opens the next one at once. That is why exactly 30000 entries give
  // nb 2 and an active "+", although list 2 has nothing in it yet.
  const Case cases[] = {
      {0, 1, {false, false, true, true, true, true}, "an empty file: one empty list"},
      {30000, 2, {false, true, true, true, true, true}, "exactly 30000: an empty list 2 to go to"},
  };
  for (const auto& c : cases) {
    ecrire(fichier(mots(c.entrees)));
    tri_dico& f = ouvrir();
    EXPECT_EQ(f.Caption(), "Range dictionnaire");
    EXPECT_EQ(f.nb(), c.nb) << c.pourquoi;
    EXPECT_EQ(f.Label1.Caption(), std::to_string(c.nb)) << c.pourquoi;
    EXPECT_EQ(f.Etiquette2.Caption(), "1") << c.pourquoi;
    EXPECT_EQ(f.Liste.ListCount(), std::min(c.entrees, kEntreesParListe)) << c.pourquoi;
    EXPECT_TRUE(f.Liste.Visible()) << c.pourquoi;
    EXPECT_EQ(boutons(f), c.attendu) << c.pourquoi;
    EXPECT_TRUE(f.chargement_complet()) << c.pourquoi;
    EXPECT_FALSE(forms::charge_dico().Visible()) << "the progress window is gone: " << c.pourquoi;
    EXPECT_FALSE(principale.Enabled()) << c.pourquoi;
    script::click(f.Commande1);  // "&Quitter"
    EXPECT_FALSE(f.loaded()) << c.pourquoi;
    EXPECT_TRUE(principale.Enabled()) << c.pourquoi;
  }
}

TEST_F(TriDicoFenetre, PlusStopsAtList20) {
  // 700000 entries fill 23 lists of 30000 and leave 10000 for a 24th. The view still stops at 20,
  // so "+" goes off while four more lists exist.
  ecrire(fichier(mots(700000)));
  tri_dico& f = ouvrir();
  ASSERT_EQ(f.nb(), 24);
  for (int i = 2; i <= 20; ++i) {
    ASSERT_TRUE(f.Commande4.Enabled()) << "list " << i - 1;
    script::click(f.Commande4);
    EXPECT_EQ(f.liste_vue(), i);
    EXPECT_TRUE(f.Commande3.Enabled());
  }
  EXPECT_FALSE(f.Commande4.Enabled()) << "no list past 20 on view";
  EXPECT_EQ(f.Liste.List(0), f.listes_dico().liste(20).premiere());
  script::click(f.Commande3);
  EXPECT_EQ(f.liste_vue(), 19);
  EXPECT_TRUE(f.Commande4.Enabled());
  // From list 19, 18 steps back lead to list 1, where "-" must go off.
  for (int i = 0; i < 18; ++i) script::click(f.Commande3);
  EXPECT_EQ(f.liste_vue(), 1);
  EXPECT_FALSE(f.Commande3.Enabled());
}

TEST_F(TriDicoFenetre, ReloadStartsAfreshAtList1) {
  // 30000 + 30000 + 5000 entries make three lists, and two clicks on "+" show the last. The
  // shorter file written next has no list 3, so the reload cannot keep the place on view.
  ecrire(fichier(mots(65000)));
  tri_dico& f = ouvrir();
  script::click(f.Commande4);
  script::click(f.Commande4);
  ASSERT_EQ(f.liste_vue(), 3);
  ecrire(fichier({"chat", "maison"}));
  script::click(f.Commande5);  // "&Recharger original"
  EXPECT_EQ(f.nb(), 1);
  EXPECT_EQ(f.liste_vue(), 1);
  EXPECT_EQ(vue(f), (std::vector<std::string>{"chat", "maison"}));
  EXPECT_EQ(boutons(f), (Boutons{false, false, true, true, true, true})) << "no \"-\" to list 0";
}

TEST_F(TriDicoFenetre, AFailedLoadHasItsOwnMessageAndClosesTheEditor) {
  struct Case {
    std::string contenu;
    bool present;
    std::string message;
    const char* pourquoi;
  };
  // The number in Bilan_chargement is the line at fault, counted from 1: the empty line is the
  // second. It is 0 when the file is absent.
  const Case cases[] = {
      {"", false, message_echec_chargement({Bilan_chargement::Issue::absent, 0}, "dico.zub"), "no dictionary"},
      {" chat\r\n\r\n maison\r\n", true,
       message_echec_chargement({Bilan_chargement::Issue::ligne_invalide, 2}, "dico.zub"), "an empty line"},
  };
  for (const auto& c : cases) {
    std::remove(folder.file("dico.zub").c_str());
    if (c.present) ecrire(c.contenu);
    script::Dialogs dialogs;
    // Announced before ouvrir because the load, and so its message, runs inside that call.
    dialogs.expect_message(c.message, vbOK, "Range dictionnaire");
    tri_dico& f = ouvrir();
    ASSERT_EQ(dialogs.shown().size(), 1u) << c.pourquoi;
    EXPECT_NE(c.message, W("Mémoire insuffisante pour charger le dictionnaire entier!")) << c.pourquoi;
    EXPECT_FALSE(f.loaded()) << c.pourquoi;
    EXPECT_FALSE(forms::charge_dico().Visible()) << c.pourquoi;
    EXPECT_TRUE(principale.Enabled()) << c.pourquoi;
    EXPECT_FALSE(f.chargement_complet()) << "nothing may write these lists back: " << c.pourquoi;
    EXPECT_EQ(fixtures::file_exists(folder.file("dico.zub")), c.present) << c.pourquoi;
    if (c.present) {
      EXPECT_EQ(dico(), c.contenu) << c.pourquoi;
    }
  }
}

TEST_F(TriDicoFenetre, ClickingAnEntryOffersToDeleteItAndRebalances) {
  // Gives 30000 entries in list 1 and 5 in list 2. Deleting m0000007 moves m0030000 up from list 2
  // to the last place of list 1, which leaves 30000 and 4.
  ecrire(fichier(mots(30005)));
  tri_dico& f = ouvrir();
  script::Dialogs dialogs;
  dialogs.expect_message("Faut-il supprimer cette ligne?", vbNo, "Supprimer");
  // Setting the index acts as a click on the entry: it copies the entry to Texte1 and asks the
  // question. After a No the same index can be set again and asks again.
  f.Liste.set_ListIndex(7);
  EXPECT_EQ(f.Texte1.Text(), "m0000007");
  EXPECT_EQ(f.listes_dico().liste(1).taille(), 30000) << "No keeps the lists";
  dialogs.expect_message("Faut-il supprimer cette ligne?", vbYes, "Supprimer");
  f.Liste.set_ListIndex(7);
  EXPECT_EQ(f.listes_dico().liste(1).taille(), 30000) << "refilled from list 2";
  EXPECT_EQ(f.listes_dico().liste(2).taille(), 4);
  EXPECT_EQ(f.Liste.List(7), "m0000008");
  EXPECT_EQ(f.Liste.List(29999), "m0030000");
}

TEST_F(TriDicoFenetre, TwoLinesShowTheSecondBoxAndWholeWordsOnly) {
  ecrire("");
  tri_dico& f = ouvrir();
  f.Texte1.set_Text("le petit chat\r\nla mer");
  EXPECT_EQ(f.Texte2.Text(), f.Texte1.Text());
  EXPECT_TRUE(f.Texte2.Visible());
  EXPECT_TRUE(f.Coche25.Visible());
  // With the box ticked the text is cut into words instead of being added line by line. le, la and
  // mer are under 4 characters and are dropped, which leaves chat and petit.
  f.Coche25.set_Value(1);
  script::click(f.Commande7);
  EXPECT_EQ(vue(f), (std::vector<std::string>{"chat", "petit"}));
  f.Texte2.set_Text("le petit chat");
  EXPECT_EQ(f.Texte1.Text(), "le petit chat");
  EXPECT_FALSE(f.Texte2.Visible());
  EXPECT_FALSE(f.Coche25.Visible());
}

TEST_F(TriDicoFenetre, AddingTypedEntries) {
  ecrire("");
  tri_dico& f = ouvrir();
  script::Dialogs dialogs;  // nothing is said, whatever is added or dropped
  f.Texte1.set_Text("maison");
  // Two ticked endings combine: the bare word, each ending alone and both together make four
  // entries from one text.
  f.Coche[1].set_Value(1);  // "+ s"
  f.Coche[3].set_Value(1);  // "+ ."
  script::click(f.Commande7);
  EXPECT_EQ(vue(f), (std::vector<std::string>{"maison", "maison.", "maisons", "maisons."}));
  f.Coche[1].set_Value(0);
  f.Coche[3].set_Value(0);
  f.Texte1.set_Text("mer");
  script::click(f.Commande7);
  EXPECT_EQ(f.Liste.ListCount(), 4) << "under 4 characters: dropped";
  f.Texte1.set_Text("maison");
  script::click(f.Commande7);
  EXPECT_EQ(f.Liste.ListCount(), 5) << "an entry already there is added again";
  EXPECT_EQ(dialogs.shown().size(), 0u);
  // The second "maison" is the one rejected line. No means that the file is replaced without it
  // and the lists are not reloaded.
  dialogs.expect_message(question_rejets(1), vbNo, "Enregistrement");
  script::click(f.Commande2);
  // Entries are written from last to first, each coded against the one above. The first
  // character's code minus 32 is the length kept: ' (39) keeps 7 of "maisons." for maisons, then &
  // (38) keeps 6 for "maison." and for maison.
  EXPECT_EQ(dico(), " maisons.\r\n'\r\n&.\r\n&\r\n") << "the repeat is written once";
}

TEST_F(TriDicoFenetre, SortTellsItsLimitAndStopsOnATestClock) {
  std::vector<std::string> deux = mots(3000, "t");
  for (const auto& e : mots(4000, "a")) deux.push_back(e);
  // The b entries fill list 1 and the t and a entries land in list 2. The a entries sort before
  // all of list 1, so the sort has to move entries between lists and not only order each one.
  std::vector<std::string> contenu = mots(30000, "b");
  contenu.insert(contenu.end(), deux.begin(), deux.end());
  ecrire(fichier(contenu));
  tri_dico& f = ouvrir();
  ASSERT_EQ(f.nb(), 2);
  const std::string annonce =
      W("Cette commande va trier le dictionnaire de correction. Le temps de tri est relatif aux nouveaux mots qui lui "
        "ont été intégrés. Au plus, Scrivok s'arrêtera après 5 minutes et vous indiquera l'état d'avancement du tri.");
  const std::string limite =
      W("Afin de limiter le temps de traitement Scrivok s'est arrété. Mais il il reste encore des éléments à trier.");
  {
    Horloge_rapide horloge;
    // use_clock returns the clock in use before. It has to be put back inside this block, because
    // horloge is destroyed at its end.
    platform::Clock* avant = platform::use_clock(&horloge);
    script::Dialogs dialogs;
    dialogs.expect_message(annonce, vbOK, "Trier").expect_message(limite, vbOK, "Tri du dictionnaire");
    script::click(f.Command1);
    platform::use_clock(avant);
  }
  EXPECT_EQ(f.Caption(), "Range dictionnaire");
  // The lists on view start at 1; list 0 must hold no entries even when the sort was cut short.
  EXPECT_TRUE(f.listes_dico().liste(0).vide());
  script::Dialogs dialogs;
  // Only the announcement is expected this time, so the second run, which starts from where the
  // first stopped, must finish without the limit message.
  dialogs.expect_message(annonce, vbOK, "Trier");
  script::click(f.Command1);  // on the real clock it ends well within the limit
  // -1 means the left entry sorts first: the end of list 1 must come before the start of list 2.
  EXPECT_EQ(comparer_entrees_dico(f.listes_dico().liste(1).derniere(), f.listes_dico().liste(2).premiere()), -1);
  EXPECT_EQ(f.Liste.List(0), "a0000000");
}

TEST_F(TriDicoFenetre, CorrectionsAskThenCount) {
  // The second entry really starts with a space: its line holds two, the first being the code for
  // an entry written in full.
  ecrire(fichier({"chat", " maison", "Paris", "paris", "(mot", "mot ."}));
  tri_dico& f = ouvrir();
  script::Dialogs dialogs;
  dialogs.expect_message(W("Désirez-vous corriger la totalité du dictionnaire?"), vbNo, "Corriger");
  script::click(f.Commande6);
  EXPECT_EQ(f.listes_dico().liste(1).taille(), 6) << "No changes nothing";
  dialogs.expect_message(W("Désirez-vous corriger la totalité du dictionnaire?"), vbYes, "Corriger")
      .expect_message(W("3 mots ont été corrigés avec cette commande."), vbOK, "Corriger");
  script::click(f.Commande6);
  // The three corrections are " maison" losing its space, "paris" dropped beside "Paris", and
  // "(mot" gone; six entries become four.
  EXPECT_EQ(vue(f), (std::vector<std::string>{"chat", "maison", "mot .", "Paris"}));
  EXPECT_EQ(f.Caption(), "Range dictionnaire");
  EXPECT_EQ(f.Commande6.Caption(), "&Supprimer incorrects");
  EXPECT_EQ(boutons(f), (Boutons{false, false, true, true, true, true}));
  EXPECT_TRUE(f.Command1.Enabled());
  EXPECT_TRUE(f.Commande1.Enabled());
  EXPECT_TRUE(f.Liste.Enabled());
}

TEST_F(TriDicoFenetre, SaveReplacesTheFileOrAsksAboutRejectedLines) {
  const std::string ancien = " maison\r\n chat\r\n de la\r\n";
  struct Case {
    int reponse;
    std::string fichier;
    bool recharge;
    const char* pourquoi;
  };
  // "de la" is the one rejected entry. After No it is missing from the file but still in the
  // lists, so total is 3; after Yes the lists are read again from the new file and total is 2.
  const Case cases[] = {
      {vbCancel, ancien, false, "Cancel: the file as it was"},
      {vbNo, " maison\r\n chat\r\n", false, "No: replaced, the lists stay"},
      {vbYes, " maison\r\n chat\r\n", true, "Yes: replaced and reloaded"},
  };
  for (const auto& c : cases) {
    ecrire(ancien);
    tri_dico& f = ouvrir();
    script::Dialogs dialogs;
    dialogs.expect_message(question_rejets(1), c.reponse, "Enregistrement");
    script::click(f.Commande2);
    EXPECT_EQ(dico(), c.fichier) << c.pourquoi;
    EXPECT_FALSE(fixtures::file_exists(folder.file("dico.tmp"))) << c.pourquoi;
    EXPECT_FALSE(forms::enr_dico().Visible()) << c.pourquoi;
    EXPECT_EQ(f.listes_dico().total(), c.recharge ? 2 : 3) << c.pourquoi;
    script::click(f.Commande1);
  }
  ecrire(" maison\r\n chat\r\n");
  tri_dico& f = ouvrir();
  script::Dialogs dialogs;  // no rejected entry: no question
  f.Texte1.set_Text("souris");
  script::click(f.Commande7);
  script::click(f.Commande2);
  // The new entry comes first because the last entry in order is written first. No line shares a
  // beginning with the one above, so all start with a space.
  EXPECT_EQ(dico(), " souris\r\n maison\r\n chat\r\n");
  EXPECT_FALSE(fixtures::file_exists(folder.file("dico.tmp")));
}

TEST_F(TriDicoFenetre, AFailedSaveLeavesTheFileAndSaysSo) {
  const std::string ancien = " maison\r\n chat\r\n";
  ecrire(ancien);
  tri_dico& f = ouvrir();
  f.Texte1.set_Text("souris");
  script::click(f.Commande7);
  ecriture_dico_internal::definir_remplacement(
      [](const std::string&, const std::string&, std::string_view) { return false; });
  script::Dialogs dialogs;
  dialogs.expect_message(message_echec_ecriture("dico.zub"), vbOK, "Enregistrement");
  script::click(f.Commande2);
  // Cleared by hand because this fixture's TearDown does not do it, and later saves would fail
  // too.
  ecriture_dico_internal::definir_remplacement({});
  EXPECT_EQ(dico(), ancien);
  EXPECT_EQ(f.listes_dico().total(), 3) << "the edits are still there to save again";
}

TEST_F(TriDicoFenetre, TheMenuCommandDisablesTheMainWindow) {
  ecrire(" maison\r\n");
  commandes_dico::ranger_dico(principale);
  // This is the shared window behind the menu command, not the fixture's fenetre, so TearDown will
  // not unload it and the test has to quit it itself.
  tri_dico& f = forms::tri_dico();
  EXPECT_TRUE(f.Visible());
  EXPECT_FALSE(principale.Enabled());
  script::activate(f);
  EXPECT_EQ(f.Liste.ListCount(), 1);
  script::click(f.Commande1);
  EXPECT_TRUE(principale.Enabled());
  EXPECT_FALSE(f.loaded());
}

}  // namespace
