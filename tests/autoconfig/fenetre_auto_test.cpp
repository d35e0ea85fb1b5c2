/*
 * Drives the automatic configuration window from opening to closing with scripted events. A sample
 * drawn on the options window, or the macro entry, starts the search; Essais stands in for the
 * real trials, notes what each one was given and can act in the middle of one. The window, the
 * settings, the search state and the links between windows are shared by the whole program, so the
 * fixture resets the state and links and unloads the window around each test. The search advances
 * only while events are processed, so most tests wait in attendre_fermeture before they check
 * anything.
 */
#include "autoconfig/fenetre_auto.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "common/program.h"
#include "page/apercu.h"
#include "page/fenetre_principale.h"
#include "page/filtre1.h"
#include "page/liens_auto.h"
#include "platform/dialogs.h"
#include "platform/testing.h"
#include "support/fixtures.h"

namespace {

namespace script = platform::testing;

// Trials that read "abc" for the first colour, and whatever the test adds.
class Essais : public Etapes_auto {
 public:
  // Red part of the ink at each trial, as text; its length is also the number of trials run.
  std::vector<std::string> journal;
  // Called anew for each trial, so a test can swap it for one that reads nothing.
  std::function<std::string()> texte = [] { return std::string("abc"); };
  std::function<void(int)> pendant;  // with the trial's number, from 1
  Resultat_essai essai(Poste_auto& poste) override {
    // Noted before pendant is called, which makes the first trial number 1 and lets the callback
    // find its own trial already counted.
    journal.push_back(reglages_extraction().texte_encre(0));
    zones.push_back(poste.zone());
    if (pendant) pendant(static_cast<int>(journal.size()));
    return {texte(), 0};
  }
  // The sample rectangle of each trial, in the same order as journal.
  std::vector<Rectangle_page> zones;
};

class FenetreAuto : public ::testing::Test {
 protected:
  fixtures::Program_folder dossier;
  platform::Picture page{60, 40, 0xFFFFFF};
  Essais essais;
  // A reference to the window the program keeps, not one made for the test: what a test leaves in
  // it would reach the next.
  fenetre_auto& f = forms::fenetre_auto();

  void SetUp() override {
    // A blue square of 10 x 10 pixels from (20, 10) on white. The sample 15, 5 to 34, 24 used
    // below holds all of it, hence two colours.
    for (int x = 20; x < 30; ++x)
      for (int y = 10; y < 20; ++y) page.set_pixel(x, y, platform::rgb(20, 30, 140));
    etat_auto() = Etat_auto{};
    platform::set_application_title("SCRIVOK");
    // The lambda reads the member when it is called, so a test may replace page after SetUp and
    // the window still gets the new one.
    liens_fenetre_principale().page = [this] { return page; };
    autoconfig::installer_auto_configuration();
    f.etapes = &essais;
    if (f.loaded()) f.Unload();
  }
  void TearDown() override {
    if (f.loaded()) f.Unload();
    // essais and the page lambda belong to this fixture, which is about to be destroyed; a pointer
    // or link left behind would dangle in the next test.
    f.etapes = nullptr;
    if (filtre1* o = forms::emplacement_filtre1().peek()) o->Hide();
    liens_fenetre_principale() = {};
    liens_auto_configuration() = {};
    drapeau_extraction().arreter();
  }
  // The sample drawn with "&Auto." and two clicks on the program's options window.
  filtre1& echantillon(int x1, int y1, int x2, int y2) {
    // Takes two opposite corners in page pixels. Image1 is given positions offset by the place of
    // Dessin1, so that offset is added to each. The move between the clicks brings the pointer to
    // the second corner before it is pressed.
    filtre1& o = forms::filtre1();
    o.montrer_page(page);
    o.Show();
    script::activate(o);
    script::click(o.Commande5);
    const int pl = o.Dessin1.Left();
    const int pt = o.Dessin1.Top();
    o.Image1.MouseDown(platform::vbLeftButton, 0, pl + x1, pt + y1);
    o.Image1.MouseUp(platform::vbLeftButton, 0, pl + x1, pt + y1);
    o.Image1.MouseMove(0, 0, pl + x2, pt + y2);
    o.Image1.MouseDown(platform::vbLeftButton, 0, pl + x2, pt + y2);
    o.Image1.MouseUp(platform::vbLeftButton, 0, pl + x2, pt + y2);
    return o;
  }
  // Events until the window has closed again.
  bool attendre_fermeture() {
    // Returns false after ten seconds, so a search that does not end fails the test instead of
    // hanging it. Events are processed before the first look at the window, which must be loaded
    // by then: one not loaded counts as closed.
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
      script::process_events(5);
      if (!f.loaded()) return true;
    } while (std::chrono::steady_clock::now() < fin);
    return false;
  }
};

