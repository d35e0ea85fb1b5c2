#pragma once
// The rule files that open each language chain: corect_f.qvx (French) and
// corect_e.qvx (English) in the program folder. They ship with the program and
// are edited only outside it.
//
// A file is a run of three-line records: the find text, the replacement text
// (may be empty), and the mode, a number read from the start of the line.
// Each record replaces, in one left-to-right scan per pattern, every
// occurrence of its find text; modes 2 to 5 anchor it at word starts, word
// ends or whole words through a fixed set of separators that stay in place.
#include <string>

// Applies the rule file of the language (francais nonzero: corect_f.qvx,
// zero: corect_e.qvx) to texte, record after record in file order. The file
// is read afresh at every call. A missing or unreadable file leaves the text
// as it is, silently. A record with an empty find text (a blank line where a
// record would begin, such as one ending the file) is passed over, and a last
// record cut short by the end of the file is ignored. Shows nothing, never
// yields, never tests the stop request.
void appliquer_fichier_regles(std::string& texte, int francais);

// The file name, without the folder, for the language.
const char* nom_fichier_regles(int francais);
