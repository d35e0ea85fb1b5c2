#pragma once
// The user's standard replacements (rempls_f.zub, rempls_E.zub in the program
// folder), applied once per extraction after the rule chains. The list editor
// writes the file; this only reads it.
#include <string>
#include <string_view>

// Applies the list of the language (francais nonzero: rempls_f.zub, zero:
// rempls_E.zub) to texte, entry after entry in file order. Each line is split
// at its first "="; a line without "=" is passed over. An entry replaces the
// first occurrence of its find text (exact comparison, spaces count) again and
// again until none is left, so an occurrence that a replacement forms with its
// neighbours is replaced too. An entry whose find text is empty is passed
// over, and one whose replacement holds its find text is applied in one
// left-to-right pass (it would otherwise never end); an entry that goes on
// lengthening the text without end stops once the text has grown sixteen-fold.
// A missing or unreadable
// list leaves the text as it is, silently. Shows nothing, never yields, never
// tests the stop request.
void appliquer_remplacements(std::string& texte, int francais);

// One entry applied as above.
void appliquer_remplacement(std::string& texte, std::string_view cherche, std::string_view remplace);
