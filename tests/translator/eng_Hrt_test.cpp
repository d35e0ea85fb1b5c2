// The spelling window driven offscreen through the translator's buttons: the
// walk and its end, ignoring, checking a typed word, replacing in the box,
// and adding and removing pairs through the small windows.
#include "translator/eng_Hrt.h"

#include <gtest/gtest.h>

#include "common/text_file.h"
#include "outils_essai.h"

namespace {

using outils_essai::Outils;
using outils_essai::quand_attend;
namespace script = platform::testing;

// Accented letters in these messages are written as single bytes, \xE9 being "é", because the
// windows' texts are compared byte for byte.
const std::string kFin = "la fin du document est atteinte.";
const std::string kTout = "Faut-il v\xE9rifier tout le document?";
const std::string kRecharger = "Faut-il remettre \xE0 jour les listes de traduction?";

const std::map<std::string, std::string> kFichiers = {
    {"english1.zub", join_lines({"Paris", "Paris", "chien", "dog", "le", "the", "noir", "black", "et", "and"})},
    {"english2.zub", join_lines({"radio"})},
    {"english3.zub", join_lines({"pomme de terre", "potato"})},
};

// The words the walk stops on, "&Ignorer" after "&Ignorer", up to its end.
std::vector<std::string> arrets(eng_Hrt& w) {
  std::vector<std::string> mots;
  // An empty word box is the sign that the walk has ended. The limit of 20 keeps a walk that never
  // ends from hanging the test; the comparison with the expected stops then fails instead.
  for (int i = 0; i < 20 && !w.Texte1.Text().empty(); ++i) {
    mots.push_back(w.Texte1.Text());
    script::click(w.Commande3);
  }
  return mots;
}

TEST(EngHrt, TheWalkStopsOnEveryUnknownWordOfItsSide) {
  struct Cas {
    std::string texte;
    int debut, longueur;  // the box's selection
    bool francaise;
    std::vector<std::string> arrets;
    // Holds one of the namespace constants kFin or kTout. The loop compares it with kFin to decide
    // whether the message is a plain notice or a question that needs an answer.
    const std::string& fin;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {"12, 34.", 0, 0, true, {}, kFin, "only separators: the end at once, for the whole box"},
      {"x 12, 34.", 2, 7, true, {}, kTout, "the same over a selection: the question"},
      {"l'arbre arc-en-ciel a1b c\x9Cur", 0, 0, true, {"l'arbre", "arc", "en", "ciel", "a", "b", "c\x9Cur"}, kFin,
       "apostrophes and \x9C are letters, hyphens and digits are not"},
      {"PARIS chien Radio", 0, 0, true, {}, kFin, "known in another case, in english1.zub and english2.zub"},
      {"pomme de terre", 0, 0, true, {"pomme", "de", "terre"}, kFin, "the words of an expression are unknown alone"},
      {"dog chien", 0, 0, true, {"dog"}, kFin, "French side: an English line does not count"},
      {"dog chien", 0, 0, false, {"chien"}, kFin, "English side: a French line does not count"},
  };
  // clang-format on
  Outils o(kFichiers);
  english& e = o.ouvrir();
  for (const Cas& k : cas) {
    platform::TextBox& boite = k.francaise ? e.Texte1 : e.Texte2;
    // The text goes in before the selection, whose positions refer to it. In "x 12, 34." start 2
    // and length 7 cover "12, 34." exactly, so the unknown "x" lies outside the walk.
    boite.set_Text(k.texte);
    boite.set_SelStart(k.debut);
    boite.set_SelLength(k.longueur);
    // The first search runs while the window opens. A text with nothing to stop on shows its
    // message at that moment, so the answer must be scripted before `orthographe` is called.
    script::Dialogs d;
    d.expect_message(k.fin, k.fin == kFin ? platform::vbOK : platform::vbNo);
    eng_Hrt& w = o.orthographe(e, k.francaise);
    EXPECT_FALSE(e.Enabled()) << "the translator is disabled";
    EXPECT_EQ(arrets(w), k.arrets) << k.pourquoi;
    EXPECT_EQ(d.pending(), 0) << k.pourquoi;
    // One translator serves all the cases, so each one closes the spelling window and empties its
    // box before the next begins.
    script::click(w.Commande2);
    EXPECT_FALSE(w.loaded());
    EXPECT_TRUE(e.Enabled()) << "A&nnuler gives the translator back";
    boite.set_Text("");
  }
}

TEST(EngHrt, ReplacingPutsTheWordAtItsOwnPlaceAndTheWalkGoesOnAfterIt) {
  Outils o(kFichiers);
  english& e = o.ouvrir();
  e.Texte1.set_Text("le chta noir");
  // A caret with no selection means the whole box is walked from its start, which is why "chta" is
  // found although it stands before position 10.
  e.Texte1.set_SelStart(10);  // the caret in the middle, nothing selected
  eng_Hrt& w = o.orthographe(e, true);
  ASSERT_EQ(w.Texte1.Text(), "chta");
  EXPECT_EQ(w.Commande3.Caption(), "Ignorer") << "after its first search";
  EXPECT_TRUE(w.Commande1.Enabled()) << "the walk covers the whole box";
  w.Texte2.set_Text("chats");
  script::click(w.Commande1);
  EXPECT_EQ(e.Texte1.Text(), "le chats noir");
  EXPECT_EQ(w.Texte1.Text(), "chta") << "the word box keeps the old word";
  script::Dialogs d;
  d.expect_message(kFin, platform::vbOK, "V\xE9rification");
  // "chats" is one letter longer than "chta", and the search has to resume after the new word.
  // From the old end, position 7, it would meet the final "s" of "chats" and stop on it as an
  // unknown word.
  script::click(w.Commande3);
  EXPECT_EQ(d.pending(), 0) << "the next word searched is noir, after chats (which is unknown)";

  // Over a selection, the place counts from the selection's start.
  e.Texte1.set_Text("le chta noir et le chta");
  // Start 8 and length 15 select "noir et le chta", up to the end of the 23 characters. "chta"
  // lies 11 characters into the selection, so the replacement must land at 8 + 11 = 19; taken from
  // the start of the box, the offset would fall in "noir".
  e.Texte1.set_SelStart(8);
  e.Texte1.set_SelLength(15);
  script::click(w.Commande2);
  eng_Hrt& s = o.orthographe(e, true);
  ASSERT_EQ(s.Texte1.Text(), "chta");
  EXPECT_FALSE(s.Commande3.Enabled()) << "a walk over a selection ends each search with Ignorer disabled";
  EXPECT_TRUE(s.Commande7.Enabled()) << "and V\xE9rifier enabled";
  EXPECT_TRUE(s.Commande1.Enabled()) << "the selection is the walked text";
  s.Texte2.set_Text("chats");
  script::click(s.Commande1);
  EXPECT_EQ(e.Texte1.Text(), "le chta noir et le chats");
}

TEST(EngHrt, IgnoringAlwaysCheckingATypedWordAndTheEndQuestion) {
  Outils o(kFichiers);
  english& e = o.ouvrir();
  e.Texte1.set_Text("le chta noir zut chta");
  eng_Hrt& w = o.orthographe(e, true);
  ASSERT_EQ(w.Texte1.Text(), "chta");
  // Typing over the found word makes it a word still to be checked: Ignorer and replacing are
  // turned off, and only Vérifier can take it from there.
  w.Texte1.set_Text("CHTA");
  EXPECT_FALSE(w.Commande3.Enabled()) << "an edited word box disables Ignorer";
  EXPECT_FALSE(w.Commande1.Enabled());
  EXPECT_TRUE(w.Commande7.Enabled());
  script::click(w.Commande4);
  EXPECT_EQ(etat_traducteur().mots_ignores[0], "CHTA") << "the edited text is stored";
  EXPECT_EQ(w.Texte1.Text(), "zut") << "and the walk moves on";

  // A typed word that is known: the walk ends at once and asks; Yes walks
  // the whole box from its start, where chta is now ignored in any case.
  w.Texte1.set_Text("noir");
  {
    script::Dialogs d;
    // Yes starts again from "le": "chta" matches the stored "CHTA" whatever its case, "noir" is in
    // the list, and "zut" is the first word left to stop on.
    d.expect_message(kTout, platform::vbYes, "V\xE9rifier");
    script::click(w.Commande7);
    EXPECT_EQ(d.pending(), 0);
  }
  EXPECT_EQ(w.Texte1.Text(), "zut");
  EXPECT_EQ(etat_traducteur().texte_traduction, e.Texte1.Text());

  // Every slot in use: nothing stored, the walk moves on all the same.
  auto& ignores = etat_traducteur().mots_ignores;
  // Slot 0 already holds "CHTA". Filling the others leaves no room for "zut", and the later checks
  // prove that no slot was overwritten to make some. The walk then passes the last "chta", which
  // is ignored, and reaches the end.
  for (size_t i = 1; i < ignores.size(); ++i) ignores[i].assign(1, 'x');
  {
    script::Dialogs d;
    d.expect_message(kFin, platform::vbOK);
    script::click(w.Commande4);
  }
  EXPECT_EQ(w.Texte1.Text(), "");
  EXPECT_EQ(ignores[0], "CHTA");
  for (size_t i = 1; i < ignores.size(); ++i) ASSERT_EQ(ignores[i], "x");
}

TEST(EngHrt, AnsweringNoWalksTheSameSelectionAgain) {
  Outils o(kFichiers);
  english& e = o.ouvrir();
  e.Texte1.set_Text("zut le noir");
  e.Texte1.set_SelStart(4);
  // Start 4 and length 7 select "le noir", two known words, so the unknown "zut" before them never
  // comes up.
  e.Texte1.set_SelLength(7);
  script::Dialogs d;
  // Two questions are scripted: one for the walk made on opening, one for the walk that the click
  // on Ignorer starts again. Had that click walked the whole box, it would have stopped on "zut"
  // instead.
  d.expect_message(kTout, platform::vbNo).expect_message(kTout, platform::vbNo);
  eng_Hrt& w = o.orthographe(e, true);
  EXPECT_EQ(w.Texte1.Text(), "") << "No leaves the word box empty";
  script::click(w.Commande3);
  EXPECT_EQ(d.pending(), 0) << "the same selection walked again";
  EXPECT_EQ(etat_traducteur().texte_traduction, "le noir");
}

TEST(EngHrt, AnAdditionClickedThroughWritesThePairAndOffersToReloadTheLists) {
  Outils o(kFichiers);
  english& e = o.ouvrir();
  e.Texte1.set_Text("le chat noir");
  eng_Hrt& w = o.orthographe(e, true);
  ASSERT_EQ(w.Texte1.Text(), "chat");
  const std::string avant = o.fichier("english1.zub");
  // The click on Commande5 returns only once the small window is done with. What happens inside
  // that window must therefore be queued beforehand, each step queuing the next one for when the
  // window waits again.
  quand_attend([&] {
    eng_inp& s = *forms::eng_inp_existant();
    // The literal is cut after \xE7 because the "a" that follows is a hexadecimal digit and would
    // be read as part of the escape.
    EXPECT_EQ(s.Caption(),
              "Ajouter (Fran\xE7"
              "ais/Anglais)");
    EXPECT_EQ(s.Texte2.Text(), "chat");
    EXPECT_FALSE(s.Commande1.Enabled()) << "no translation yet";
    s.Texte1.set_Text("cat");
    script::click(s.Commande1);
    quand_attend([&s] {
      EXPECT_EQ(s.Caption(),
                "Ajouter (Fran\xE7"
                "ais/Anglais)")
          << "waiting again after the addition";
      EXPECT_EQ(s.Commande2.Caption(), "&Quitter");
      EXPECT_FALSE(s.Commande1.Enabled()) << "until a box changes";
      s.Texte1.set_Text("tomcat");
      EXPECT_TRUE(s.Commande1.Enabled());
      script::click(s.Commande1);
      quand_attend([&s] { script::click(s.Commande2); });
    });
  });
  script::click(w.Commande5);
  EXPECT_FALSE(forms::eng_inp_existant()->loaded()) << "hidden, then unloaded";
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(o.fichier("english1.zub"), avant + "chat\r\ncat\r\nchat\r\ntomcat\r\n") << "two pairs, one per OK";
  // The .zu1 file must match the .zub after a change as well, so both are compared.
  EXPECT_EQ(o.fichier("english1.zu1"), o.fichier("english1.zub"));
  EXPECT_EQ(w.fichiers_trad_modifies, 1);
  // A negative position means the word is not in the lists the translator has in memory: the pairs
  // are on disk but not yet loaded.
  EXPECT_EQ(e.listes()->Lt2.premiere_de("CHAT"), -1) << "the lists wait for the answer";
  script::Dialogs d;
  d.expect_message(kRecharger, platform::vbYes, "Mettre \xE0 jour");
  // Closing asks about reloading because an addition was counted. Answering Yes reads the files
  // again, and only then is "CHAT" found, in capitals although the file has "chat".
  script::click(w.Commande2);
  EXPECT_GE(e.listes()->Lt2.premiere_de("CHAT"), 0) << "reloaded";
  EXPECT_TRUE(e.Enabled());
}

TEST(EngHrt, CancellingOrAnEmptyWordWritesNothingAndARemovalAsksNoReload) {
  Outils o(kFichiers);
  english& e = o.ouvrir();
  e.Texte2.set_Text("the black cat");
  eng_Hrt& w = o.orthographe(e, false);
  ASSERT_EQ(w.Texte1.Text(), "cat");
  const std::string mots = o.fichier("english1.zub");
  // "&Annuler" before any "&OK".
  quand_attend([] { script::click(forms::eng_inp_existant()->Commande2); });
  script::click(w.Commande5);
  // The word box emptied, a translation typed: OK stays enabled and writes nothing.
  quand_attend([] {
    eng_inp& s = *forms::eng_inp_existant();
    EXPECT_EQ(s.Caption(),
              "Ajouter (Anglais/Fran\xE7"
              "ais)");
    // The button looks at the boxes less strictly than the write does: with an empty word it can
    // still be clicked, and the unchanged file shows that the addition itself is refused.
    s.Texte2.set_Text("");
    s.Texte1.set_Text("chat");
    EXPECT_TRUE(s.Commande1.Enabled());
    script::click(s.Commande1);
  });
  script::click(w.Commande5);
  EXPECT_FALSE(forms::eng_inp_existant()->loaded());
  EXPECT_EQ(o.fichier("english1.zub"), mots);
  EXPECT_EQ(w.fichiers_trad_modifies, 0);

  // A removal: English side, so the word box is the English text.
  {
    script::Dialogs d;
    d.expect_message("Etes-vous sur de vouloir supprimer ce (ou ces) mot (s) du dictionnaire?", platform::vbYes,
                     "Supprimer");
    w.Texte1.set_Text("black");
    quand_attend([] {
      eng_out& s = *forms::eng_out_existant();
      EXPECT_EQ(s.Caption(), "Supprimer");
      // On the English side the found word "black" is the English half, so this box takes the
      // French half. The two together name the pair noir/black, the only one missing from the file
      // afterwards.
      s.Texte1.set_Text("noir");
      script::click(s.Commande1);
      quand_attend([&s] { script::click(s.Commande2); });
    });
    script::click(w.Commande6);
  }
  EXPECT_EQ(o.fichier("english1.zub"), join_lines({"Paris", "Paris", "chien", "dog", "le", "the", "et", "and"}));
  EXPECT_EQ(o.fichier("english1.zu1"), o.fichier("english1.zub"));
  EXPECT_EQ(w.fichiers_trad_modifies, 0) << "a removal does not count";
  script::click(w.Commande2);  // no question: a Dialogs would fail on one
  EXPECT_FALSE(w.loaded());
}

TEST(EngHrt, ACloseFromOutsideGoesTheWayOfAnnulerAndOfTheSmallWindowsCancel) {
  Outils o(kFichiers);
  english& e = o.ouvrir();
  e.Texte2.set_Text("the black cat");
  eng_Hrt& w = o.orthographe(e, false);
  const std::string mots = o.fichier("english1.zub");
  // The small windows: a close while they wait is their cancel button.
  const auto saisie = [](bool retrait) -> saisie_trad* {
    if (retrait) return forms::eng_out_existant();
    return forms::eng_inp_existant();
  };
  for (const bool retrait : {false, true}) {
    script::Dialogs d;
    // The removal question is expected even here, where the window is then closed and nothing is
    // removed. An addition has no such question.
    if (retrait)
      d.expect_message("Etes-vous sur de vouloir supprimer ce (ou ces) mot (s) du dictionnaire?", platform::vbYes,
                       "Supprimer");
    quand_attend([&saisie, retrait] {
      saisie(retrait)->Texte1.set_Text("chat");
      // Closing comes after a translation was typed, so the unchanged file compared below shows
      // that a complete pair is dropped too, not just an empty one.
      script::close_box(*saisie(retrait));
    });
    script::click(retrait ? w.Commande6 : w.Commande5);
    EXPECT_FALSE(saisie(retrait)->loaded()) << retrait;
    EXPECT_TRUE(w.Enabled()) << "the spelling window is given back";
  }
  EXPECT_EQ(o.fichier("english1.zub"), mots) << "a close writes nothing";
  // The spelling window itself: "A&nnuler" gives the translator back.
  EXPECT_FALSE(e.Enabled());
  script::close_box(w);
  EXPECT_FALSE(w.loaded());
  EXPECT_TRUE(e.Enabled());
}

TEST(EngHrt, AFailedRewriteShowsItsMessageAndLeavesTheFileAsItWas) {
  Outils o(kFichiers);
  english& e = o.ouvrir();
  e.Texte1.set_Text("chat");
  eng_Hrt& w = o.orthographe(e, true);
  // Replacing the writer with one that reports failure gives the same result on every system,
  // without depending on the rights of the folder.
  ecrivain_outils_trad() = [](const std::string&, const std::string&, std::string_view) { return false; };
  const std::string avant = o.fichier("english1.zub");
  script::Dialogs d;
  d.expect_message("Le fichier english1.zub n'a pas pu \xEAtre enregistr\xE9 ; il est rest\xE9 tel qu'il \xE9tait.",
                   platform::vbOK, "Ajouter");
  quand_attend([] {
    eng_inp& s = *forms::eng_inp_existant();
    s.Texte1.set_Text("cat");
    script::click(s.Commande1);
    // After a failed write the window goes back to waiting, so it still has to be left by its
    // cancel button.
    quand_attend([&s] { script::click(s.Commande2); });
  });
  script::click(w.Commande5);
  EXPECT_EQ(o.fichier("english1.zub"), avant);
  // A failed addition is not counted, and the closing below therefore asks no question about
  // reloading.
  EXPECT_EQ(w.fichiers_trad_modifies, 0);
  script::click(w.Commande2);
  EXPECT_EQ(d.pending(), 0) << "no reload question";
}

}  // namespace
