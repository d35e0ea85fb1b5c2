/*
 * Lists the built-in English steps in running order.
 */
#include "correction/rules_en/chaine_ang.h"

#include <array>

#include "correction/rules_en/regles_ang.h"

std::span<const Etape_chaine> etapes_regles_ang() {
  // Static storage keeps the returned span valid after the call.
  static constexpr std::array<Etape_chaine, 4> etapes{{
      {2, "regles_ang_2", &regles_ang_2},
      {3, "regles_ang_3", &regles_ang_3},
      {4, "regles_ang_4", &regles_ang_4},
      {5, "regles_ang_5", &regles_ang_5},
  }};
  return etapes;
}
