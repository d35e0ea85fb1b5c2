#pragma once
// How the search weighs a trial's text against the best one so far: by the
// letters and digits that only a good reading gives, by its "?" (characters
// nothing recognised) and by the trial's duration.
#include <string_view>

// The characters of `texte` that are one of a b c e k m n p s u v w x y z,
// small or capital, or exactly one of d g h q R 2 3 4 5 6 9. Every other
// character, "?" and accented letters included, counts nothing.
int score_texte(std::string_view texte);

// The "?" of a text.
int nombre_inconnus(std::string_view texte);

// The characters of a raw text that something recognised: all but its "?".
int caracteres_lus(std::string_view texte);

// Whether a trial's raw text `essai` is set aside before any judgement
// because it reads fewer characters than `depart`, the raw text the sample
// read with the settings the search started from, without earning it: its
// score must stay above the start's even with every character it no longer
// reads counted against it. A speck read as one letter where the start read
// three signs is set aside; nine letters where the start read ten "i" are not.
bool lit_moins_que_le_depart(std::string_view essai, std::string_view depart);

// Whether a trial's raw text `essai`, read in `temps_essai` seconds, becomes
// the best against `meilleur` (read in `temps_meilleur`): a higher score; or
// else fewer "?"; or else as many "?" and strictly faster. An empty
// `meilleur` scores 0 and holds no "?". The caller does not judge an empty text.
bool devient_meilleur(std::string_view essai, float temps_essai, std::string_view meilleur, float temps_meilleur);
