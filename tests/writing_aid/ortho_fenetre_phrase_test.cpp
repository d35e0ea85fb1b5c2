// The sentence checker of the aid window: the chain from the position to the
// advice, the advice arrows and "&Corriger".
#include <gtest/gtest.h>

#include "aide_fixture.h"
#include "platform/testing.h"
#include "writing_aid/phrase.h"

namespace {

namespace script = platform::testing;
using fixtures::Aide;

// The two verbs matter: a sentence without one draws advice 5, so the tests that expect advice 0
// need them.
std::vector<fixtures::Mot> base_phrase() {
  return {
      {"le", kMotInvariable}, {"chat", kMotCommun}, {"dort", kVerbe, 1}, {"il", kMotInvariable}, {"pleut", kVerbe, 1}};
}

// Runs of the check, through the sentence label's change.
int* compter_verifications(ortho& w) {
  // Static so that the pointer stays valid after the return. Each call sets it back to 0, and the
  // calls share this one counter, so a test can follow one window at a time.
  static int n;
  n = 0;
  // The former handler is copied into suite before the assignment replaces it, then called after
  // the count. Without that call the window's own check would no longer run.
  w.Etiquette8.Change = [&w, suite = w.Etiquette8.Change] {
    ++n;
    suite();
  };
  return &n;
}

TEST(OrthoPhrase, ThePositionCutsTheSentenceOutWhichIsChecked) {
  Aide a;
  fixtures::ecrire_base(a.dossier.path(), base_phrase());
  ortho& w = a.ouvrir("Il pleut. Le chat dort.");
  int* verifications = compter_verifications(w);
  Aide::chercher(w, "chat");
  EXPECT_EQ(w.Etiquette8.Caption(), "Le chat dort.");
  EXPECT_EQ(*verifications, 1) << "from an empty sentence: one check";
  EXPECT_EQ(w.Etiquette7[1].Caption(), message_conseil(0));
  EXPECT_TRUE(w.Etiquette7[1].Visible());
  EXPECT_FALSE(w.Commande3.Enabled());
  *verifications = 0;
  Aide::chercher(w, "pleut");
  EXPECT_EQ(w.Etiquette8.Caption(), "Il pleut.");
  EXPECT_EQ(*verifications, 2) << "emptied, then filled: two checks";
  *verifications = 0;
  Aide::chercher(w, "pleut");
  EXPECT_EQ(*verifications, 0) << "the same position: nothing runs";
  Aide::chercher(w, "absent");
  EXPECT_EQ(w.Etiquette8.Caption(), "");
  EXPECT_EQ(w.Etiquette7[1].Caption(), "") << "no sentence, no advice";
}

TEST(OrthoPhrase, OneCorrigerMendsTheCapitalThenTheFullStop) {
  Aide a;
  fixtures::ecrire_base(a.dossier.path(), base_phrase());
  ortho& w = a.ouvrir("Il pleut.  le chat dort");
  Aide::chercher(w, "chat");
  ASSERT_EQ(w.Etiquette8.Caption(), " le chat dort");
  // Slots are filled from 1 in order: advice 1 asks for the capital, advice 2 for the full stop.
  // The sentence keeps the second of the two spaces after ‹pleut.›.
  EXPECT_EQ(w.codes_conseils()[1], 1);
  EXPECT_EQ(w.codes_conseils()[2], 2);
  EXPECT_TRUE(w.Commande3.Enabled());
  // The slot arrows: slot 2 holds advice 2, slot 3 none.
  w.Spin3.press_up();
  EXPECT_EQ(w.Etiquette16.Caption(), "2");
  EXPECT_TRUE(w.Etiquette7[2].Visible());
  EXPECT_FALSE(w.Etiquette7[1].Visible());
  EXPECT_TRUE(w.Commande3.Enabled());
  w.Spin3.press_up();
  EXPECT_FALSE(w.Commande3.Enabled()) << "a slot without advice";
  // The slot is 3 here, so ten presses run past the end: the slots stop at 9 and, going down, at
  // 1, without going round.
  for (int i = 0; i < 10; ++i) w.Spin3.press_up();
  EXPECT_EQ(w.Etiquette16.Caption(), "9");
  for (int i = 0; i < 10; ++i) w.Spin3.press_down();
  EXPECT_EQ(w.Etiquette16.Caption(), "1");

  int* verifications = compter_verifications(w);
  // Taken just before the click, so that only the changes made by the click are measured.
  const int changements = a.principale.changements;
  script::click(w.Commande3);
  EXPECT_EQ(a.principale.Texte1.Text(), "Il pleut.  Le chat dort.");
  EXPECT_EQ(a.principale.changements, changements + 2) << "each fix writes the whole text once";
  EXPECT_EQ(*verifications, 2) << "each fix re-runs the check in the middle";
  EXPECT_EQ(w.Etiquette8.Caption(), " Le chat dort.");
  EXPECT_EQ(w.Etiquette7[1].Caption(), message_conseil(0));
  EXPECT_FALSE(w.Commande3.Enabled());
  EXPECT_EQ(w.Etiquette16.Caption(), "1");
}

TEST(OrthoPhrase, OtherAdviceOpensTheTextEditor) {
  Aide a;
  fixtures::ecrire_base(a.dossier.path(), base_phrase());
  // Capital and full stop are in place and neither ‹Xa› nor ‹xb› is in the base, so the missing
  // verb takes slot 1. The button does not mend such advice itself.
  ortho& w = a.ouvrir("Xa chat xb.");
  Aide::chercher(w, "chat");
  ASSERT_EQ(w.codes_conseils()[1], 5) << "no verb";
  ASSERT_TRUE(w.Commande3.Enabled());
  script::click(w.Commande3);
  ASSERT_NE(forms::change_text_existant(), nullptr);
  EXPECT_TRUE(forms::change_text_existant()->Visible());
  EXPECT_EQ(forms::change_text_existant()->Texte1.Text(), "Xa chat xb.");
  EXPECT_TRUE(w.Commande3.Enabled()) << "the button stays";
  EXPECT_EQ(a.principale.Texte1.Text(), "Xa chat xb.");
}

TEST(OrthoPhrase, ASentenceNoLongerInTheTextOnlyChangesTheLabel) {
  Aide a;
  fixtures::ecrire_base(a.dossier.path(), base_phrase());
  ortho& w = a.ouvrir("le chat dort.");
  Aide::chercher(w, "chat");
  ASSERT_EQ(w.codes_conseils()[1], 1);
  // The text changes behind the window, so the sentence in the label can no longer be found there.
  // The fix then stays in the label and must not write into an unrelated text.
  a.principale.Texte1.set_Text("autre chose");
  script::click(w.Commande3);
  EXPECT_EQ(a.principale.Texte1.Text(), "autre chose");
  EXPECT_EQ(w.Etiquette8.Caption(), "Le chat dort.");
  EXPECT_FALSE(w.Commande3.Enabled());
}

}  // namespace
