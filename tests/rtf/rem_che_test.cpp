// The find-and-replace window over the editor: its four modes, the searches,
// the replacements and what "&OK" and "&Annuler" give back to the editor.
#include "rtf/rem_che.h"

#include <gtest/gtest.h>

#include <string>

#include "editeur_essai.h"

namespace {

namespace script = platform::testing;
const std::string kIntrouvable = "Le texte recherch\xE9 est introuvable.";

class RechercheRtf : public essai_rtf::EditeurRtf {
 protected:
  // The find window opened by `commande` on the editor's selection.
  rem_che& ouvrir_par(rtf& w, platform::MenuItem& commande, int debut, int longueur) {
    choisir(w.Texte2, debut, longueur);
    script::pick(commande);
    rem_che& f = forms::rem_che();
    // The editor first, so that the find window's showing is an activation
    // again after an earlier opening.
    script::activate(w);
    script::activate(f);
    return f;
  }
  static int selection(const rem_che& f) { return f.Texte3.SelStart(); }
};

TEST_F(RechercheRtf, NextAndPreviousInAbcAbcAbc) {
  rtf& w = ouvrir("abc ABC abc");
  rem_che& f = ouvrir_par(w, w.Rechercher, 0, 0);
  EXPECT_EQ(f.Caption(), "Rechercher");
  EXPECT_FALSE(f.Texte2.Visible()) << "the replacement box is hidden in find mode";
  EXPECT_FALSE(w.Enabled());
  f.Texte1.set_Text("abc");
  EXPECT_TRUE(f.Commande1.Enabled());
  for (int attendu : {0, 4, 8}) {
    script::click(f.Commande1);
    EXPECT_EQ(selection(f), attendu);
    EXPECT_EQ(f.Texte3.SelLength(), 3);
  }
  dialogues_.expect_message(kIntrouvable, platform::vbOK, "Suivant");
  script::click(f.Commande1);
  EXPECT_EQ(selection(f), 8) << "no wrap-around";
  script::click(f.Commande2);
  EXPECT_EQ(selection(f), 4);
  script::click(f.Commande2);
  EXPECT_EQ(selection(f), 0);
  dialogues_.expect_message(kIntrouvable, platform::vbOK, "Suivant");
  script::click(f.Commande2);
  EXPECT_EQ(selection(f), 0);

  f.Coche1.set_Value(1);
  choisir(f.Texte3, 0, 0);
  script::click(f.Commande1);
  EXPECT_EQ(selection(f), 0);
  script::click(f.Commande1);
  EXPECT_EQ(selection(f), 8) << "with the case respected ABC is passed over";
  // "&OK" leaves the last occurrence selected in the editor.
  script::click(f.Commande7);
  EXPECT_TRUE(w.Enabled());
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(w.Texte2.SelStart(), 8);
  EXPECT_EQ(w.Texte2.SelLength(), 3);
}

TEST_F(RechercheRtf, F3FindsTheNextOccurrenceWithoutLeavingAWindow) {
  rtf& w = ouvrir("abc ABC abc");
  rem_che& f = ouvrir_par(w, w.Chercher_suivant, 0, 3);
  EXPECT_FALSE(f.loaded()) << "found: the window closed again";
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(w.Texte2.SelStart(), 4);
  EXPECT_EQ(w.Texte2.SelLength(), 3);
  ouvrir_par(w, w.Cercher_précédent, 4, 3);
  EXPECT_EQ(w.Texte2.SelStart(), 0);

  // Nothing further: the message, and the window stays as a find window.
  dialogues_.expect_message(kIntrouvable, platform::vbOK, "Suivant");
  rem_che& g = ouvrir_par(w, w.Chercher_suivant, 8, 3);
  EXPECT_TRUE(g.loaded());
  EXPECT_EQ(g.Caption(), "Rechercher");
  EXPECT_FALSE(g.Texte2.Visible());
  script::click(g.Commande5);
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(w.Texte2.SelStart(), 8);

  // With nothing selected the empty text is found one character on.
  ouvrir_par(w, w.Chercher_suivant, 2, 0);
  EXPECT_EQ(w.Texte2.SelStart(), 3);
  EXPECT_EQ(w.Texte2.SelLength(), 0);
}

TEST_F(RechercheRtf, TheReplaceButtonsFollowTheReplacementAndTheSelection) {
  rtf& w = ouvrir("abc ABC abc");
  rem_che& f = ouvrir_par(w, w.remplacer, 0, 3);
  EXPECT_EQ(f.Caption(), "Remplacer");
  EXPECT_TRUE(f.Texte2.Visible());
  EXPECT_EQ(f.Texte1.Text(), "abc") << "the editor's selection is the find text";
  struct Cas {
    const char* remplacement;
    bool casse;
    bool actifs;
  };
  for (const Cas& c :
       {Cas{"", false, false}, Cas{"ABC", false, false}, Cas{"ABC", true, true}, Cas{"x", false, true}}) {
    f.Coche1.set_Value(c.casse ? 1 : 0);
    f.Texte2.set_Text(c.remplacement);
    EXPECT_EQ(f.Commande3.Enabled(), c.actifs) << c.remplacement << (c.casse ? " with case" : "");
    EXPECT_EQ(f.Commande4.Enabled(), c.actifs);
  }
  // A word selected in the results box becomes the find text.
  choisir(f.Texte3, 4, 2);
  script::click(f.Texte3);
  EXPECT_EQ(f.Texte1.Text(), "AB");
  script::click(f.Commande5);
}

TEST_F(RechercheRtf, ReplacementsReachTheEditorOnlyThroughOkAndKeepTheLookBetween) {
  rtf& w = ouvrir("a1b2a3a");
  // Sizes tell the characters apart: 1 bold, 2 larger.
  choisir(w.Texte2, 1, 1);
  script::click(w.Image5);
  choisir(w.Texte2, 3, 1);
  w.ListeModifiable2.set_Text("20");
  script::press_key(w.ListeModifiable2, platform::vbKeyReturn);

  // "&Annuler" leaves the text, the selection and the cells as they were.
  const Document_rtf avant = w.document();
  rem_che& f = ouvrir_par(w, w.remplacer, 0, 1);
  f.Texte2.set_Text("xy");
  script::click(f.Commande4);
  EXPECT_EQ(f.Texte3.Text(), "xy1b2xy3xy");
  script::click(f.Commande5);
  EXPECT_EQ(w.document().texte, avant.texte);
  EXPECT_EQ(w.Texte2.SelStart(), 0);
  EXPECT_EQ(w.Texte2.SelLength(), 1);
  for (int p = 1; p <= 8; ++p) EXPECT_TRUE(w.document().cellule(p).meme_aspect(avant.cellule(p))) << p;

  // The second "a" italic: the text that replaces it is dressed like it.
  choisir(w.Texte2, 4, 1);
  script::click(w.Image6);
  rem_che& g = ouvrir_par(w, w.remplacer, 4, 1);
  // The user's own typing in the results box is an edit like the others.
  g.Texte3.SetFocus();
  choisir(g.Texte3, 2, 0);
  script::type(g.Texte3, "Q");
  ASSERT_EQ(g.Texte3.Text(), "a1Qb2a3a");
  choisir(g.Texte3, 5, 1);
  g.Texte2.set_Text("xy");
  script::click(g.Commande4);
  EXPECT_EQ(g.Texte3.Text(), "xy1Qb2xy3xy") << "also before the selection";
  script::click(g.Commande7);
  const Document_rtf& d = w.document();
  ASSERT_EQ(d.texte, "xy1Qb2xy3xy");
  EXPECT_EQ(d.cellule(3).gras, 1) << "the characters between two replacements keep their look";
  EXPECT_EQ(d.cellule(5).gras, 0);
  EXPECT_EQ(d.cellule(6).taille, 20);
  EXPECT_EQ(d.cellule(5).taille, avant.cellule(3).taille);
  EXPECT_NE(d.cellule(9).taille, 20);
  EXPECT_EQ(d.cellule(9).gras, 0);
  EXPECT_EQ(d.cellule(9).italique, 0);
  for (int p : {7, 8}) EXPECT_EQ(d.cellule(p).italique, 1) << p << ": dressed like the \"a\" it replaced";
  for (int p : {1, 2, 10, 11}) EXPECT_EQ(d.cellule(p).italique, 0) << p;
}

TEST_F(RechercheRtf, ReplaceSelectsTheNextOccurrenceRightAfterTheInsertedText) {
  rtf& w = ouvrir("aaa");
  rem_che& f = ouvrir_par(w, w.remplacer, 0, 1);
  f.Texte2.set_Text("b");
  script::click(f.Commande3);
  EXPECT_EQ(f.Texte3.Text(), "baa");
  EXPECT_EQ(selection(f), 1) << "the occurrence right after the inserted text";
  EXPECT_EQ(f.Texte3.SelLength(), 1);
  f.Texte2.set_Text("aa");
  choisir(f.Texte3, 1, 1);
  script::click(f.Commande4);
  EXPECT_EQ(f.Texte3.Text(), "baaaa") << "a to aa ends";
  script::close_box(f);
  EXPECT_TRUE(w.Enabled()) << "the window manager's close leaves as Annuler does";
  EXPECT_EQ(w.document().texte, "aaa");
}

}  // namespace
