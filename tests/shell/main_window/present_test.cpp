// The whole start: the splash, the main window loaded hidden behind it and
// shown by the splash's timer while a large memory is still loading.
#include "shell/main_window/present.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/cp1252.h"
#include "common/program.h"
#include "common/records.h"
#include "help/infojour.h"
#include "platform/events.h"
#include "platform/testing.h"
#include "program/demarrage_programme.h"
#include "session.h"
#include "settings/etat_shell.h"

namespace {

using Horloge = std::chrono::steady_clock;
using testing_shell::Session;

// What the main window looked like when it first appeared.
struct Apparition {
  bool vue = false;
  double secondes = 0;
  bool splash_visible_avant = false;
  int barre = -1;
  std::string etape;
  std::vector<bool> commandes;  // extract, macros, multifile, shape, editor; buttons 2, 11, 12
};

TEST(Demarrage, MainWindowAppearsAfterFiveSecondsWhileTheMemoryLoads) {
  Session s;
  // 15000 records, every one with a code.
  std::string octets;
  octets.reserve(15000 * Enr_precis::kTaille);
  for (int k = 0; k < 15000; ++k) {
    std::string r(Enr_precis::kTaille, '\0');
    r[k % 400] = static_cast<char>(0x80);
    r[400] = 'a';
    octets += r;
  }
  fixtures::write_file(s.dossier().file("ocr.zub"), octets);

  etat_shell() = Etat_shell{};
  OCR& f = forms::OCR_sans_charger();
  int fins = 0;
  f.terminer = [&] { ++fins; };
  // Commands of later subsystems, so that their items could be enabled.
  for (platform::MenuItem* m :
       {&f.menu_extraire, &f.menu_multifichier, &f.menu_forme, &f.menu_editer, &f.menu_macro_exec})
    f.commande(*m, [] {});
  const auto etat = [&] {
    return std::vector<bool>{f.menu_extraire.Enabled(), f.menu_macro.Enabled(),  f.menu_multifichier.Enabled(),
                             f.menu_forme.Enabled(),    f.menu_editer.Enabled(), f.Commande[2].Enabled(),
                             f.Commande[11].Enabled(),  f.Commande[12].Enabled()};
  };

  // The load yields once per record; spread it over about 6.5 s so that the
  // splash's timer fires in the middle of it.
  const auto debut = Horloge::now();
  long appels = 0;
  bool splash_vu = false;
  Apparition a;
  definir_ceder([&] {
    ++appels;
    const auto cible = debut + std::chrono::microseconds(appels * 430);
    if (Horloge::now() < cible) std::this_thread::sleep_until(cible);
    platform::do_events();
    if (forms::present_existant() && forms::present_existant()->Visible()) splash_vu = true;
    if (!a.vue && f.Visible()) {
      a.vue = true;
      a.secondes = std::chrono::duration<double>(Horloge::now() - debut).count();
      a.splash_visible_avant = splash_vu;
      a.barre = f.Jauge2.Value();
      a.etape = f.Etiquette3.Caption();
      a.commandes = etat();
    }
  });
  shell::demarrer_programme({});
  definir_ceder(platform::do_events);

  ASSERT_TRUE(a.vue) << "the main window was not shown while the memory loaded";
  EXPECT_TRUE(a.splash_visible_avant);
  EXPECT_NEAR(a.secondes, 5.0, 0.6);
  EXPECT_GT(a.barre, 50) << "the load's progress shows in the status bar";
  EXPECT_LT(a.barre, 100);
  EXPECT_EQ(a.etape, cp1252::from_utf8("Chargement de la mémoire"));
  EXPECT_EQ(a.commandes, std::vector<bool>(8, false)) << "commands that need the memory wait for it";
  ASSERT_NE(forms::present_existant(), nullptr);
  EXPECT_FALSE(forms::present_existant()->loaded()) << "the timer unloaded the splash";

  EXPECT_EQ(etat(), std::vector<bool>(8, true));
  EXPECT_EQ(f.Etiquette3.Caption(), "Attente");
  EXPECT_EQ(f.Jauge2.Value(), 0);
  EXPECT_TRUE(forms::infojour().Visible()) << "the tip of the day after the splash";
  EXPECT_EQ(forms::infojour().Coche1.Value(), 1);
  EXPECT_EQ(fins, 0);
}

TEST(Demarrage, SplashShowsTheVersionAndTakesNoInput) {
  Session s;
  auto& p = forms::present();
  EXPECT_EQ(p.Label1[0].Caption(), "V.6.0");
  EXPECT_EQ(p.Label1[1].Caption(), "V.6.0");
  EXPECT_EQ(p.Label1[2].Caption(), "Scrivok");
  EXPECT_FALSE(p.Minuterie1.Enabled());
  EXPECT_EQ(p.Minuterie1.Interval(), 5000);
}

TEST(Demarrage, TipOfTheDayOkStoresItsCheckBox) {
  Session s;
  s.demarrer();
  auto& i = forms::infojour();
  i.Show();
  i.Coche1.set_Value(0);
  platform::testing::click(i.Commande2);
  EXPECT_EQ(etat_shell().afficher_info_jour, 0);
  EXPECT_FALSE(i.loaded());
}

}  // namespace
