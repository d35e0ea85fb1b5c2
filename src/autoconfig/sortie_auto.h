#pragma once
// The trial recognition: each record of the trial separation against the
// exact-character memory (its banks, and the records past the 15000th read
// from the file) and the shape memory, with the recognition settings under
// trial. Its raw text is each character's codes, or "?" where nothing was
// found, in separation order.
//
// Unlike the main recognition: both tolerances without the factor 1.5 (and
// the acceptance one raised to the abandon one with "Rercherche minimale"),
// no script memory, no trace, no learning, no step mode, no progress; the
// only yields are those of the nearest searches after each memory array,
// which return once the extraction caption reads "&Extraire" again.
#include <cstdint>
#include <string>

#include "common/records.h"
#include "recognition/variantes.h"

class Reglages_extraction;

// The two tolerances of a character (distances in cells): A / 100 x (100 -
// gauge) x e, with e the scale of the box into the 80 x 40 frame and A the
// box's scaled surface; font learning accepts only exact matches and abandons
// at 95 % of A x e. A box with a side of 0 gets 0 and 0.
struct Tolerances_auto {
  float tol_ocr = 0;
  float tol_maxi = 0;
};
Tolerances_auto tolerances_auto(const Caractere& car, int tolerance_ocr, int tolerance_maxi, bool recherche_minimale,
                                int16_t code_police);

// The second slant of the trial cascade: rows 1..10 two cells to the right,
// rows 31..40 two cells to the left.
Lignes_image seconde_inclinaison(const Lignes_image& img_lignes);

// The exact-character file of the active set as a trial reads it, opened
// for reading only (a missing file is not created): its length decides the
// banks searched. The records past the 15000th are read once, in blocks of
// kBlocLecture bytes, and only those that carry a code are kept: a record
// whose code is all NUL (a freed record, or the holes of a file grown
// sparse) is never a match, so a large memory costs only its coded records.
struct Memoire_essai {
  static constexpr int64_t kBlocLecture = 1 << 20;
  int64_t longueur = 0;  // M, bytes
  std::string au_dela;   // the coded whole records from 6075001 on, in file order
  static Memoire_essai lire(const std::string& chemin);
};

struct Entree_sortie_auto {
  Options_extraction options;
  int16_t code_police = 0;
};

// Recognises the records of `enregistrements` (400 bytes each) into rows 0..
// of `table` (their boxes read, score and codes written) and returns the raw text.
std::string reconnaitre_auto(const std::string& enregistrements, table_car_t& table, const Entree_sortie_auto& e,
                             const Memoire_essai& memoire);

// The stage: the settings of `r`, code_police, table_car(); OCR1.tmp as the
// trial separation wrote it; `memoire`, the active set's exact file as the
// search read it once for all its trials.
std::string sortie_caracteres_auto(const std::string& enregistrements, const Reglages_extraction& r,
                                   const Memoire_essai& memoire);
// The active set's exact file, as sortie_caracteres_auto reads it.
Memoire_essai memoire_essai_active();
