#pragma once
// Where a picture window stands: sized to its picture, centred on the small
// picture it was opened from, kept on the screen. All in twips.

struct Rect_twips {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect_twips&) const = default;
};

// The frame the original's windows had around their inner area.
inline constexpr int kCadreLargeur = 120;  // twips
inline constexpr int kCadreHauteur = 440;  // twips

// The picture's size plus the frame (the original's, or a larger one a window
// manager draws, so that the inner area is never smaller than the picture);
// centred on `hote` (the host picture, in screen twips); then a left or top
// below 0 becomes 0, and a right or bottom edge past the screen is brought
// back onto it (a window larger than the screen thus keeps its right and
// bottom edges on it).
Rect_twips placer_fenetre_image(int largeur_image, int hauteur_image, int cadre_largeur, int cadre_hauteur,
                                const Rect_twips& hote, int ecran_largeur, int ecran_hauteur);
