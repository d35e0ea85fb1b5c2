#pragma once
// The arithmetic of the start-up: the export switch of the command line and
// the bringing back of a stored window onto the screen.
#include <string>
#include <vector>

namespace shell {

// True when the whole command line (the arguments after the program's name,
// joined by single spaces), in small letters, is "velk_mod" or "kestrun".
bool mode_exportation(const std::vector<std::string>& arguments);

// Outer geometry of a window, in twips.
struct Geometrie {
  int gauche = 0;
  int haut = 0;
  int largeur = 0;
  int hauteur = 0;
  bool operator==(const Geometrie&) const = default;
};

// What the stored window is brought back into. The screen is in twips; the
// character panel and the bars are in pixels, as the window measures them.
struct Cadre_ecran {
  int largeur_ecran = 0;  // twips
  int hauteur_ecran = 0;  // twips
  bool barre_outils = false;
  int hauteur_barre_outils = 0;  // pixels
  bool barre_etat = false;
  int hauteur_barre_etat = 0;  // pixels
  int largeur_panneau = 0;     // pixels
  int hauteur_panneau = 0;     // pixels
};

// The stored geometry made to fit: no larger than the screen, at least as
// large as the character panel with the bars (panel and bars converted to
// twips first, so that both sides of every comparison share one unit), then
// moved onto the screen (negative left or top to 0, a window past the
// screen's right or bottom edge moved back until its edge meets the screen's).
Geometrie ramener_sur_ecran(Geometrie g, const Cadre_ecran& e);

}  // namespace shell