TEST_F(FenetreAuto, TheWindowAsLoaded) {
  // Loaded but not activated: activation is what starts a search, and here only the initial state
  // is wanted.
  f.load();
  EXPECT_EQ(f.Caption(), "Auto configuration.");
  EXPECT_EQ(f.borderStyle(), platform::BorderStyle::Fixed);
  EXPECT_FALSE(f.Commande1.Enabled());
  EXPECT_EQ(f.Commande1.Caption(), "&Quitter");
  EXPECT_EQ(f.Image2.Width(), 540);
  EXPECT_EQ(f.Image2.Height(), 525);
  EXPECT_EQ(f.Left(), (platform::Screen::Width() - f.Width()) / 2);
  EXPECT_EQ(f.Liste1.FontName(), "MS Sans Serif");
  EXPECT_TRUE(f.Liste1.FontBold());
}

TEST_F(FenetreAuto, TheSampleOfTheOptionsWindowStartsTheSearch) {
  filtre1& o = echantillon(15, 5, 34, 24);
  ASSERT_TRUE(attendre_fermeture());
  ASSERT_FALSE(essais.journal.empty());
  EXPECT_EQ(essais.zones.front().x1, 15);
  EXPECT_EQ(essais.zones.front().y2, 24);
  // White and the blue: two entries, tried in text order.
  EXPECT_EQ(f.Liste1.ListCount(), 2);
  // Text order, not number order: the blue is 20 + 30 x 256 + 140 x 65536 = 9182740, smaller than
  // 16777215, yet "1" sorts before "9".
  EXPECT_EQ(f.Liste1.List(0), "16777215");
  EXPECT_EQ(f.Liste1.List(1), std::to_string(platform::rgb(20, 30, 140)));
  EXPECT_TRUE(o.Enabled());
  EXPECT_FALSE(o.Forme8.Visible());
  EXPECT_EQ(drapeau_extraction().caption(), Drapeau_extraction::kRepos);
  EXPECT_EQ(etat_auto().auto_en_cours, 0);
}

TEST_F(FenetreAuto, NoBestShowsTheMessageOnceAndCloses) {
  essais.texte = [] { return std::string(); };
  // A value of the user's own, which must survive the tolerances the trials set.
  reglages_extraction().definir(valeur::kToleranceCouleur, 33);
  script::Dialogs dialogs;
  // Announced before the search starts, because the message appears while attendre_fermeture
  // processes events.
  dialogs.expect_message(message_sans_configuration(), platform::vbOK, std::string("SCRIVOK"));
  filtre1& o = echantillon(15, 5, 34, 24);
  ASSERT_TRUE(attendre_fermeture());
  EXPECT_EQ(dialogs.shown().size(), 1u);
  EXPECT_TRUE(o.Enabled());
  EXPECT_FALSE(o.Forme8.Visible());
  EXPECT_EQ(etat_auto().auto_en_cours, 0);
  EXPECT_EQ(drapeau_extraction().caption(), Drapeau_extraction::kRepos);
  EXPECT_EQ(reglages_extraction().valeur(valeur::kToleranceCouleur), 33) << "put back";
}

