#pragma once
// Small measures of a box of the character table shared by the steps that
// join marks and relabel look-alike characters.
#include <cstdint>

#include "common/records.h"

namespace boites {

// Codes 2 to 5 are what makes a box hold more than one character.
inline constexpr int kCodesLus = 5;

// The box holds a single character: its codes 2 to 5 are 0.
inline bool seule(const Caractere& c) {
  for (int k = 1; k < kCodesLus; ++k)
    if (c.car_codes[k] != 0) return false;
  return true;
}

// Height and width as the box's coordinate differences, in 32 bits.
inline int32_t hauteur(const Caractere& c) { return int32_t{c.car_y2} - c.car_y1; }
inline int32_t largeur(const Caractere& c) { return int32_t{c.car_x2} - c.car_x1; }

}  // namespace boites
