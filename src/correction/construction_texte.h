#pragma once
// The text build: the laid-out character table written as the working text,
// the characters of each box in reading order, CR LF where a line begins, and
// between neighbouring boxes a word gap inferred from its size, the boxes'
// sizes and shapes and the letters they hold: a space where it is clearly a
// word gap, the doubtful-gap mark "¤" where it may be one (only when a
// spelling level is set; the spelling pass decides those).
#include <string>
#include <vector>

#include "common/records.h"

struct Options_construction {
  bool sans_espaces = false;   // no gap is ever written
  int niveau_orthographe = 0;  // nonzero: doubtful gaps are written "¤"
};

// The doubtful-gap mark (Windows-1252).
inline constexpr char kEspaceDouteux = '\xA4';

// Rows 0 to n - 1 of a laid-out table (car_ordre a permutation of 0 .. n - 1,
// car_ligne set, see mise_en_texte_internal.h) with its gap table ecarts
// (n values), into Windows-1252 text. Nothing of the table is written.
std::string construire_texte(const table_car_t& table, int n, const std::vector<double>& ecarts,
                             const Options_construction& options);
