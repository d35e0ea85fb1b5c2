#pragma once
// Decimal numbers as the editor's boxes show them: with the French decimal
// comma ("9,75"), read back with a comma or a point.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The shortest text that reads back as the same single-precision value.
std::string texte_decimal(float v);
// The number the text starts with (blanks, a sign, digits, "," or "." and
// decimals); nothing when it starts with none.
std::optional<double> lire_decimal(std::string_view texte);
// Rounded half to even into 16 bits, held at the ends of the range.
int16_t entier16(double v);
