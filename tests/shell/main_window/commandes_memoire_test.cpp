// The memory windows as the main window opens them: the set chooser behind
// "&Multifichier", reading the file the start-up read, and the language it
// chooses reaching the correction; the two editors behind "&Editeur" and
// "&Forme".
#include <gtest/gtest.h>

#include "common/langue.h"
#include "common/program.h"
#include "correction/dictionary/ligne_dico.h"
#include "memory/memoire_precise.h"
#include "memory_editors/editer_fenetre.h"
#include "memory_editors/forme_fenetre.h"
#include "memory_editors/multific.h"
#include "platform/testing.h"
#include "session.h"
#include "shell/main_window/commandes_fenetres.h"

namespace {

namespace script = platform::testing;
using testing_shell::Session;

// The form outlives its closing: "w" is read again after "quitter", and loaded() is then what
// tells an open chooser from a closed one.
TEST(CommandesMemoire, MultifichierOpensTheChooserOverTheDisabledMainWindow) {
  Session s;
  OCR& f = s.demarrer();
  f.Show();
  script::pick(f.menu_multifichier);
  multific* w = forms::multific_existant();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Visible());
  EXPECT_FALSE(f.Enabled());
  EXPECT_EQ(commandes::fenetre_minimale("multific"), nullptr) << "no stand-in";
  script::pick(w->quitter);
  EXPECT_FALSE(w->loaded());
  EXPECT_TRUE(f.Enabled());
}

TEST(CommandesMemoire, TheChooserShowsTheSetTheStartUpMadeActive) {
  Session s;
  // After two leading lines come nine set lines, each a flag digit followed by a name. Sets 1 and
  // 4 are both flagged, "1Jeu 1" and "1Jeu 4", and the test expects 4, so the later flag wins over
  // the earlier one.
  std::string fichier = "1\r\n0Fichier standard\r\n";
  for (int k = 1; k <= 9; ++k) {
    fichier += k == 1 || k == 4 ? '1' : '0';
    fichier += "Jeu " + std::to_string(k) + "\r\n";
  }
  fixtures::write_file(s.dossier().file("multific.zub"), fichier);
  OCR& f = s.demarrer();
  // Checked before the chooser opens, so that set 4 is known to come from the start-up and not
  // from the window.
  EXPECT_EQ(etat_memoire().fichiers, jeu_fichiers::du_jeu(4));
  script::pick(f.menu_multifichier);
  ASSERT_NE(forms::multific_existant(), nullptr);
  EXPECT_EQ(forms::multific_existant()->Option5.Value(), -1);
  EXPECT_EQ(forms::multific_existant()->jeu_choisi(), 4);
}

TEST(CommandesMemoire, EnglishChosenInTheChooserCorrectsInEnglish) {
  Session s;
  // The two dictionaries hold different words, so the corrected word tells which one was read:
  // "chcval" is one letter away from "cheval" and far from "chameau".
  fixtures::write_file(s.dossier().file("dico_ang.zub"), ligne_dico_pleine("cheval") + "\r\n");
  fixtures::write_file(s.dossier().file("dico.zub"), ligne_dico_pleine("chameau") + "\r\n");
  OCR& f = s.demarrer();
  script::pick(f.menu_multifichier);
  multific& w = *forms::multific_existant();
  // The language is checked only after the chooser is closed, once the choice has gone through the
  // whole path from option to correction.
  script::click(w.Option12);
  script::pick(w.quitter);
  EXPECT_EQ(langue_correction().francais, 0);
  EXPECT_EQ(testing_shell::corriger("chcval caf\xE9", 5), "Cheval cafe")
      << "English chain: accents off the small vowels; cheval from dico_ang.zub";
}

TEST(CommandesMemoire, TheEditorsOpenOverTheStoppedExtractionAndGiveTheMainWindowBack) {
  // Pointers to members let one sequence of steps run on the menu item of whichever OCR the
  // current session started.
  struct Cas {
    platform::MenuItem OCR::*commande;
    const char* raccourci;
    const char* titre;
  } cas[] = {
      {&OCR::menu_editer, "F11", "Editeur  (SCRIVOK)"},
      {&OCR::menu_forme, "F12", "Editeur de forme  (SCRIVOK)"},
  };
  for (const Cas& c : cas) {
    Session s;
    // The middle shape has an empty text between two filled ones. The 3 expected at the end shows
    // that such a gap neither stops nor lowers the count.
    fixtures::write_shape_file(s.dossier().file("forme.zub"), {{{"!"}, "a"}, {{"!"}, ""}, {{"!"}, "b"}});
    OCR& f = s.demarrer();
    f.Show();
    EXPECT_EQ((f.*c.commande).Shortcut(), c.raccourci);
    // No real extraction runs: the flag and the caption are both put by hand in the running state,
    // and the command has to bring both back.
    drapeau_extraction().demarrer();
    f.menu_extraire.set_Caption("Stop. &Ext.");
    script::pick(f.*c.commande);
    EXPECT_FALSE(extraction_en_cours()) << c.titre << ": the run is stopped first";
    EXPECT_EQ(f.menu_extraire.Caption(), "&Extraire");
    platform::Form* w = c.commande == &OCR::menu_editer ? static_cast<platform::Form*>(forms::editer_existant())
                                                        : static_cast<platform::Form*>(forms::forme_existant());
    ASSERT_NE(w, nullptr) << c.titre;
    EXPECT_EQ(w->Caption(), c.titre);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(commandes::fenetre_minimale("editer"), nullptr) << "no stand-in";
    EXPECT_EQ(commandes::fenetre_minimale("forme"), nullptr) << "no stand-in";
    script::activate(*w);
    EXPECT_FALSE(f.Enabled()) << c.titre << " disables the main window when active";
    // Zeroed while the editor is open, so the 3 read below can only come from a new count made on
    // closing.
    etat_memoire().nb_formes = 0;
    // Each editor has its own way out, a button or a menu item. Comparing with "w" picks the
    // window under test, not just an editor object that happens to exist.
    if (auto* e = forms::editer_existant(); e && w == e) script::click(e->Commande2);
    else script::pick(forms::forme_existant()->menuquitter);
    EXPECT_FALSE(w->loaded());
    EXPECT_TRUE(f.Enabled()) << c.titre << ": closing gives the main window back";
    EXPECT_EQ(etat_memoire().nb_formes, 3) << c.titre << ": the slots counted again";
  }
}

TEST(CommandesMemoire, LessThanTakesTheMainWindowsCharacterView) {
  Session s;
  OCR& f = s.demarrer();
  f.Image2.Cls();
  // A single dot on a cleared picture: it must arrive at the same place with the same value, while
  // its right-hand neighbour, never drawn here, must read 0x0000FF.
  f.Image2.picture().set_pixel(3, 4, 0);
  script::pick(f.menu_forme);
  ::forme& w = *forms::forme_existant();
  script::click(w.Commande4);
  EXPECT_EQ(w.Image3.picture().pixel(3, 4), 0);
  EXPECT_EQ(w.Image3.picture().pixel(4, 4), 0x0000FF);
}

}  // namespace
