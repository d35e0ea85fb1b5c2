// The writing aid opened from the main window's two doors.
#include <gtest/gtest.h>

#include "common/program.h"
#include "platform/testing.h"
#include "session.h"
#include "shell/main_window/commandes_fenetres.h"
#include "writing_aid/fenetres_aide.h"

namespace {

namespace script = platform::testing;
using testing_shell::Session;

// Both menu items must lead to the same aid, so the loop runs over pointers to the two members,
// with a new session for each.
TEST(CommandesAideTexte, BothDoorsShowTheAidThenDisableTheMainWindow) {
  for (platform::MenuItem OCR::*commande : {&OCR::menu_aide_texte, &OCR::menu_texte6}) {
    Session s;
    OCR& f = s.demarrer();
    f.Show();
    f.Texte1.set_Text("Le chat dort.");
    f.menu_texte6.set_Enabled(true);
    auto& portes = commandes::liens_outils();
    bool active_a_l_ouverture = false;
    // The real door is wrapped to note whether the main window is still enabled at the moment it
    // is called. The capture copies the old door before the assignment replaces it, otherwise the
    // wrapper would call itself.
    portes.ortho = [&f, &active_a_l_ouverture, porte = portes.ortho]() -> platform::Form& {
      active_a_l_ouverture = f.Enabled();
      return porte();
    };
    script::pick(f.*commande);
    ortho* aide = forms::ortho_existant();
    ASSERT_NE(aide, nullptr);
    EXPECT_TRUE(aide->Visible());
    EXPECT_TRUE(active_a_l_ouverture) << "the aid opens before the main window is disabled";
    EXPECT_FALSE(f.Enabled());
    // "Le chat dort." has three words, hence three entries.
    EXPECT_EQ(aide->ListeModifiable1.ListCount(), 3) << "its word list comes from the result text";
    script::click(aide->Commande1);
    EXPECT_TRUE(f.Enabled());
    EXPECT_FALSE(aide->loaded());
  }
}

TEST(CommandesAideTexte, TheSelectionWithoutItsSpacesIsLookedUp) {
  Session s;
  OCR& f = s.demarrer();
  f.Texte1.set_Text("Le  chat  dort.");
  f.Texte1.set_SelStart(2);
  // Eight characters from position 2 take in "chat" with the two spaces on each side, which must
  // be gone from the word looked up.
  f.Texte1.set_SelLength(8);
  f.menu_texte6.set_Enabled(true);
  script::pick(f.menu_texte6);
  ortho* aide = forms::ortho_existant();
  ASSERT_NE(aide, nullptr);
  EXPECT_EQ(aide->ListeModifiable1.Text(), "chat");
  EXPECT_EQ(aide->Etiquette13.Caption(), "5");
  EXPECT_EQ(aide->Etiquette10.Caption(), "...Le  chat  dort....");
  EXPECT_EQ(aide->Etiquette8.Caption(), "Le  chat  dort.") << "its sentence is checked";
}

TEST(CommandesAideTexte, QuitGivesBackTheMainWindowAndUnloadFromCodeDoesNot) {
  Session s;
  OCR& f = s.demarrer();
  f.Show();
  script::pick(f.menu_aide_texte);
  ortho* aide = forms::ortho_existant();
  ASSERT_NE(aide, nullptr);
  // Only the presence of this file matters: it tells the aid's own way out, which deletes it, from
  // a plain unload, which does not.
  fixtures::write_file(s.dossier().file("temp.bmp"), "BM");
  aide->Unload();
  EXPECT_FALSE(f.Enabled()) << "closed directly, as a macro does";
  EXPECT_TRUE(fixtures::file_exists(s.dossier().file("temp.bmp")));
  script::pick(f.menu_aide_texte);
  // Unloading did not destroy the window object: the same pointer serves again once the menu has
  // reloaded it.
  ASSERT_TRUE(aide->loaded());
  script::click(aide->Commande1);
  EXPECT_TRUE(f.Enabled());
  EXPECT_FALSE(fixtures::file_exists(s.dossier().file("temp.bmp")));
}

}  // namespace
