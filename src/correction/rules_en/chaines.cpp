/*
 * Picks the built-in steps by language; -1 and 1 both select French.
 */
#include "correction/rules_en/chaines.h"

#include "correction/rules_en/chaine_ang.h"

std::span<const Etape_chaine> etapes_regles(int francais) {
  return francais != 0 ? etapes_regles_fr() : etapes_regles_ang();
}
