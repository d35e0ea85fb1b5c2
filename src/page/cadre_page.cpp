/*
 * Divides the picture by the larger of its two size ratios to the pane, then centres the result
 * from the unrounded sizes.
 */
#include "page/cadre_page.h"

#include <cmath>

namespace {
int entier(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

Cadre_page ajuster_page(int largeur, int hauteur, int pane_largeur, int pane_hauteur, const Cadre_page& actuel) {
  double l = actuel.largeur;
  double h = actuel.hauteur;
  if (pane_largeur > 0 && pane_hauteur > 0) {
    const float rapport_l = static_cast<float>(largeur) / static_cast<float>(pane_largeur);
    const float rapport_h = static_cast<float>(hauteur) / static_cast<float>(pane_hauteur);
    // A 200 x 100 picture in a 100 x 100 pane gives ratios 2 and 1, so k is 2 and the box is 100 x
    // 50 at (0, 25).
    const float k = rapport_l >= rapport_h ? rapport_l : rapport_h;
    if (k > 0 && std::isfinite(k)) {
      l = largeur / static_cast<double>(k);
      h = hauteur / static_cast<double>(k);
    }
  }
  Cadre_page c;
  c.largeur = entier(l);
  c.hauteur = entier(h);
  c.gauche = entier((pane_largeur - l) / 2);
  c.haut = entier((pane_hauteur - h) / 2);
  return c;
}
