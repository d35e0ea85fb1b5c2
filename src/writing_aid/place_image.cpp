/*
 * Computes the rectangle of a picture window from the picture, its frame, the host picture and the
 * screen.
 */
#include "writing_aid/place_image.h"

#include <algorithm>
#include <cmath>

Rect_twips placer_fenetre_image(int largeur_image, int hauteur_image, int cadre_largeur, int cadre_hauteur,
                                const Rect_twips& hote, int ecran_largeur, int ecran_hauteur) {
  Rect_twips r;
  r.width = largeur_image + std::max(kCadreLargeur, cadre_largeur);
  r.height = hauteur_image + std::max(kCadreHauteur, cadre_hauteur);
  // Rounded once, at the end: 100 + 301 / 2 - 200 / 2 is 150.5, which the default rounding mode
  // takes to the even 150.
  r.left = static_cast<int>(std::nearbyint(hote.left + hote.width / 2.0 - r.width / 2.0));
  r.top = static_cast<int>(std::nearbyint(hote.top + hote.height / 2.0 - r.height / 2.0));
  if (r.left < 0) r.left = 0;
  if (r.top < 0) r.top = 0;
  if (r.left + r.width > ecran_largeur) r.left = ecran_largeur - r.width;
  if (r.top + r.height > ecran_hauteur) r.top = ecran_hauteur - r.height;
  return r;
}
