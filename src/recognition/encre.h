#pragma once
// The ink-colour controls of the main window's character panel, over the
// settings object that holds them: the boxes OCR.Texte3(0..2) (red, green,
// blue, kept as typed text) and the tolerance gauge OCR.jauge1 (value 23).
// The window's handlers call these and then show the settings.
#include <cstdint>
#include <functional>
#include <string>

#include "page/reglages_extraction.h"
#include "recognition/binarisation.h"

// Box k (0 red, 1 green, 2 blue) read as a number: the number its text starts
// with, fractions kept, 0 when it starts with none.
double valeur_encre(const Reglages_extraction& r, int k);
// The ink colour and tolerance that binarisation looks for.
Encre_couleur encre_courante(const Reglages_extraction& r);

// The swatch OCR.Image3: R + 256 G + 65536 B of the three boxes, each
// rounded to a whole number; a box outside 0..255 shows as the nearer end.
int32_t couleur_echantillon(const Reglages_extraction& r);
// OCR.Label1: the tolerance followed by "%".
std::string libelle_tolerance(int tolerance);

// Spin1(k): k = 0..2 steps box k (down while above 0, up while below 255,
// the text rewritten as the number), k = 3 steps the gauge within 0..100.
void encre_fleche_bas(Reglages_extraction& r, int k);
void encre_fleche_haut(Reglages_extraction& r, int k);

// Writes colour C into the boxes: blue first, then green, then red.
void appliquer_couleur_encre(Reglages_extraction& r, int32_t couleur);
// The colour dialog of a click on the swatch, of "Couleur des &caractères"
// and of F7: `choisir` is started from the swatch's colour and the colour it
// gives is written back (it gives the starting one when the user cancels).
void choisir_couleur_encre(Reglages_extraction& r, const std::function<int32_t(int32_t depart)>& choisir);

// The number as a box shows it: whole numbers without a decimal point.
std::string texte_nombre(double v);