TEST_F(FenetreAuto, QuitDuringBatchTwoAndOpenAgain) {
  // Trial 1 is batch 1 (one colour: the blue); trial 2 is batch 2.
  page = platform::Picture(60, 40, platform::rgb(20, 30, 140));
  // Starts true, so the check for false below passes only if the first trial really ran and looked
  // at the button.
  bool active_pendant_1 = true;
  essais.pendant = [&](int n) {
    if (n == 1) active_pendant_1 = f.Commande1.Enabled();
    if (n != 2) return;
    // An activation while the search runs starts nothing.
    script::activate(forms::filtre1());
    script::activate(f);
    // Queued rather than clicked here, so that it arrives through the event loop, as a user's
    // click does, once the trial has yielded.
    script::after(0, [&] { script::click(f.Commande1); });
    // Past the yield's throttle, so that the yield after the trial runs events.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  };
  echantillon(15, 5, 34, 24);
  ASSERT_TRUE(attendre_fermeture());
  EXPECT_FALSE(active_pendant_1);
  // The search stops right after the trial in which the click was queued.
  EXPECT_EQ(essais.journal.size(), 2u);
  EXPECT_EQ(etat_auto().meilleur_texte, "abc");
  EXPECT_EQ(reglages_extraction().texte_encre(2), "140") << "the best's colour is written";

  // Without this the second search would be quit at its trial 2 as well. Reaching at least four
  // trials shows that the earlier stop is not carried over.
  essais.pendant = {};
  essais.journal.clear();
  f.Show();
  script::activate(f);
  ASSERT_TRUE(attendre_fermeture());
  EXPECT_GE(essais.journal.size(), 4u) << "a fresh search";
}

// A close from the window manager during the search leaves as "&Quitter"
// does: the search stops, the best settings are written and the options
// window is usable again.
TEST_F(FenetreAuto, ACloseFromOutsideDuringTheSearchGoesTheWayOfQuitter) {
  page = platform::Picture(60, 40, platform::rgb(20, 30, 140));
  essais.pendant = [&](int n) {
    if (n != 2) return;
    script::after(0, [&] { script::close_box(f); });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  };
  filtre1& o = echantillon(15, 5, 34, 24);
  // A refused close would let the search run on, which the trial count below would reveal.
  ASSERT_TRUE(attendre_fermeture()) << "the close was refused or did nothing";
  EXPECT_EQ(essais.journal.size(), 2u) << "the search stopped at the close";
  EXPECT_EQ(etat_auto().meilleur_texte, "abc");
  EXPECT_EQ(reglages_extraction().texte_encre(2), "140") << "the best's colour is written";
  EXPECT_TRUE(o.Enabled()) << "the options window is given back";
}

TEST_F(FenetreAuto, AWindowOffTheScreenIsMovedBackBeforeTheCensus) {
  page = platform::Picture(60, 40, platform::rgb(20, 30, 140));
  // Neither start value is 0, so the expected zeros can only come from the callback. The position
  // is read in the first trial because the window has closed by the time of the checks.
  int gauche = -1, haut = -1;
  essais.pendant = [&](int n) {
    if (n != 1) return;
    gauche = f.Left();
    haut = f.Top();
  };
  f.load();
  f.Move(-3000, -2000, f.Width(), f.Height());
  echantillon(15, 5, 34, 24);
  ASSERT_TRUE(attendre_fermeture());
  EXPECT_EQ(gauche, 0);
  EXPECT_EQ(haut, 0);
}

TEST_F(FenetreAuto, TheMacroEntryPlacesTheSampleAndWaits) {
  // The macro runs from a window of the program that has the focus.
  filtre1& o = forms::filtre1();
  o.montrer_page(page);
  o.Show();
  script::activate(o);
  // Takes left, top, width and height, unlike echantillon: x2 is 18 + 10 = 28 and y2 is 8 + 12 =
  // 20. The call returns only once the search is over, so the window is checked without
  // attendre_fermeture.
  autoconfig::auto_configuration_macro(18, 8, 10, 12);
  EXPECT_FALSE(f.loaded());
  ASSERT_FALSE(essais.zones.empty());
  const Rectangle_page z = essais.zones.front();
  EXPECT_EQ(z.x1, 18);
  EXPECT_EQ(z.y1, 8);
  EXPECT_EQ(z.x2, 28);
  EXPECT_EQ(z.y2, 20);
}

}  // namespace
