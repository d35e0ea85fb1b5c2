#pragma once
// The place of the shown page in the main window's image pane, apart from the
// page loading that shows it: the page transforms place the view with it too.

// A rectangle of the shown page in the pane's pixels.
struct Cadre_page {
  int gauche = 0;
  int haut = 0;
  int largeur = 0;
  int hauteur = 0;
  bool operator==(const Cadre_page&) const = default;
};

// ajuster_page: the box of a picture of largeur x hauteur pixels fitted into
// a pane whose inner size is pane_largeur x pane_hauteur. The page touches
// two opposite sides of the pane and is centred in the other direction; a
// tie of the two ratios (compared in single precision) fits by width. A
// picture that gives no usable factor (zero width, an empty pane) keeps the
// size of `actuel` and is only centred. Sizes and places are rounded to
// whole pixels, a half to the even neighbour.
Cadre_page ajuster_page(int largeur, int hauteur, int pane_largeur, int pane_hauteur, const Cadre_page& actuel);
