#pragma once
// The stages that mend the English box after the word-by-word run from
// French: "a" made "an" before a vowel, two adjacent words put in the order
// the English expression list knows them and a word written twice in a row
// removed (the grammar option), and each verb form put into the person of
// its subject from english5.zub (the conjugation option).
//
// Each works in place on the English box of the context and leaves it whole
// when the run is stopped: every change made so far stays.
#include <string>

#include "translator/contexte_trad.h"

// "a" + one space + a vowel (a, e, i, o, u, y, any case) becomes "an" + ...,
// sweep after sweep: a sweep takes the six strings in order and looks only
// at the first occurrence of each, which counts when it starts the text or
// follows a non-letter. Never yields.
void article_an(Contexte_trad& c);
std::string article_an(std::string texte);

// Phase 1: each pair of adjacent words joined by one space is swapped when
// only the swapped order stands as whole words in some English side of Lt3.
// Phase 2: a word repeated after one space loses its second copy unless the
// doubled form stands there. Yields after each element of Lt3 that a lookup
// goes through; a stop ends the stage at once (phase 2 does not run).
void ordre_mots_ang(Contexte_trad& c);

// Every form of every record of english5.zub found as a whole word is
// written in the person that the text around it gives. Yields once per line
// or record read; a missing file changes nothing.
void conjugaison_ang(Contexte_trad& c);

// Puts the three stages above into etapes_trad().
void installer_etapes_ang();
