#pragma once
// Decimal numbers as the editor's boxes show them: with the French decimal
// comma ("9,75"), read back with a comma or a point.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The shortest text that reads back as the same single-precision value.
std::string texte_decimal(float v);
// The number the text starts with (blanks, a sign, digits, "," or "." and
// decimals); nothing when it starts with none.
std::optional<double> lire_decimal(std::string_view texte);
// Rounded half to even into T, held at the ends of its range (the low end
// for a NaN).
template <class T>
T arrondi_borne(double v) {
  const double r = std::nearbyint(v);
  if (!(r > std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (!(r < std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(r);
}
// Rounded half to even into 16 bits, held at the ends of the range.
int16_t entier16(double v);
// Rounded half to even; nothing when the result does not fit 16 bits.
std::optional<int16_t> arrondi16(double v);
