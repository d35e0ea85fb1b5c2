#pragma once
// The two confusion comparators that the upper spelling levels and the
// auto-configuration's trial passes share. Both decide whether a dictionary
// character D and the text under comparison may pass for a match although
// they differ, and at what cost.
//
// D is character pos_mot + 1 of mot_dico (pos_mot characters of the entry are
// matched already; pos_mot is only read). T is character pos_texte of
// reste_ligne (1-based), T+1 the one after it. A position past the end of
// either string is no character, and no rule accepts a missing D or T.
//
// True: the pair passes; the rule's cost has been added to nb_differences and
// pos_texte may have moved one further (the caller then consumes both text
// characters). False: nb_differences and pos_texte are unchanged.
#include <string_view>

// One text character for one dictionary character. Called for a pair that
// the caller's own tests did not settle (D and T differ in capitals, T is not
// "¤" nor "?", D is not a space). Costs 0 to 2; moves pos_texte one further
// only for a "^" followed by an "a" standing for an "a".
bool confusion_car(std::string_view mot_dico, std::string_view reste_ligne, int pos_mot, int& pos_texte,
                   int& nb_differences);

// Two text characters (T and T+1) for one dictionary character ("rn" for
// "m", "''" for a double quote mark ...). Called after confusion_car refused
// the same pair, and only when T+1 exists. Costs 0 to 3; on True pos_texte has
// moved exactly one further.
bool confusion_groupe(std::string_view mot_dico, std::string_view reste_ligne, int pos_mot, int& pos_texte,
                      int& nb_differences);
