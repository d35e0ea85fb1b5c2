#pragma once
// The recognition cascade of one character: the searches of the memories of
// the active set, cheapest and surest first, until a result is good enough.
//   - exact stage: the banks of the exact-character memory, the records past
//     the 15000th (held by the memory as a copy of file number 1), and the
//     script memory;
//   - shape analysis, at the moment the options choose;
//   - nearest stage: the same memories by distance, on the character and then
//     on its variants (variantes.h), while the best distance stays above tol_ocr.
//
// Runs on the user-interface thread inside the recognition run, which holds
// the exact-character file open as number 1. Yields through ceder() where the
// searches say, and tests the run flag at each of those points.
#include <cstdint>
#include <string>

#include "common/records.h"
#include "recognition/variantes.h"

// The character being recognised and what the stage keeps between its
// characters. The learning of unknown characters and the character panel read
// and write it while the run waits on a character.
struct Etat_sortie {
  // Row of table_car of the character, (p - 1) / 400 for its record at byte p of OCR1.tmp.
  int32_t car_courant = 0;
  // The character as read; never changed while it is recognised.
  Lignes_image img_lignes;
  // The image being searched: img_lignes or one of its variants.
  Lignes_image img_variante;
  // The packed image last searched; once the character is done, img_lignes packed.
  Image_car img_chaine;
  // Scale into the 80 x 40 frame, scaled surface, and the two tolerances
  // (distances in cells): acceptance and abandonment.
  float echelle_car = 0;
  float surface_car = 0;
  float tol_ocr = 0;
  float tol_maxi = 0;
  // Length in bytes of the exact-character file (number 1) as it stands when
  // the character is searched: the run takes it when it starts and again
  // before a character whenever something wrote through the program's files
  // since (the step panel's "&Mémoire" and "&Supprimer"); the learning of
  // unknown characters takes it again after its own write. It decides which
  // banks are searched and where the records past them end.
  int64_t long_memoire = 0;
  // The script file (number 3) as last read: records of 410 bytes. Read when
  // the run starts and again with long_memoire.
  std::string script;
  // Trace "Afficher le déroulement": recognised characters not yet written,
  // and how many.
  std::string ligne_deroulement;
  int32_t nb_deroulement = 0;
};
Etat_sortie& etat_sortie();

// The exact-character file holds records of 405 bytes; the first 15000 are
// held by the banks, the rest, from this byte on, by the copy of the records
// past them.
inline constexpr int64_t kOctetsBanques = static_cast<int64_t>(15000) * Enr_precis::kTaille;  // 6075000
inline constexpr int64_t kDebutHorsBanques = kOctetsBanques + 1;

struct Tolerances_caractere {
  float echelle_car = 0;
  float surface_car = 0;
  float tol_ocr = 0;
  float tol_maxi = 0;
};

// The tolerances of a character from its box (w = car_x2 - car_x1, h = car_y2
// - car_y1, as stored) and the gauges "Tolérance OCR" and "Tolérance maxi" (%):
// the area the box covers once scaled into the 80 x 40 frame, times the share
// (100 - gauge) %, times 1.5. Font learning (code_police not 0) accepts nothing
// but an exact match and abandons at 95 % of the scaled area. A box without
// width or height (or a reversed one) gets both tolerances 0; when both sides
// are 0 the scale is not computed and `echelle_precedente` stays.
Tolerances_caractere tolerances_caractere(const Caractere& car, int tolerance_ocr, int tolerance_maxi,
                                          int16_t code_police, float echelle_precedente);

// What the cascade reads besides the character.
struct Reglages_cascade {
  // "Rechercher les caractères existants", "Rercherche minimale", the moment
  // of the shape analysis (forme_commencer / forme_apres / forme_terminer), and
  // what the shape analysis itself reads.
  Options_extraction options;
  int16_t code_police = 0;
  bool formes_adaptees = false;
};

// The cascade for the character of `e` (img_lignes read, img_variante equal to
// it, tolerances set) whose row is `car` (car_score 3201 on entry). Leaves in
// `car` the last result written, even above tol_ocr; from variant 4 on the
// tolerances of `e` stay doubled. Returns false when a stop test found the run
// flag down: the caller then takes the stop road.
bool reconnaitre_caractere(Etat_sortie& e, Caractere& car, const Reglages_cascade& r);

// Reads the script file open as number 3 into e.script (nothing when it is not open).
void relire_script(Etat_sortie& e);
