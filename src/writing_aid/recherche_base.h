#pragma once
// Finding a word's entry in the base, as the aid window's lookup and its
// entry arrows do. Comparisons are made in capitals (Windows-1252 tables;
// accents are kept, so ‹eleve› does not find ‹élève›). A line is "exact"
// when it equals the word, a "prefix line" when it is longer and begins with
// it. Line numbers are 1-based, 0 = none.
#include <cstdint>
#include <string_view>

#include "writing_aid/instantane_base.h"

// The first exact line, else the first prefix line (the empty word equals the
// first empty line, else it is the beginning of the first line).
uint32_t chercher_entree(const Base_mots& base, std::string_view mot);

// The entry arrows, over the non-empty lines only: back takes the last exact
// line numbered below `courante`, else the last prefix line below it; forward
// the first exact line above it, else the first prefix line above it.
uint32_t entree_precedente(const Base_mots& base, std::string_view mot, uint32_t courante);
uint32_t entree_suivante(const Base_mots& base, std::string_view mot, uint32_t courante);

// The word-base editor's arrow back: the nearest exact line below
// `courante`, else the earliest prefix line of the base below it.
uint32_t entree_editeur_precedente(const Base_mots& base, std::string_view mot, uint32_t courante);
// Whether line n equals the word in capitals.
bool ligne_exacte(const Base_mots& base, uint32_t n, std::string_view mot);
