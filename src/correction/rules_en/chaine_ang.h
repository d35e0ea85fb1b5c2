#pragma once
// The English correction chain, as its driver runs it twice over the working
// text: the rule file (step 1), then the built-in tables 2 to 5; no case
// harmonisation. This library holds every step but the rule file.
#include <span>

#include "correction/rules_fr/chaine_fr.h"

// regles_ang_2 to regles_ang_5 (numbers 2 to 5), in chain order.
std::span<const Etape_chaine> etapes_regles_ang();
