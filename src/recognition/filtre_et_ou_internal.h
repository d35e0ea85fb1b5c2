#pragma once
// Pieces of the And/Or filter that tests and the benchmark call directly.
#include "recognition/filtre_et_ou.h"

// Filters the row of windows whose top is pixel row y0 (the walk starts at
// row 1). Returns the top of the next row of windows.
int filtrer_rangee(const Mutable_pixel_view& page, const Parametres_filtre& p, int y0);

// The progress value after the row of windows that starts at y0, in percent.
double progres_rangee(const Parametres_filtre& p, int y0, int hauteur_page);
