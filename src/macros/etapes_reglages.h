#pragma once
// The macro steps that only set extraction options: each writes the value its
// label names into the program's settings object, as the user's change of
// that control would (labels and pair rules run; a value the control cannot
// take is refused and the old one stays). Plain functions, no window.
#include <cstdint>
#include <optional>
#include <string_view>

#include "page/reglages_extraction.h"

namespace macros {

// Runs command `commande` with its parameter when it is one of these steps
// (the option buttons, check boxes, gauges and scroll bars, "Config. filtre",
// "Correction texte", the ink colour of "Couleur"); false for any other
// command, which is then left to the interpreter.
bool appliquer_etape_reglage(int commande, std::string_view parametre, Reglages_extraction& r);

// The colour of "Couleur": the number the parameter starts with, when it is a
// colour R + 256 G + 65536 B (0 to 16777215); nothing otherwise.
std::optional<int32_t> couleur_etape(std::string_view parametre);

// "Filtre par défaut": the preset "Standard" with the image size limited for
// the page the settings hold, except "Sans espaces", which stays as it was.
void filtre_par_defaut(Reglages_extraction& r);

}  // namespace macros
