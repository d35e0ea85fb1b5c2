/*
 * Checks two start-up decisions with tables of cases: whether the command line asks for the export
 * mode, and where a stored window goes so that it lies on the screen. The window and the screen
 * are measured in twips while the bars and the panel are in pixels, at 15 twips a pixel, so the
 * expected sizes mix converted values with fixed margins. Everything is passed in as plain values,
 * and no window is opened.
 */
#include "shell/startup/demarrage.h"

#include <gtest/gtest.h>

namespace {

using shell::Cadre_ecran;
using shell::Geometrie;

TEST(ModeExportation, WholeCommandLineInAnyCase) {
  struct Cas {
    std::vector<std::string> arguments;
    bool attendu;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {{"KESTRUN"}, true, "capitals"},
      {{"Velk_Mod"}, true, "mixed case"},
      {{"velk_mod"}, true, "small letters"},
      {{"kestrun", "x"}, false, "a further argument"},
      {{}, false, "no argument"},
      {{"kestrun "}, false, "a trailing space is part of the line"},
      {{"velk"}, false, "a part of the word"},
  };
  for (const auto& c : cas) EXPECT_EQ(shell::mode_exportation(c.arguments), c.attendu) << c.pourquoi;
}

TEST(RamenerSurEcran, StoredWindowComesBackOntoTheScreen) {
  // A 1024 x 768 pixel screen; the bars and the panel are in pixels.
  Cadre_ecran e;
  // 15360 x 11520 twips, the unit of the stored window. Given in pixels, the screen would look far
  // too small for any of the windows below.
  e.largeur_ecran = 1024 * 15;
  e.hauteur_ecran = 768 * 15;
  e.barre_outils = true;
  // The two bars make 47 pixels, or 705 twips. A window 2900 high is below 2250 + 705 = 2955, so
  // it grows to 2250 + 390 + 705 = 3345, past the bare minimum.
  e.hauteur_barre_outils = 27;
  e.barre_etat = true;
  e.hauteur_barre_etat = 20;
  e.largeur_panneau = 200;
  e.hauteur_panneau = 150;
  // In twips too: a left of W - 100 = 15260 plus a width of 9000 passes 15360, so the left becomes
  // 6360.
  const int W = e.largeur_ecran, H = e.hauteur_ecran;
  struct Cas {
    Geometrie stocke;
    Geometrie attendu;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {{600, 600, 9000, 7000}, {600, 600, 9000, 7000}, "a window that fits stays"},
      {{300, 200, W + 5000, 7000}, {0, 200, W, 7000}, "wider than the screen: screen width at left 0"},
      {{-300, -450, 9000, 7000}, {0, 0, 9000, 7000}, "negative left and top become 0"},
      {{600, H - 3000, 9000, 7000}, {600, H - 7000, 9000, 7000}, "partly below: moved up to the bottom edge"},
      {{W - 100, 0, 9000, 7000}, {W - 9000, 0, 9000, 7000}, "partly right: moved left to the right edge"},
      {{0, 0, 9000, H + 1}, {0, 0, 9000, H}, "taller than the screen: screen height"},
      // The panel (200 px = 3000 twips) is compared in twips: a 3500-twip
      // window is wide enough for it although 3500 > 200 in raw numbers either way.
      {{0, 0, 3500, 7000}, {0, 0, 3500, 7000}, "the panel fits a window of 3500 twips"},
      {{0, 0, 2900, 7000}, {0, 0, 3000 + 150, 7000}, "narrower than the panel: panel + 150"},
      // Panel 150 px + bars 47 px = 2955 twips.
      {{0, 0, 9000, 2900}, {0, 0, 9000, 2250 + 390 + 705}, "lower than panel and bars: panel + 390 + bars"},
      {{INT32_MAX, INT32_MAX, 9000, 7000}, {W - 9000, H - 7000, 9000, 7000},
       "the largest place: its sum with the size does not wrap round"},
      {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, {0, 0, W, H}, "the smallest place and the largest size"},
  };
  // clang-format on
  for (const auto& c : cas) EXPECT_EQ(shell::ramener_sur_ecran(c.stocke, e), c.attendu) << c.pourquoi;
}

// The bar heights are set but both flags keep their default, so this test relies on a new
// Cadre_ecran having its bars hidden.
TEST(RamenerSurEcran, HiddenBarsTakeNoHeight) {
  Cadre_ecran e;
  e.largeur_ecran = 15360;
  e.hauteur_ecran = 11520;
  e.hauteur_barre_outils = 27;
  e.hauteur_barre_etat = 20;
  e.hauteur_panneau = 150;
  EXPECT_EQ(shell::ramener_sur_ecran({0, 0, 9000, 2300}, e).hauteur, 2300) << "2250 twips of panel fit";
  // Only the status bar now counts, 20 x 15 = 300 twips: 2300 is below 2250 + 300 = 2550, and the
  // height becomes 2940.
  e.barre_etat = true;
  EXPECT_EQ(shell::ramener_sur_ecran({0, 0, 9000, 2300}, e).hauteur, 2250 + 390 + 300);
}

}  // namespace
