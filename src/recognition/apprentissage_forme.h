#pragma once
// Shape learning: the character being learnt from a font goes, as its
// standard grid, into the first free slot of the active set's shape file.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The text a font-learning code stands for: one character for 1..255, the
// pair code / 128, code mod 128 above (233 x 128 + 101 = 29925 is "ée").
// Empty for 0 and for a code out of 1..32767.
std::string texte_appris(int code_police);

// Stores the standard grid of `img_lignes` (40 strings of 80 characters, "!" =
// ink) under texte_appris(code_police) in the first free slot of 1..19999 of
// dossier_programme() + fichier_forme (created empty when missing), raises
// nb_formes to the slot and makes shape analysis read the file again. With
// every slot used nothing is written and `enregistrement_inconnus` becomes 1,
// so that the rest of the run learns into the exact memory. Returns the slot.
std::optional<int> apprendre_forme(const std::vector<std::string>& img_lignes, int code_police,
                                   int16_t& enregistrement_inconnus);
