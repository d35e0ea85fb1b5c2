#pragma once
// Numbers read from the start of a text line, as the original's readers of
// settings and list files take them.
#include <optional>
#include <string_view>

// The number the text starts with (leading blanks, a sign, digits, a period
// and decimals, an exponent when digits follow it), or nothing when it starts
// with none. What follows the number is ignored.
std::optional<double> nombre_en_tete(std::string_view texte);
