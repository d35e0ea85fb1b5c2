// The character panel's controls on the main window.
#include "shell/panel/panneau_ocr.h"

#include <gtest/gtest.h>

#include "common/binary_file.h"
#include "common/program.h"
#include "page/prereglages.h"
#include "page/reglages_extraction.h"
#include "platform/testing.h"
#include "recognition/extraction_poste.h"
#include "recognition/panneau_pas.h"
#include "recognition/separation.h"
#include "settings/etat_shell.h"
#include "shell/main_window/session.h"

namespace {

using platform::testing::click;
using platform::testing::pick;
using testing_shell::Session;

// Runs each test on a new main window with the character panel installed. The settings, extraction
// state, panel state and character table are globals, so they are reset around each test.
class PanneauOCR : public ::testing::Test {
 protected:
  void SetUp() override {
    reglages_extraction() = Reglages_extraction();
    etat_extraction() = Etat_extraction();
    etat_panneau() = Etat_panneau();
    // The panel is installed through the hook that runs before the load, so it is in place when
    // the window starts up.
    f = &s.demarrer({}, [](OCR& o) { shell::installer_panneau(o); });
  }
  // The run is stopped and the files closed while the window still exists. The globals are
  // replaced after `finir` has destroyed the window that was bound to them.
  void TearDown() override {
    drapeau_extraction().arreter();
    fichiers_ouverts().close_all();
    s.finir();
    reglages_extraction() = Reglages_extraction();
    etat_extraction() = Etat_extraction();
    etat_panneau() = Etat_panneau();
    // The run's table back to the rows the program has, for the next test.
    table_car().assign(kCaracteresMax, Caractere{});
  }
  Session s;
  OCR* f = nullptr;
};

TEST_F(PanneauOCR, StepControlsFollowTheModeWhoeverSetsIt) {
  // F8 turns step mode on; "Par défaut > Standard" turns it off: the panel
  // hides its step controls with it, and the next F8 turns it on again with them.
  f->Show();
  auto& r = reglages_extraction();
  // True only if all five step controls are in the wanted state. `visibles(false)` therefore means
  // that all are hidden, which is stricter than `!visibles(true)`.
  const auto visibles = [this](bool oui) {
    for (platform::Control* c :
         {static_cast<platform::Control*>(&f->Texte2), static_cast<platform::Control*>(&f->Coche2),
          static_cast<platform::Control*>(&f->Commande5), static_cast<platform::Control*>(&f->Commande6),
          static_cast<platform::Control*>(&f->Commande7)})
      if (c->Visible() != oui) return false;
    return true;
  };
  pick(f->menus_pas_pas);
  ASSERT_NE(r.valeur(valeur::kPasAPas), 0);
  EXPECT_TRUE(visibles(true));
  // The preset writes the settings without going through the menu. The check mark and the controls
  // must follow the stored value, not just the user's pick.
  appliquer_prereglage(r, 0);  // "Standard"
  EXPECT_EQ(r.valeur(valeur::kPasAPas), 0);
  EXPECT_FALSE(f->menus_pas_pas.Checked());
  EXPECT_TRUE(visibles(false)) << "no step control shown while step mode is off";
  // A single pick must be enough to turn the mode on again. With a stale check mark it would only
  // have cleared the mark.
  pick(f->menus_pas_pas);
  EXPECT_NE(r.valeur(valeur::kPasAPas), 0);
  EXPECT_TRUE(f->menus_pas_pas.Checked());
  EXPECT_TRUE(visibles(true));
}

TEST_F(PanneauOCR, StepSwitchShowsAndHidesTheStepControls) {
  EXPECT_EQ(f->menus_pas_pas.Shortcut(), "F8");
  EXPECT_EQ(f->Coche2.Value(), 1);
  // Unticked on purpose, so that the check below shows that entering step mode ticks it again.
  f->Coche2.set_Value(0);
  pick(f->menus_pas_pas);
  EXPECT_TRUE(f->menus_pas_pas.Checked());
  EXPECT_NE(reglages_extraction().valeur(valeur::kPasAPas), 0) << "the option follows the check mark";
  EXPECT_EQ(f->Coche2.Value(), 1);
  for (platform::Control* c :
       {static_cast<platform::Control*>(&f->Texte2), static_cast<platform::Control*>(&f->Commande5)})
    EXPECT_TRUE(c->Visible());
  // The Ok button is visible but disabled while no character is waiting for an answer; it is
  // enabled only during a wait.
  EXPECT_FALSE(f->Commande5.Enabled());
  pick(f->menus_pas_pas);
  EXPECT_FALSE(f->menus_pas_pas.Checked());
  EXPECT_FALSE(f->Texte2.Visible());
}

TEST_F(PanneauOCR, AWaitEndsWithTheUsersOk) {
  pick(f->menus_pas_pas);
  // Three rows, so that index 2, the character waited for below, exists.
  table_car().assign(3, Caractere{});
  std::vector<std::string> lignes(40, std::string(80, ' '));
  // One ink cell at row 3, column 4. The picture is addressed by column first, so it is read back
  // as pixel(4, 3).
  lignes[3][4] = '!';
  drapeau_extraction().demarrer();
  // Queued before the wait because `attendre_caractere` does not return until it is answered. The
  // timer fires during the wait and plays the user: it sees "?", types "e" and presses Ok.
  platform::testing::after(20, [this] {
    EXPECT_EQ(f->Texte2.Text(), "?");
    EXPECT_TRUE(f->Commande5.Enabled());
    f->Texte2.set_Text("e");
    click(f->Commande5);
  });
  platform::testing::after(5000, [] { drapeau_extraction().arreter(); });  // never hang
  shell::Poste_panneau_OCR v(*f);
  ASSERT_TRUE(
      attendre_caractere(etat_extraction(), reglages_extraction(), v, 2, lignes, Image_car::depuis_lignes(lignes)));
  // The answer goes into the row that was waited for, and its score is set to 1.
  EXPECT_EQ(table_car()[2].car_codes[0], 'e');
  EXPECT_EQ(table_car()[2].car_score, 1);
  EXPECT_EQ(f->Image2.picture().pixel(4, 3), 0) << "the character was shown";
}

// The view shows the whole 80 x 40 character image: the foot of a descender
// in its last row and the right end of a wide letter in its last column are
// on the screen, where the user tells a p from an o and an L from an l.
TEST_F(PanneauOCR, TheViewShowsTheWholeCharacterImage) {
  std::vector<std::string> lignes(40, std::string(80, ' '));
  struct Cas {
    int colonne, ligne;
    const char* pourquoi;
  } const cas[] = {
      {1, 1, "top-left cell of the ink"},
      {79, 1, "the last column"},
      {1, 39, "the last row, the foot of a descender"},
      {79, 39, "the bottom-right corner"},
  };
  // Rows come first in `lignes`, whereas the cases give the column first. With 80 columns and 40
  // rows, 79 and 39 are the last valid indexes.
  for (const Cas& c : cas) lignes[c.ligne][c.colonne] = '!';
  f->Show();
  shell::Poste_panneau_OCR v(*f);
  v.montrer_caractere(dessin_caractere(lignes, false));
  // Lets the pending painting happen before the screen is read.
  platform::testing::process_events();
  // Reads what the screen shows rather than the picture stored in the control, so a view too small
  // for the image would be caught.
  const platform::Picture vue = platform::testing::on_screen(f->Image2);
  // With exactly one pixel per cell, the cell coordinates can serve as pixel coordinates below.
  ASSERT_EQ(vue.width(), Image_car::kColonnes) << "one pixel per cell";
  ASSERT_EQ(vue.height(), Image_car::kLignes);
  for (const Cas& c : cas) EXPECT_EQ(vue.pixel(c.colonne, c.ligne), 0) << c.pourquoi;
  EXPECT_EQ(vue.pixel(40, 20), 0xFFFFFF) << "the rest is white";
}

TEST_F(PanneauOCR, ViewSwitchFromTheMenuAndTheDoubleClick) {
  EXPECT_EQ(f->menu_schéma.Shortcut(), "F9");
  // The start value is remembered instead of assumed: the menu must flip it and the double-click
  // must flip it back.
  const bool avant = f->menu_schéma.Checked();
  pick(f->menu_schéma);
  EXPECT_NE(f->menu_schéma.Checked(), avant);
  EXPECT_EQ(etat_shell().vue_schematique != 0, f->menu_schéma.Checked());
  f->Image2.DblClick();
  EXPECT_EQ(f->menu_schéma.Checked(), avant);
}

TEST_F(PanneauOCR, DraggedByItsTitleStrip) {
  const int gauche = f->Image8.Left(), haut = f->Image8.Top();
  // The panel moves by the distance from the point where it was pressed: from (40, 5) to (52, 9)
  // is 12 to the right and 4 down.
  f->Image8.MouseDown(1, 0, 40, 5);
  f->Image8.MouseMove(1, 0, 52, 9);
  f->Image8.MouseUp(1, 0, 52, 9);
  EXPECT_EQ(f->Image8.Left(), gauche + 12);
  EXPECT_EQ(f->Image8.Top(), haut + 4);
  // A press at height 60 is below the title strip, so the move that follows must leave the panel
  // where the first drag put it.
  f->Image8.MouseDown(1, 0, 40, 60);
  f->Image8.MouseMove(1, 0, 90, 90);
  EXPECT_EQ(f->Image8.Left(), gauche + 12);
}

}  // namespace
