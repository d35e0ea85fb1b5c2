#pragma once
// The French generation stages of the English-to-French run. After the word
// loop has written the French box, the driver calls, in each of its passes,
// the grammar stages while Coche1 is ticked (accord_determinant,
// genre_article on the first pass only, contractions_fr), then
// conjugaison_fr while Coche2 is ticked; conjugaison_fr ends with
// elision_fr unless it was stopped.
//
// Each stage works in place on the French box of the context: it reads the
// box and writes the whole new text back after each change. A stage yields
// through the context (the yield is throttled) and, when the progress window
// has been hidden, returns at once; what it already wrote stays. No stage
// keeps a file open: english4.zub is read whole once per call, and a missing
// or unreadable file protects no "de le " and leaves conjugaison_fr with its
// elision only.
//
// The decisions that look words up in the expression list (english.Lt1)
// depend only on whether a text is present in some French side; they go
// through an index of the list set built once per set (index_expressions_fr.h).
#include "translator/contexte_trad.h"

// Gender and number of determiners, by evidence from the French sides of
// the expression list ("Le maison" -> "la maison" when only "la maison ..."
// stands in the list).
void accord_determinant(Contexte_trad& c);
// Gender of le/la, ce/cette, un/une from the list, deciding by the word
// after the determiner and the one after it.
void genre_article(Contexte_trad& c);
// "de le " -> "du " and the other contractions, then two adjacent words in
// the order the list knows them, then a word written twice in a row.
void contractions_fr(Contexte_trad& c);
// Pronoun counts and the politeness rewrite, each verb form of english4.zub
// put into the person its context gives, then elision_fr.
void conjugaison_fr(Contexte_trad& c);
// le, de, me, te, la, ce and que elided before a vowel; nothing while
// Coche1 is not ticked.
void elision_fr(Contexte_trad& c);

// The stages above into the driver's hook table (etapes_trad()).
void installer_etapes_francaises();
