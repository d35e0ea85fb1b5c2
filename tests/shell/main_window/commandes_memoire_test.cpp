// The memory-set chooser as the main window opens it: the real window behind
// "&Multifichier", reading the file the start-up read, and the language it
// chooses reaching the correction.
#include <gtest/gtest.h>

#include "common/langue.h"
#include "correction/dictionary/ligne_dico.h"
#include "memory/memoire_precise.h"
#include "memory_editors/multific.h"
#include "platform/testing.h"
#include "session.h"
#include "shell/main_window/commandes_fenetres.h"

namespace {

namespace script = platform::testing;
using testing_shell::Session;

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
  std::string fichier = "1\r\n0Fichier standard\r\n";
  for (int k = 1; k <= 9; ++k) fichier += (k == 1 || k == 4 ? "1" : "0") + ("Jeu " + std::to_string(k)) + "\r\n";
  fixtures::write_file(s.dossier().file("multific.zub"), fichier);
  OCR& f = s.demarrer();
  EXPECT_EQ(etat_memoire().fichiers, jeu_fichiers::du_jeu(4));
  script::pick(f.menu_multifichier);
  ASSERT_NE(forms::multific_existant(), nullptr);
  EXPECT_EQ(forms::multific_existant()->Option5.Value(), -1);
  EXPECT_EQ(forms::multific_existant()->jeu_choisi(), 4);
}

TEST(CommandesMemoire, EnglishChosenInTheChooserCorrectsInEnglish) {
  Session s;
  fixtures::write_file(s.dossier().file("dico_ang.zub"), ligne_dico_pleine("cheval") + "\r\n");
  fixtures::write_file(s.dossier().file("dico.zub"), ligne_dico_pleine("chameau") + "\r\n");
  OCR& f = s.demarrer();
  script::pick(f.menu_multifichier);
  multific& w = *forms::multific_existant();
  script::click(w.Option12);
  script::pick(w.quitter);
  EXPECT_EQ(langue_correction().francais, 0);
  EXPECT_EQ(testing_shell::corriger("chcval caf\xE9", 5), "Cheval cafe") << "English chain: accents off the small vowels; cheval from dico_ang.zub";
}

}  // namespace
