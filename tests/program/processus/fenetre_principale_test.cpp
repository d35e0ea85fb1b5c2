// The main window's place and size from one start to the next, as a user sees
// them on a desktop: the real program started and quit (Ctrl+Q) in one
// program folder, under a window manager that frames its windows. Lines 10 to
// 13 of scrivok.ini hold the window's outer place and size in twips, its frame
// included; the window opens with that outer size, so it neither grows nor
// shrinks from start to start, and on a screen too small for it, it opens
// inside the screen's free area.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing.h"
#include "program/processus/programme.h"
#include "support/bureau_x11.h"
#include "support/fixtures.h"

namespace {

using fixtures::Fenetre_x;
using fixtures::Rect_x;
using platform::testing::wait_for;
using processus::kAttenteFenetre;
using processus::kAttenteFin;
using processus::kTitrePrincipal;
using processus::Programme;

constexpr int kTwipsParPixel = 15;
// How long the window's geometry must stay the same to count as settled
// (the window manager frames it after it is shown), milliseconds.
constexpr int kRepos = 1500;

// Lines 10 to 13 of scrivok.ini: left, top, width and height in twips.
Rect_x lignes_fenetre(const fixtures::Program_folder& dossier) {
  std::vector<std::string> lignes;
  std::string texte = fixtures::read_file(dossier.file("scrivok.ini"));
  size_t debut = 0;
  for (size_t fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    lignes.push_back(texte.substr(debut, fin - debut));
  if (lignes.size() < 13) return {};
  auto nombre = [&](int n) { return std::atoi(lignes[n - 1].c_str()); };
  return {nombre(10), nombre(11), nombre(12), nombre(13)};
}

Rect_x en_twips(const Rect_x& r) {
  return {r.x * kTwipsParPixel, r.y * kTwipsParPixel, r.largeur * kTwipsParPixel, r.hauteur * kTwipsParPixel};
}

class FenetrePrincipale : public ::testing::Test {
 protected:
  void SetUp() override {
    if (fixtures::ecran_x().largeur == 0) GTEST_SKIP() << "no X display";
    ASSERT_TRUE(bureau.pret()) << bureau.erreur();
  }

  // The main window once the program has shown it and the window manager
  // has framed it: its geometry no longer changes.
  std::optional<Fenetre_x> fenetre_posee() {
    if (!wait_for([] { return fixtures::fenetre_x(kTitrePrincipal).has_value(); }, kAttenteFenetre)) return {};
    std::optional<Fenetre_x> vue = fixtures::fenetre_x(kTitrePrincipal);
    auto depuis = std::chrono::steady_clock::now();
    const bool posee = wait_for(
        [&] {
          const std::optional<Fenetre_x> maintenant = fixtures::fenetre_x(kTitrePrincipal);
          if (!maintenant || !vue || !(maintenant->cadre == vue->cadre) || !(maintenant->interieur == vue->interieur)) {
            vue = maintenant;
            depuis = std::chrono::steady_clock::now();
            return false;
          }
          return std::chrono::steady_clock::now() - depuis > std::chrono::milliseconds(kRepos);
        },
        kAttenteFenetre);
    if (!posee) return {};
    return vue;
  }

  // Ctrl+Q, and the program ends.
  bool quitter(Programme& p) {
    return fixtures::taper_ctrl(kTitrePrincipal, 'q') && p.fin(kAttenteFin) == EXIT_SUCCESS;
  }

  fixtures::Gestionnaire_fenetres bureau;
  fixtures::Program_folder dossier;
};

TEST_F(FenetrePrincipale, KeepsItsPlaceAndSizeFromStartToStart) {
  std::vector<Fenetre_x> vues;
  std::vector<Rect_x> lignes;
  for (int demarrage = 1; demarrage <= 3; ++demarrage) {
    SCOPED_TRACE("start " + std::to_string(demarrage));
    Programme p(dossier.path());
    ASSERT_TRUE(p.demarre());
    const std::optional<Fenetre_x> f = fenetre_posee();
    ASSERT_TRUE(f) << "the main window shown and framed";
    ASSERT_TRUE(quitter(p));
    vues.push_back(*f);
    lignes.push_back(lignes_fenetre(dossier));
    EXPECT_EQ(lignes.back(), en_twips(f->cadre)) << "lines 10-13 hold the frame's place and size";
    EXPECT_GT(f->cadre.hauteur, f->interieur.hauteur) << "a frame with its title bar, from the window manager";
  }
  EXPECT_EQ(lignes[0].largeur, 12000) << "the design width, frame included";
  EXPECT_EQ(lignes[0].hauteur, 9000) << "the design height, frame included";
  for (size_t i = 1; i < vues.size(); ++i) {
    EXPECT_EQ(lignes[i], lignes[0]) << "start " << i + 1;
    EXPECT_EQ(vues[i].cadre, vues[0].cadre) << "start " << i + 1;
    EXPECT_EQ(vues[i].interieur, vues[0].interieur) << "start " << i + 1;
  }
}

TEST_F(FenetrePrincipale, ReopensWhereAndAsTheUserLeftIt) {
  Rect_x laissee;
  {
    Programme p(dossier.path());
    ASSERT_TRUE(p.demarre());
    const std::optional<Fenetre_x> f = fenetre_posee();
    ASSERT_TRUE(f);
    // Dragged by its title bar and its corner, as a user does.
    ASSERT_TRUE(fixtures::deplacer_comme_utilisateur(kTitrePrincipal, 100, 80, 700, 500));
    ASSERT_TRUE(wait_for([] {
      const std::optional<Fenetre_x> g = fixtures::fenetre_x(kTitrePrincipal);
      return g && g->interieur.largeur == 700 && g->interieur.hauteur == 500 && g->cadre.x == 100 && g->cadre.y == 80;
    }));
    const std::optional<Fenetre_x> g = fenetre_posee();
    ASSERT_TRUE(g);
    laissee = g->cadre;
    ASSERT_TRUE(quitter(p));
  }
  EXPECT_EQ(lignes_fenetre(dossier), en_twips(laissee)) << "lines 10-13: the frame as the user left it";
  Programme p(dossier.path());
  ASSERT_TRUE(p.demarre());
  const std::optional<Fenetre_x> f = fenetre_posee();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->cadre, laissee);
  EXPECT_EQ(f->interieur.largeur, 700);
  EXPECT_EQ(f->interieur.hauteur, 500);
  EXPECT_TRUE(quitter(p));
}

TEST_F(FenetrePrincipale, OpensInsideTheFreeAreaOfAScreenTooSmallForIt) {
  // At two display pixels a point (QT_SCALE_FACTOR=2) the 800 x 600 design
  // size needs 1600 x 1200 pixels: taller than the 1920 x 1080 screen less
  // its top panel.
  constexpr int kPanneau = 40;
  fixtures::Panneau_haut panneau(kPanneau);
  ASSERT_TRUE(panneau.pret()) << "the window manager keeps the panel out of the free area";
  const Rect_x libre = fixtures::zone_libre_x();
  ASSERT_EQ(libre.y, kPanneau);
  ASSERT_LT(libre.hauteur, 2 * 600);
  for (int demarrage = 1; demarrage <= 2; ++demarrage) {
    SCOPED_TRACE("start " + std::to_string(demarrage) + (demarrage == 1 ? ", no settings yet" : ", settings saved"));
    Programme p(dossier.path(), {{"QT_SCALE_FACTOR", "2"}});
    ASSERT_TRUE(p.demarre());
    const std::optional<Fenetre_x> f = fenetre_posee();
    ASSERT_TRUE(f);
    EXPECT_TRUE(libre.contient(f->cadre))
        << "the frame, title bar first, inside the free area " << libre << ": " << f->cadre;
    EXPECT_NEAR(f->cadre.largeur, 2 * 800, 4) << "the design width kept: only the height did not fit";
    ASSERT_TRUE(quitter(p));
  }
}

}  // namespace
