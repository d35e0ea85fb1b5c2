// The dictionary commands as the main window's menus run them.
#include <gtest/gtest.h>

#include "common/program.h"
#include "correction/dictionary/commandes_dico.h"
#include "correction/dictionary/tri_dico_fenetre.h"
#include "platform/testing.h"
#include "session.h"

namespace {

namespace script = platform::testing;
using testing_shell::Session;

// The three windows are opened in turn in one session, so each must enable the main window again
// before the next is tried.
TEST(CommandesDictionnaire, WindowsOfTheDictionaryKeepTheProtocol) {
  Session s;
  OCR& f = s.demarrer();
  f.Texte1.set_Text("du texte");
  f.Show();

  // The editor must be visible while the main window is disabled, and its quit button must undo
  // both.
  script::pick(f.menu_rage_dico);
  EXPECT_TRUE(forms::tri_dico().Visible()) << "the dictionary editor itself";
  EXPECT_FALSE(f.Enabled());
  script::click(forms::tri_dico().Commande1);  // "&Quitter"
  EXPECT_TRUE(f.Enabled());
  EXPECT_FALSE(forms::tri_dico().Visible());

  script::pick(f.menu_remplacement);
  EXPECT_TRUE(forms::rempl_s().Visible());
  EXPECT_FALSE(f.Enabled());
  script::click(forms::rempl_s().Commande6);  // "&Annuler"
  EXPECT_TRUE(f.Enabled());

  // A run is imitated by its flag, caption and gauge. Opening the next window must lower the flag
  // and bring the gauge from 50 back to 0.
  drapeau_extraction().demarrer();
  f.menu_extraire.set_Caption("Stop. &Ext.");
  f.Jauge2.set_Value(50);
  script::pick(f.menu_fic_dico);
  EXPECT_FALSE(extraction_en_cours()) << "the run is stopped first";
  EXPECT_EQ(f.Etiquette3.Caption(), "Enregistrement dico.");
  EXPECT_EQ(f.Jauge2.Value(), 0);
  EXPECT_TRUE(forms::ajout_dico_fic().Visible());
  EXPECT_FALSE(f.Enabled());
  script::click(forms::ajout_dico_fic().Command1);  // "&Quitter"
  EXPECT_TRUE(f.Enabled());
}

// Two items lead to each question, one that sends words to the dictionary and one that deletes
// them, so the title tells whether an item reached the right command.
TEST(CommandesDictionnaire, EachItemWorksOnTheTextOrItsSelection) {
  struct Cas {
    platform::MenuItem OCR::*commande;
    const char* titre;  // of the question the command asks first
  };
  const Cas cas[] = {
      {&OCR::menu_envoi_dico, "Envoyer vers dictionnaire"},
      {&OCR::menu_texte4, "Envoyer vers dictionnaire"},
      {&OCR::menu_sup_dico, "Supprimer du dictionnaire"},
      {&OCR::menu_texte5, "Supprimer du dictionnaire"},
  };
  for (const Cas& c : cas) {
    Session s;
    OCR& f = s.demarrer();
    f.Texte1.set_Text("bonjour tout le monde");
    f.Texte1.set_SelStart(0);
    // The first seven characters are "bonjour", so the command has a selection to work on.
    f.Texte1.set_SelLength(7);
    (f.*c.commande).set_Enabled(true);
    script::Dialogs d;
    // The answer is no, so the command should end at its question.
    d.answer_message(platform::vbNo);
    script::pick(f.*c.commande);
    // Exactly one dialog: the question was asked, and nothing followed the refusal.
    ASSERT_EQ(d.shown().size(), 1u) << (f.*c.commande).Caption();
    if (c.titre) {
      EXPECT_EQ(d.shown()[0].title, c.titre);
    }
    EXPECT_EQ(f.Texte1.Text(), "bonjour tout le monde") << "the text itself is left alone";
  }
}

}  // namespace
