#pragma once
// Occurrences of a word in the result text, found as substrings without
// regard to case (‹le› occurs inside ‹table›, ‹aa› at 1, 2 and 3 in ‹aaaa›),
// and the short context the aid shows around one. Positions are 1-based,
// 0 = none.
#include <cstddef>
#include <string>
#include <string_view>

// The first occurrence starting at or after `depuis`; the empty word occurs
// at `depuis` itself. 0 when none, or when the text is empty.
size_t occurrence_depuis(std::string_view texte, std::string_view mot, size_t depuis);
// The first occurrence of all.
inline size_t premiere_occurrence(std::string_view texte, std::string_view mot) {
  return occurrence_depuis(texte, mot, 1);
}
// The first occurrence starting after p, and the last one starting before p.
size_t occurrence_suivante(std::string_view texte, std::string_view mot, size_t p);
size_t occurrence_precedente(std::string_view texte, std::string_view mot, size_t p);

// About 30 characters of `texte` centred on the occurrence at p of a word of
// `longueur` characters, never before the text's start nor past its end (the
// half characters go to the even number); CR shown as a space, LF dropped.
// A word longer than 30 characters gives its middle 30.
std::string contexte_mot(std::string_view texte, size_t p, size_t longueur);
