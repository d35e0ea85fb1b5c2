#pragma once
// The words of the result text as the writing aid lists them, and the letters
// its three scans (the word list, the sentence checker, a click in the
// definition) keep inside a word.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Every Windows-1252 letter: a-z, A-Z, À-Ö, Ø-ö, ø-ÿ, Š š Œ œ Ž ž Ÿ.
bool lettre_mot(uint8_t c);
// A small letter: a byte whose Windows-1252 capital differs from it.
bool petite_lettre(uint8_t c);

// The word combo's items: the text cut at spaces, ":", ";", "?", "!", ","
// and CR LF; digits, letters, "'" and "-" kept inside a word, every other
// character dropped without ending it (‹fin.Début› is one word). Empty items,
// "-", "'" and repeats (exact comparison) are left out; the items keep the
// order of their first appearance.
std::vector<std::string> liste_mots_texte(std::string_view texte);
