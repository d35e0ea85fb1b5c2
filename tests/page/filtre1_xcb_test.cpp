// The options window on a real X display under a window manager, at two
// pixels a point on a screen of 1920 x 1080 (a screen of 960 x 540 points,
// lower than the window): it opens inside the screen's free area, its title
// bar on the screen, and every button of its bottom row can be brought into
// view whole with the mouse wheel, inside the window and the screen.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "page/filtre1.h"
#include "page/reglages_extraction.h"
#include "platform/controls.h"
#include "platform/testing.h"
#include "settings/ini_fixture.h"
#include "settings/reglages.h"
#include "support/bureau_x11.h"
#include "support/fixtures.h"

namespace {

namespace script = platform::testing;
using fixtures::Rect_x;

constexpr const char* kTitre = "Options de chargement (SCRIVOK)";
// How long the window manager may take to frame the window, milliseconds.
constexpr int kAttenteCadre = 10000;
// Notches of the wheel a user turns at most to bring a button into view.
constexpr int kCransMaxi = 40;
// The window's height as it is laid out, twips.
constexpr int kHauteurConception = 8520;
// Pixels of the display for one of the program's (QT_SCALE_FACTOR).
constexpr int kEchelle = 2;

Rect_x vu(const platform::Control& c) {
  const script::ScreenRect r = script::shown_on_screen(c);
  return {r.x, r.y, r.width, r.height};
}

class Filtre1Ecran : public ::testing::Test {
 protected:
  void SetUp() override {
    if (fixtures::ecran_x().largeur == 0) GTEST_SKIP() << "no X display";
    ASSERT_TRUE(bureau.pret()) << bureau.erreur();
    ini::etat_reglages().options_lues = 0;
    fixtures::write_file(dossier.file("scrivok.ini"), fixtures::avec_fins(fixtures::fichier_complet()));
  }
  void TearDown() override { ini::etat_reglages().options_lues = 0; }

  fixtures::Gestionnaire_fenetres bureau;
  fixtures::Program_folder dossier;
  Reglages_extraction r;
};

TEST_F(Filtre1Ecran, OpensInsideTheFreeAreaWithEveryButtonWithinReach) {
  const Rect_x libre = fixtures::zone_libre_x();
  filtre1 f(r);
  f.Show();
  // Framed by the window manager, the frame no longer moves.
  std::optional<fixtures::Fenetre_x> vue;
  ASSERT_TRUE(script::wait_for(
      [&] {
        const std::optional<fixtures::Fenetre_x> maintenant = fixtures::fenetre_x(kTitre);
        const bool pose = maintenant && vue && maintenant->cadre == vue->cadre &&
                          maintenant->cadre.hauteur > maintenant->interieur.hauteur;
        vue = maintenant;
        script::process_events(300);
        return pose;
      },
      kAttenteCadre));
  ASSERT_GT(platform::twips_to_pixels(kHauteurConception) * kEchelle, libre.hauteur)
      << "the window is laid out taller than the screen";
  EXPECT_TRUE(libre.contient(vue->cadre))
      << "the frame, title bar first, inside the free area " << libre << ": " << vue->cadre;

  platform::CommandButton* rangee[] = {&f.Commande8, &f.Commande3, &f.Commande2, &f.Commande5, &f.Commande1};
  for (platform::CommandButton* b : rangee) {
    SCOPED_TRACE(b->Caption());
    const Rect_x entier = {0, 0, platform::twips_to_pixels(b->Width()) * kEchelle,
                           platform::twips_to_pixels(b->Height()) * kEchelle};
    for (int cran = 0; cran < kCransMaxi && vu(*b).hauteur < entier.hauteur; ++cran) {
      script::wheel(*b, 1);
      script::process_events(20);
    }
    const Rect_x montre = vu(*b);
    EXPECT_EQ(montre.largeur, entier.largeur) << "the button whole: " << montre;
    EXPECT_EQ(montre.hauteur, entier.hauteur) << "the button whole: " << montre;
    EXPECT_TRUE(vue->interieur.contient(montre)) << "inside the window " << vue->interieur << ": " << montre;
    EXPECT_TRUE(libre.contient(montre)) << "on the screen: " << montre;
  }
  for (const script::LayoutFault& d : script::layout_faults(f)) ADD_FAILURE() << d.text();
}

}  // namespace
