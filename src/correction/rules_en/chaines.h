#pragma once
// Which built-in steps a round of the correction chain runs. The language
// switch francais belongs to the settings (the set chooser writes -1 for
// French and 0 for English, start-up begins at 1); the driver reads it at the
// start of each of its two rounds, runs the rule file of that language, then
// these steps in order.
#include <span>

#include "correction/rules_fr/chaine_fr.h"

// etapes_regles_fr() when francais is nonzero, etapes_regles_ang() when it is
// zero: with English selected no French table and no case harmonisation runs.
std::span<const Etape_chaine> etapes_regles(int francais);
