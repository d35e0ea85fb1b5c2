#pragma once
// The stages of the pipeline built in this folder, as the driver calls them:
// each reads its settings from the driver's `r` and works on the pictures of
// its `e`.
#include <string>

#include "recognition/extraction_poste.h"

// The And/Or filter on the full-size page picture (image4), the page view
// refreshed through the door once a row. Nothing unless "And" or "Or" is chosen.
void filtre_et_ou(Etat_extraction& e, const Reglages_extraction& r, Poste_extraction& poste);

// Binarisation of image4 into OCR.tmp (written, and kept in memory as
// ocr_tmp()) and into the work picture image5, shown in the page view;
// image4 is emptied after. Never yields, never tests for a stop.
void analyse_image(Etat_extraction& e, const Reglages_extraction& r, Poste_extraction& poste);

// What the extraction says when its scratch file `nom` cannot be made (errno
// `erreur`): the run then reads no character. Windows-1252.
std::string message_fichiers_travail(const std::string& nom, int erreur);
