#pragma once
// The comparisons behind shape analysis, for its tests.
#include <cstdint>

#include "recognition/forme.h"

// Cells of `grille` that differ from the compressed record's, a record cell 2
// (or a grid cell 2) never counting.
int distance_compressee(const Grille_paquet& enregistrement, const Grille_paquet& grille);

// How a slot compares with the grid G of the character in the slot scan: the
// number of differing cells (slot cell not G's and not 2), and whether one of
// them is a full or empty cell of G, which disqualifies the slot whatever the
// tolerance.
struct Ecart_emplacement {
  int differences = 0;
  bool hors_cases_faibles = false;
};
// Stops counting at the first such cell.
Ecart_emplacement ecart_emplacement(const Memoire_formes& m, int s, const grille_forme& g, const Grille_paquet& gp);

// Whether the slot matches G in a tolerant scan: every cell equal or 2, except
// that a weak cell of G may face a slot cell `tolere` (3 in the first scan, 0
// in the second).
bool accord_tolerant(const Memoire_formes& m, int s, const grille_forme& g, const Grille_paquet& gp, uint8_t tolere);
