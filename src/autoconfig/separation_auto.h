#pragma once
// The trial separation: the ink map of the trial binarisation cut into
// characters, each 8-connected patch (glued to up to four nearby patches with
// "Coller") one row of table_car (its box) and one Image_car record of
// OCR1.tmp. Unlike the main separation, the rows keep the unscaled page width,
// a patch is dropped by the size limits only past 25000 pixels, the table is
// not emptied first (rows past the trial's count keep an earlier trial's), and
// nothing yields, tests a flag or paints.
#include <cstdint>
#include <string>

#include "common/records.h"

class Reglages_extraction;

struct Entree_separation_auto {
  // "Coller" and its window, the four size limits.
  Options_extraction options;
  // The page picture's size: W is the map's row length, and both start each box.
  int largeur_page = 0;
  int hauteur_page = 0;
};

struct Resultat_separation_auto {
  int32_t caracteres = 0;
  std::string enregistrements;  // what OCR1.tmp receives: 400 bytes a character
};

// Separates `carte` (the bytes of OCR.tmp, which nothing reads after the
// trial: the padded and consumed map stays in memory), writing the boxes of rows 0.. of `table` (grown to
// kCaracteresMax rows when shorter). At most kCaracteresMax characters.
Resultat_separation_auto separer_auto(const std::string& carte, const Entree_separation_auto& e, table_car_t& table);

// The stage: the settings of `r`, table_car(), and OCR1.tmp written in one write.
Resultat_separation_auto separation_caracteres_auto(const std::string& carte, const Reglages_extraction& r,
                                                    int largeur_page, int hauteur_page);
