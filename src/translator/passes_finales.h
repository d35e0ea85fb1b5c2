#pragma once
// The final passes that close every run, whatever the options say: the
// typography of the target box, then the final correction list corect.zub
// over the French box (in both directions).
#include <functional>
#include <string>
#include <vector>

#include "translator/contexte_trad.h"
#include "translator/fichiers_trad.h"

// The English box after a French-to-English run; the stop test follows each sweep.
void typographie_ang(Contexte_trad& c);
// The French box after an English-to-French run; the stop test comes before each sweep.
void typographie_fr(Contexte_trad& c);
// corect.zub read from the program folder and applied to the French box.
void appliquer_corect(Contexte_trad& c);

// The yield followed by the stop test, as these passes see it: true while
// the work may go on. `texte` gives the text as it stands; it is asked for
// only when the box must show it (a pass of the event loop is due).
using Cession_trad = std::function<bool(const std::function<std::string()>& texte)>;

// The same passes over a string.
void typographie(std::string& cible, const std::string& reference, bool test_avant, const Cession_trad& ceder);
void appliquer_corrections(std::string& texte, const std::vector<Correct_enr>& corrections, const Cession_trad& ceder);
