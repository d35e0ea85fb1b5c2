#pragma once
// The ten built-in presets of the options window's panel "défaut": each
// writes a complete set of the 28 extraction options.
#include <array>
#include <string>

#include "common/records.h"
#include "page/reglages_extraction.h"

struct Prereglage {
  const char* bouton;   // the panel's button (filtre1.Commande21 ...)
  const char* legende;  // its caption, UTF-8 (convert with cp1252::from_utf8)
  Options_extraction valeurs;
  // The image size is lowered for large pages (limiter_taille_image).
  bool limite;
};

// Top to bottom as the panel shows them.
const std::array<Prereglage, 10>& prereglages();

// The image-size limit for large pages: above 2200 pixels of width the size
// becomes 2200 / width x 100; then, when height x size / 100 is above 3100,
// 3100 / height x 100. Both rounded half to even, both tests strict. Returns
// the new size, or `taille` when neither test holds.
int limiter_taille_image(int largeur, int hauteur, int taille);

// Applies preset `index` (0..9) to the settings in the order that lets the pair
// rules end on the table's values, with the page size the settings hold.
void appliquer_prereglage(Reglages_extraction& r, int index);
