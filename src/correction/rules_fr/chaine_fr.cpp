/*
 * Keeps the built-in French steps in one constant table and hands out a read-only view of it.
 */
#include "correction/rules_fr/chaine_fr.h"

#include <array>

#include "correction/rules_fr/harmoniser_casse.h"
#include "correction/rules_fr/regles_fr.h"

std::span<const Etape_chaine> etapes_regles_fr() {
  // Keep 12 equal to the entries listed: a larger count still compiles, leaving a null executer at
  // the end.
  static constexpr std::array<Etape_chaine, 12> etapes{{
      {2, "regles_fr_2", &regles_fr_2},
      {3, "regles_fr_3", &regles_fr_3},
      {4, "regles_fr_4", &regles_fr_4},
      {5, "regles_fr_5", &regles_fr_5},
      {6, "regles_fr_6", &regles_fr_6},
      {7, "regles_fr_7", &regles_fr_7},
      {8, "regles_fr_8", &regles_fr_8},
      {9, "regles_fr_9", &regles_fr_9},
      {10, "regles_fr_10", &regles_fr_10},
      {11, "regles_fr_11", &regles_fr_11},
      {12, "regles_fr_12", &regles_fr_12},
      {kEtapeHarmoniserCasse, "harmoniser_casse", &harmoniser_casse},
  }};
  // The span owns nothing; it stays valid because the array is static.
  return etapes;
}
