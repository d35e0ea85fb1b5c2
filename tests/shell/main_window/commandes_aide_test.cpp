// The main window's ways to the help viewer and to the tip of the day: they
// reach the real windows and leave the main window enabled.
#include <gtest/gtest.h>

#include "common/program.h"
#include "help/aide1.h"
#include "help/infojour.h"
#include "platform/testing.h"
#include "session.h"
#include "settings/etat_shell.h"
#include "shell/main_window/commandes_fenetres.h"
#include "shell/main_window/present.h"

namespace {

namespace script = platform::testing;
using testing_shell::Session;

// One round opens the viewer from the menu, the other from the toolbar, each in a session of its
// own.
TEST(CommandesAide, F1AndButtonTenShowTheHelpViewerBesideTheMainWindow) {
  for (int voie = 0; voie < 2; ++voie) {
    Session s;
    OCR& f = s.demarrer();
    f.Show();
    // No real run is started: the raised flag and the caption imitate one, enough to show that
    // opening the help does not stop it.
    drapeau_extraction().demarrer();
    f.menu_extraire.set_Caption("Stop. &Ext.");
    if (voie == 0) {
      EXPECT_EQ(f.menu_aide.Shortcut(), "F1");
      script::pick(f.menu_aide);
    } else {
      ASSERT_TRUE(f.Commande[10].Visible()) << "toolbar button 10 is on the bar";
      script::click(f.Commande[10]);
    }
    aide1* a = forms::aide1_existant();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->Visible());
    EXPECT_EQ(a->Etiquette1.Caption(), "Page : 01");
    EXPECT_TRUE(f.Enabled()) << "the main window stays usable";
    EXPECT_EQ(f.menu_extraire.Caption(), "Stop. &Ext.") << "a run goes on";
    EXPECT_EQ(commandes::fenetre_minimale("aide1"), nullptr) << "no stand-in";

    // Open already: only brought forward, nothing of it reset.
    a->Etiquette1.set_Caption("Page : 12");
    // Both rounds reopen through the menu. The changed page label is the witness, since a viewer
    // loaded afresh would show page 01 again.
    script::pick(f.menu_aide);
    EXPECT_EQ(forms::aide1_existant(), a);
    EXPECT_EQ(a->Etiquette1.Caption(), "Page : 12");
    // The flag does not belong to the session, so it is lowered by hand before the next round.
    drapeau_extraction().arreter();
  }
}

TEST(CommandesAide, TheTipOfTheDayFromTheMenuShowsTheSettingAndFromTheSplashTicksIt) {
  struct Cas {
    bool demarrage;
    int16_t reglage;
  };
  for (const Cas c : {Cas{false, 0}, Cas{false, 1}, Cas{true, 1}}) {
    Session s;
    OCR& f = s.demarrer();
    f.Show();
    etat_shell().afficher_info_jour = c.reglage;
    // One tick of the splash window's timer takes the place of waiting for it to run out.
    if (c.demarrage) forms::present().Minuterie1.Tick();
    else script::pick(f.menu_info_j);
    infojour* i = forms::infojour_existant();
    ASSERT_NE(i, nullptr);
    EXPECT_TRUE(i->Visible());
    EXPECT_TRUE(f.Enabled());
    EXPECT_EQ(i->Coche1.Value(), c.reglage) << (c.demarrage ? "splash" : "menu");
    // This button stores the box as it stands, so an untouched box must leave the setting at its
    // value.
    script::click(i->Commande2);
    EXPECT_EQ(etat_shell().afficher_info_jour, c.reglage) << "\"&OK\" keeps the setting shown";
  }
}

TEST(CommandesAide, AClickOnTheMainWindowClosesTheTipWithoutStoring) {
  Session s;
  OCR& f = s.demarrer();
  f.Show();
  etat_shell().afficher_info_jour = 1;
  script::pick(f.menu_info_j);
  infojour& i = *forms::infojour_existant();
  // The tip must be the active window first, so that activating the main window takes the focus
  // away from it.
  script::activate(i);
  // The click turns the tick from 1 to 0. If closing stored the box, the setting checked at the
  // end would be 0.
  script::click(i.Coche1);
  script::activate(f);
  EXPECT_FALSE(i.loaded());
  EXPECT_EQ(etat_shell().afficher_info_jour, 1);
}

}  // namespace
