// The tip-of-the-day window: its tips, its check box, its letters and the
// ways it closes.
#include "help/infojour.h"

#include <gtest/gtest.h>

#include <set>

#include "common/cp1252.h"
#include "platform/clock.h"
#include "platform/testing.h"
#include "settings/etat_shell.h"

namespace {

namespace script = platform::testing;

// The tips already seen and the settings are shared by the whole program, so each test starts by
// clearing them and destroying the window. Otherwise the order of the tests would change their
// results.
class InfoJour : public ::testing::Test {
 protected:
  // use_clock() installs the fixed clock and returns the one before it, kept for the destructor.
  // This relies on horloge_ being declared before avant_, since members are initialised in that
  // order.
  InfoJour() : avant_(platform::use_clock(&horloge_)) {
    forms::detruire_infojour();
    infos_vues().effacer();
    etat_shell() = Etat_shell{};
  }
  ~InfoJour() override {
    forms::detruire_infojour();
    // The former clock is put back before horloge_ is destroyed. If the former one was this same
    // object, nullptr is passed instead, so that no pointer to a dead clock remains installed.
    platform::use_clock(avant_ == &horloge_ ? nullptr : avant_);
  }

  platform::FixedClock horloge_{platform::LocalTime{2026, 6, 1, 8, 30, 0, 0}};
  platform::Clock* avant_;
};

// A window of the program beside the tip.
class Autre : public platform::Form {
 public:
  Autre() { set_Caption("autre"); }
};

TEST_F(InfoJour, OpensCentredOnANumberedTipAndGivesAnotherOnRequest) {
  infojour& i = forms::infojour();
  i.Show();
  EXPECT_EQ(i.Caption(), "Information du jour");
  EXPECT_EQ(i.Width(), 6000);
  EXPECT_EQ(i.Height(), 4335);
  EXPECT_EQ(i.Left(), (platform::Screen::Width() - 6000) / 2);
  EXPECT_EQ(i.Top(), (platform::Screen::Height() - 4335) / 2);
  EXPECT_EQ(i.BackColor(), 0xFFFF00);
  std::set<int> vus;
  // Each turn checks the tip on display and then asks for the next. The twentieth click thus draws
  // a 21st tip that is never put in vus, and the check after reopening compares with the first
  // twenty.
  for (int k = 0; k < 20; ++k) {
    const int n = i.numero();
    ASSERT_GE(n, 1);
    ASSERT_LE(n, kInfosEcrites);
    EXPECT_EQ(i.Etiquette1.Caption(), titre_info(n));
    EXPECT_EQ(i.Etiquette2.Caption(), texte_info(n));
    EXPECT_TRUE(vus.insert(n).second) << "tip " << n << " twice";
    script::click(i.Commande1);
  }
  EXPECT_FALSE(platform::hourglass()) << "the ordinary pointer after a draw";

  // The tips drawn last for the run: a new opening goes on with the others.
  i.Unload();
  forms::infojour().Show();
  EXPECT_FALSE(vus.count(forms::infojour().numero())) << "a tip of an earlier opening came again";
}

TEST_F(InfoJour, TheCheckBoxShowsTheSettingAndOkStoresIt) {
  struct Cas {
    int16_t reglage;
    bool cocher;
    int16_t apres;
  };
  // The four cases cross both settings with and without a click. The click toggles the box, so 1
  // becomes 0 and 0 becomes 1, and the OK button stores what the box shows.
  for (const Cas c : {Cas{1, false, 1}, Cas{0, false, 0}, Cas{0, true, 1}, Cas{1, true, 0}}) {
    // The setting must be in place before the window is shown, because the box is filled from it
    // at opening.
    etat_shell().afficher_info_jour = c.reglage;
    infojour& i = forms::infojour();
    i.Show();
    EXPECT_EQ(i.Coche1.Value(), c.reglage) << "the box shows the setting";
    if (c.cocher) script::click(i.Coche1);
    script::click(i.Commande2);
    EXPECT_EQ(etat_shell().afficher_info_jour, c.apres) << c.reglage << (c.cocher ? ", box clicked" : "");
    EXPECT_FALSE(i.loaded());
    EXPECT_FALSE(i.Minuterie1.Enabled()) << "the letters stop with the window";
  }
}

TEST_F(InfoJour, AnotherWindowOrTheCloseBoxClosesItWithoutStoring) {
  Autre autre;
  for (int maniere = 0; maniere < 2; ++maniere) {
    etat_shell().afficher_info_jour = 1;
    infojour& i = forms::infojour();
    i.Show();
    // The tip has to be the active window first; it is losing that state to the other window that
    // closes it.
    script::activate(i);
    script::click(i.Coche1);  // unticked, not stored
    if (maniere == 0) {
      autre.Show();
      script::activate(autre);
    } else {
      script::close_box(i);
    }
    EXPECT_FALSE(i.loaded()) << (maniere == 0 ? "another window active" : "the close box");
    // The box stood at 0 when the window closed, so a 1 here proves that the change was discarded.
    EXPECT_EQ(etat_shell().afficher_info_jour, 1);
  }
}

TEST_F(InfoJour, TheLettersBlinkOnTheTimer) {
  infojour& i = forms::infojour();
  i.Show();
  EXPECT_TRUE(i.Minuterie1.Enabled());
  EXPECT_EQ(i.Minuterie1.Interval(), 200);
  // Gives the seven letters as one string with a dot for each hidden one, so a whole pattern can
  // be compared at once.
  const auto lettres = [&i] {
    std::string v;
    for (int k = 0; k < kLettresInfo; ++k) v += i.Etiquette3[k].Visible() ? i.Etiquette3[k].Caption() : ".";
    return v;
  };
  EXPECT_EQ(lettres(), "SCRIVOK") << "all shown when the window opens";
  EXPECT_EQ(i.Etiquette3[0].FontName(), "Arial");
  EXPECT_EQ(i.Etiquette3[0].FontSize(), 24);
  i.Minuterie1.Tick();
  // A tick advances the step before it draws, so the first one shows step 1, two letters, and not
  // the single letter of step 0.
  EXPECT_EQ(lettres(), "SC.....");
  // Five more ticks make six: steps 2 to 5 of pattern 0, then step 0 of pattern 1, where the first
  // letter is hidden.
  for (int t = 0; t < 5; ++t) i.Minuterie1.Tick();
  EXPECT_EQ(lettres(), ".CRIVOK") << "pattern 1, step 0";
  // Closed and opened again: all shown, and the cycle goes on where it was.
  script::click(i.Commande2);
  forms::infojour().Show();
  EXPECT_EQ(lettres(), "SCRIVOK");
  // This is the seventh tick of the cycle, step 1 of pattern 1. The step and pattern therefore
  // live longer than one opening of the window, while the letters are all made visible at each
  // opening.
  i.Minuterie1.Tick();
  EXPECT_EQ(lettres(), "..RIVOK");
}

}  // namespace
