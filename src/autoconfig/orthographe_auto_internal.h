#pragma once
// The comparison rules of each trial spelling level, for the tests.
#include "correction/spelling/orthographe_internal.h"

// niveau: 25, 50, 75 or 100.
const Regles_positions& regles_essai(int niveau);
