#pragma once
// Shape analysis: recognises a character by its coarse shape. The image is
// read into an 8 x 16 grille_forme and looked up, first in the compressed
// shape file, then in slots 1..nb_formes of the shape file of the active set;
// with "Formes adaptées" the widened, narrowed and tolerant passes follow when
// the first pass gave no exact match.
//
// It shows nothing, never yields and never tests the stop flag. The files are
// taken from memoire_formes(), which reads them again only when they changed.
#include <cstdint>
#include <string>
#include <vector>

#include "common/records.h"
#include "recognition/forme.h"

// analyse_forme(n, base): `car` is row n of table_car, `img_lignes` the
// character (40 strings of 80 characters, "!" = ink). `base` is added to five
// times the distance of a near match. Reads seuil_forme from `options`
// ("Tolérance forme 0%", "Tolérance maxi"), etat_memoire() for nb_formes and
// the active set's file names, and car.car_score after each slot scan.
//
// Writes car_score, car_codes 1..5 (indices 0..4; 6..10 are never touched) and
// forme_trouvee() only when it finds something or refuses a result; a call that
// finds nothing leaves all three as the caller set them. Both files are created
// empty when missing.
void analyse_forme(const std::vector<std::string>& img_lignes, Caractere& car, float base,
                   const Options_extraction& options, bool formes_adaptees);
