#pragma once
// Text assembly: the character table, as recognition leaves it, is laid out
// (column zones stacked into one column, rows out of alignment moved, reading
// order and line starts settled, gaps measured), written into the working
// text with inferred word gaps, and driven through the correction chain into
// the result text.
//
// The layout works on the table in place and leaves it laid out: the reading
// ranks car_ordre, the line flags car_ligne, the stacked boxes and the moved
// rows are what later readers of the table see.
#include <array>
#include <functional>

#include "common/records.h"
#include "correction/caracteres_composes.h"
#include "correction/caracteres_equivoques.h"
#include "correction/chaine_correction.h"

// A column zone drawn on the options window's preview, in pixels of the work
// picture (the preview converts its view rectangles to the page's pixels,
// scaled by the image size, as it does for the extraction zones). A box lies
// in the zone when x1 >= gauche, x2 <= gauche + largeur, y1 >= haut and
// y2 <= haut + hauteur (edges included).
struct Zone_colonne {
  double gauche = 0;
  double haut = 0;
  double largeur = 1;  // an unused slot is 1 x 1 at the origin
  double hauteur = 1;
};

struct Colonnes {
  static constexpr int kZones = 9;
  // zones[k - 1] is zone k; all nine are tested whatever the count.
  std::array<Zone_colonne, kZones> zones{};
  // The "Colonne:" count (0 to 9); 0 leaves every box where it is.
  int nombre = 0;
};

// The options the assembly reads (from the options window, filtre1).
struct Reglages_assemblage {
  Colonnes colonnes;
  bool sans_espaces = false;   // "Sans espaces": no word gap is written
  int niveau_orthographe = 0;  // 0 = no spelling pass, and no "¤" written
};

// The steps of the assembly that belong to other files; by default the
// program's own. An empty step does nothing, but the correction chain must be
// set by the caller: the program's (etapes_correction_programme) speaks to
// the user through a dialogue that the caller owns.
struct Etapes_assemblage {
  // Marks joined to their letters (a mark's first code set to 0), after the
  // column stacking. Receives the number of boxes.
  std::function<void(table_car_t& table, int n)> caracteres_composes = ::caracteres_composes;
  // Look-alike characters relabelled, after the gaps are measured.
  std::function<void(table_car_t& table, int n)> caracteres_equivoques = ::caracteres_equivoques;
  Etapes_correction correction;
};

// The number of boxes of the page: the length of OCR1.tmp in the program
// folder over 400 (one image record per box); 0 when the file is missing
// (it is then created empty) or empty.
int nombre_boites_ocr1();

// Lays out rows 0 to n - 1 of the table (n is cut to the table's size), builds
// the text and runs the correction chain into resultat.
//
// Shows each step's caption and progress through avancement(); yields
// through ceder() once per printable row in the out-of-alignment step and
// the character sort and once per rank in the line detection, and tests
// extraction_en_cours() after each yield. A stop seen there ends the
// assembly at once: false, no text built, resultat left empty (it is emptied
// as those steps start), no "Terminé". Otherwise true, with the corrected
// text in resultat and "Terminé" and 100 shown.
bool mise_en_texte(table_car_t& table, int n, const Reglages_assemblage& reglages, Texte_resultat& resultat,
                   const Etapes_assemblage& etapes = {});
