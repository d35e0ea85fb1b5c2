#pragma once
// The shape editor's sample picture and its grid: the 80 x 40 pixels at the
// top-left of the picture are the sample area, a pixel whose colour is 0 (pure
// black) is ink, and cell k covers the 5 x 5 block at ((k mod 16) x 5,
// (k div 16) x 5).
#include "common/pixel_view.h"
#include "common/records.h"

// The colour of each cell state: black, blue, green, red (R + 256 G + 65536 B).
int32_t couleur_case(uint8_t etat);
// The state of a cell colour; a colour of no state reads as red (3).
uint8_t etat_couleur(int32_t couleur);

// ">": more than 10 ink pixels in a block give black (0), 1 to 10 blue (1),
// none red (3). Pixels outside the picture are no ink.
grille_forme grille_echantillon(const Pixel_view& image);

// "<": the picture cleared to red, then the pixels of every cell that is not
// red painted black: the whole block for black and green, its top-left 2 x 2
// pixels for blue.
void dessiner_grille(const grille_forme& grille, const Mutable_pixel_view& image);

// Whether every cell is red (3).
bool grille_vide(const grille_forme& grille);

// "<" on an empty grid: `vue` (the main window's character view) copied over
// the picture from its top-left corner, then every pixel of the sample area
// that is not black made red.
void poser_vue_caractere(const Pixel_view& vue, const Mutable_pixel_view& image);
