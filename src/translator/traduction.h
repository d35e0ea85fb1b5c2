#pragma once
// The two translation runs of the translator window and the steps they share.
//
// A run translates its source word by word and expression by expression into
// the other box: at each word it takes the longest expression of the list
// that the text begins with, else the longest word of the word list, else the
// longest word spelled alike in both languages (english2.zub), written with
// the case of the source; what it cannot translate it copies, between square
// brackets when it looks like an ordinary word. It then runs the stages of
// the target language in up to three passes (through etapes_trad()) and the
// final passes. Progress and the stop signal go through the context's window.
#include <string>
#include <string_view>

#include "common/cp1252.h"
#include "translator/contexte_trad.h"

// "&Traduire" of the French frame: French to English, into the English box.
// `source` is the selection of the French box, or its whole text; the caller
// has refused an empty box with its message.
void traduire_en_anglais(Contexte_trad& c, std::string source);
// "Tr&aduire" of the English frame: English to French, into the French box.
void traduire_en_francais(Contexte_trad& c, std::string source);

// The message of both runs for an empty source box (title "Traduire").
inline const std::string kRienATraduire = cp1252::from_utf8("Il n'y a pas de texte à traduire.");

// The steps, for the stages and the tests.

// With the grammar option: double spaces collapsed, and a line break inside a
// sentence (the next line begins with a small letter and the line before
// ends with a letter, an apostrophe, a parenthesis, a comma or a space)
// turned into one space, blank lines between such lines included.
std::string normaliser_texte_trad(std::string texte);
// The translation `t` written with the case of the matched text `m`.
std::string appliquer_casse_trad(std::string_view m, std::string t);
// "the'", "of'" and "from'" (any case) lose their apostrophe to a space.
void corriger_apostrophes_ang(std::string& texte);
