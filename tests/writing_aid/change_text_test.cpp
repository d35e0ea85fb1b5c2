/*
 * Checks that leaving the text editor puts the text back in the main window and starts the writing
 * aid afresh. Both tests open the aid on a text, open the editor with a click in the aid, leave it
 * through Commande4, then look at the two windows.
 */
#include "writing_aid/change_text.h"

#include <gtest/gtest.h>

#include "aide_fixture.h"
#include "platform/testing.h"

namespace {

namespace script = platform::testing;
using fixtures::Aide;

TEST(ChangeText, QuitWritesTheTextBackAndResetsTheAid) {
  Aide a;
  fixtures::ecrire_base(
      a.dossier.path(),
      {{"le", kMotInvariable}, {"chat", kMotCommun, 1, "Chat", "Un animal.", "matou"}, {"dort", kVerbe}});
  ortho& w = a.ouvrir("le chat dort. Le chat");
  Aide::chercher(w, "chat");
  // These two asserts make sure the search has filled the counter and the advice; otherwise
  // finding them reset at the end would prove nothing.
  ASSERT_EQ(w.Etiquette11.Caption(), "2");
  ASSERT_NE(w.Etiquette7[1].Caption(), "");
  script::click(w.Commande6);
  change_text* e = forms::change_text_existant();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->Visible());
  EXPECT_EQ(e->Caption(), "Changement du texte.");
  EXPECT_EQ(e->Texte1.Text(), "le chat dort. Le chat");
  script::activate(*e);
  EXPECT_FALSE(w.Enabled()) << "the aid is disabled while the editor is active";

  // The text comes back unchanged, so only this count can show that its Change has run. It is read
  // just before the click, because earlier steps may have raised it.
  const int changements = a.principale.changements;
  script::click(e->Commande4);
  EXPECT_FALSE(e->loaded());
  EXPECT_EQ(a.principale.Texte1.Text(), "le chat dort. Le chat") << "written back unchanged";
  EXPECT_GT(a.principale.changements, changements) << "the result text's Change runs";
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(w.ListeModifiable1.Text(), "");
  // Five words give four entries: the second chat is dropped, while le and Le stay apart.
  EXPECT_EQ(Aide::liste(w.ListeModifiable1), (std::vector<std::string>{"le", "chat", "dort", "Le"}))
      << "a repeated word once";
  EXPECT_EQ(w.Liste1.ListCount(), 0);
  EXPECT_EQ(w.Liste2.ListCount(), 0);
  EXPECT_EQ(w.Etiquette11.Caption(), "[Aucun]");
  for (const platform::Label* l : {&w.Etiquette6, &w.Etiquette10, &w.Etiquette18, &w.Etiquette17, &w.Etiquette14})
    EXPECT_EQ(l->Caption(), "");
  EXPECT_EQ(w.Texte1.Text(), "");
  for (auto* c : w.coches()) EXPECT_FALSE(c->Visible());
  EXPECT_FALSE(w.Commande2.Enabled());
  EXPECT_FALSE(w.Commande3.Enabled());
  EXPECT_EQ(w.Etiquette13.Caption(), "0");
  EXPECT_EQ(w.Etiquette8.Caption(), "");
  EXPECT_EQ(w.Etiquette7[1].Caption(), "") << "the advice is emptied";
}

TEST(ChangeText, AnEmptiedTextLeavesNoWords) {
  Aide a;
  ortho& w = a.ouvrir("un texte");
  script::click(w.Etiquette10);
  change_text* e = forms::change_text_existant();
  ASSERT_NE(e, nullptr);
  e->Texte1.set_Text("");
  script::click(e->Commande4);
  EXPECT_EQ(a.principale.Texte1.Text(), "");
  EXPECT_EQ(w.ListeModifiable1.ListCount(), 0);
}

}  // namespace
