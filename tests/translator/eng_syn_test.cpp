// The near-word and synonym window driven offscreen through the translator's
// buttons: the walk word by word, the searches and their end steps, a walk
// over a selection, replacing, and the stop button during a long search.
#include "translator/eng_syn.h"

#include <gtest/gtest.h>

#include "common/text_file.h"
#include "outils_essai.h"

namespace {

using outils_essai::Outils;
namespace script = platform::testing;
using Liste = std::vector<std::string>;

// Copies the rows in display order, so one comparison checks content, order and count together; an
// empty box gives an empty vector.
Liste liste(const platform::ListBox& l) {
  Liste r;
  for (int i = 0; i < l.ListCount(); ++i) r.push_back(l.List(i));
  return r;
}

// The lines of english1.zub go in pairs, a French line and then its English one. "car" stands
// under two French words and "CAR" under a third, which the synonym and duplicate checks below
// rely on.
const std::map<std::string, std::string> kFichiers = {
    {"english1.zub", join_lines({"voiture", "car", "automobile", "car", "chats", "cats", "chat", "cat", "bagnole",
                                 "CAR", "le", "the"})},
    {"english2.zub", join_lines({"taxi"})},
};

TEST(EngSyn, NearWordsWordByWordThenTheWholeBoxAgain) {
  Outils o(kFichiers);
  english& e = o.ouvrir();
  e.Texte1.set_Text("le chta, taxis");
  eng_syn& w = o.outil(e, e.Commande6);
  EXPECT_FALSE(e.Enabled());
  // The literal is cut after \xE7 because a hex escape takes in every hex digit that follows:
  // joined up, the "a" of "ais" would become part of the escape.
  EXPECT_EQ(w.Caption(),
            "Mots approch\xE9s (fran\xE7"
            "ais)");
  EXPECT_EQ(w.Texte1.Text(), "le") << "every word is shown, known or not";
  EXPECT_EQ(w.Commande3.Caption(), "Suivant");
  script::click(w.Commande3);
  // The comma does not belong to the word: "le chta, taxis" is walked as "le", "chta" and "taxis".
  EXPECT_EQ(w.Texte1.Text(), "chta");
  EXPECT_EQ(liste(w.Liste1), Liste{"chat"}) << "two letters replaced";
  EXPECT_TRUE(w.Commande1.Enabled()) << "the walk covers the whole box";
  EXPECT_TRUE(w.Commande2.Enabled());
  EXPECT_FALSE(w.Commande7.Enabled());
  script::click(w.Commande3);
  EXPECT_EQ(liste(w.Liste1), Liste{"taxi"}) << "english2.zub";
  script::click(w.Commande3);
  EXPECT_EQ(w.Texte1.Text(), "") << "past the end";
  EXPECT_EQ(liste(w.Liste1), Liste{}) << "the search of the empty word lists nothing";
  script::click(w.Commande3);
  EXPECT_EQ(w.Texte1.Text(), "le") << "the whole box again from its first word";
  script::click(w.Commande2);
  EXPECT_FALSE(w.loaded());
  EXPECT_TRUE(e.Enabled());
}

TEST(EngSyn, ACloseFromOutsideGoesTheWayOfAnnuler) {
  Outils o(kFichiers);
  english& e = o.ouvrir();
  e.Texte1.set_Text("voiture");
  eng_syn& w = o.outil(e, e.Commande7);
  EXPECT_FALSE(e.Enabled());
  script::close_box(w);
  EXPECT_FALSE(w.loaded());
  EXPECT_TRUE(e.Enabled()) << "the translator is given back";
}

TEST(EngSyn, AWalkOverASelectionThenATypedWordThenTheWholeBox) {
  Outils o(kFichiers);
  english& e = o.ouvrir();
  e.Texte1.set_Text("une chta rouge");
  e.Texte1.set_SelStart(4);
  // Offset 4 skips "une " and the ten characters that follow are "chta rouge", so the selection
  // holds two words and runs to the end of the box.
  e.Texte1.set_SelLength(10);
  eng_syn& w = o.outil(e, e.Commande6);
  EXPECT_EQ(w.Texte1.Text(), "chta");
  EXPECT_EQ(liste(w.Liste1), Liste{"chat"});
  EXPECT_FALSE(w.Commande3.Enabled()) << "over a selection: Suivant disabled";
  EXPECT_TRUE(w.Commande7.Enabled()) << "and V\xE9rifier enabled";
  EXPECT_TRUE(w.Commande1.Enabled()) << "the selection is the walked text";
  // "&Vérifier" on a typed word: it becomes the walked text.
  w.Texte1.set_Text("chat");
  script::click(w.Commande7);
  // "chat" is itself a French line of the file, but the searched word is left out of its own
  // results.
  EXPECT_EQ(liste(w.Liste1), Liste{"chats"});
  EXPECT_EQ(etat_traducteur().texte_traduction, "chat");
  EXPECT_FALSE(w.Commande3.Enabled());
  w.Texte1.set_Text("chat");  // the word box equal to the word again: Suivant comes back
  EXPECT_TRUE(w.Commande3.Enabled());
  // The walked text is now the single word "chat", so one step already goes past its end. That
  // step empties the word box and puts the whole of Texte1 back as the walked text, and the next
  // click therefore shows "une".
  script::click(w.Commande3);
  EXPECT_EQ(w.Texte1.Text(), "");
  EXPECT_EQ(etat_traducteur().texte_traduction, "une chta rouge") << "past its end: the whole box, no question";
  script::click(w.Commande3);
  EXPECT_EQ(w.Texte1.Text(), "une");
}

TEST(EngSyn, SynonymsOfTheFirstTranslation) {
  Outils o(kFichiers);
  english& e = o.ouvrir();
  e.Texte1.set_Text("voiture");
  eng_syn& w = o.outil(e, e.Commande7);
  EXPECT_EQ(w.Caption(),
            "Synonymes (fran\xE7"
            "ais)");
  // "voiture" gives "car", and the other French lines paired with that word are listed. "bagnole"
  // is among them although its English line is "CAR", so this match ignores case; "voiture" itself
  // is left out.
  EXPECT_EQ(liste(w.Liste1), (Liste{"automobile", "bagnole"}));
  EXPECT_TRUE(w.Commande3.Enabled());
  script::click(w.Commande2);
  e.Texte2.set_Text("CAR");
  eng_syn& a = o.outil(e, e.Commande12);
  EXPECT_EQ(liste(a.Liste1), Liste{"car"}) << "the English side: the lines of the French translation's records";
}

TEST(EngSyn, ReplacingAtTheWordsOwnPlace) {
  Outils o(kFichiers);
  english& e = o.ouvrir();
  e.Texte2.set_Text("the cars");
  e.Texte2.set_SelStart(6);  // the caret in the middle, nothing selected
  eng_syn& w = o.outil(e, e.Commande11);
  script::click(w.Commande3);
  ASSERT_EQ(w.Texte1.Text(), "cars");
  // "car" stands twice in the file but is listed once, while "CAR" keeps a row of its own. The
  // rows are not in file order, where "cats" comes before "CAR", and the index 2 used next depends
  // on the order checked here.
  EXPECT_EQ(liste(w.Liste1), (Liste{"car", "CAR", "cats"})) << "english1.zub's English lines";
  w.Liste1.set_ListIndex(2);
  EXPECT_EQ(w.Texte2.Text(), "cats") << "a click in the list";
  script::click(w.Commande1);
  EXPECT_EQ(e.Texte2.Text(), "the cats");
  EXPECT_EQ(w.Texte1.Text(), "cats") << "the word box takes the new word";
  EXPECT_TRUE(w.Commande1.Enabled());
  EXPECT_TRUE(w.Commande3.Enabled());
  EXPECT_FALSE(w.Commande7.Enabled());
}

TEST(EngSyn, TheStopButtonEndsALongSearchAndKeepsWhatWasFound) {
  const std::string mot = "abcdefghijklmnopqrstuvwxyzabcd";
  // Two letters differ from mot here, against one in tot, which is why the two words belong to
  // different stages.
  std::string tard = mot;  // found only near the end of stage 4
  tard[mot.size() - 2] = 'z';
  tard[mot.size() - 1] = 'z';
  std::string tot = mot;  // stage 3
  tot[0] = 'z';
  Outils o({{"english1.zub", join_lines({tot, "a", tard, "b"})}});
  english& e = o.ouvrir();
  e.Texte1.set_Text(mot);
  // Declared before it is assigned so that the lambda can pass itself to script::after. It tries
  // again every millisecond until the window exists and its button reads "&Stop", which shows that
  // a search is running.
  std::function<void()> arreter;
  bool clique = false;
  arreter = [&] {
    eng_syn* w = forms::eng_syn_existant();
    if (!w || w->Commande3.Caption() != "&Stop") return script::after(1, arreter);
    clique = true;
    script::click(w->Commande3);
    EXPECT_EQ(w->Commande3.Caption(), "Stop");
  };
  // Must be armed before the window is opened: the search runs inside o.outil, which returns once
  // the search has ended.
  script::after(1, arreter);
  eng_syn& w = o.outil(e, e.Commande6);
  EXPECT_TRUE(clique);
  EXPECT_EQ(w.Commande3.Caption(), "Suivant") << "the end steps ran";
  EXPECT_TRUE(w.Commande2.Enabled());
  const Liste l = liste(w.Liste1);
  EXPECT_EQ(std::find(l.begin(), l.end(), tard), l.end()) << "stopped before the end of stage 4";
}

}  // namespace
