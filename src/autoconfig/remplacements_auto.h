#pragma once
// The two replacement tables of the auto-configuration's trial text: the
// recognition confusions (an elision read with a comma, "rn" for "m", "8" for
// "e", letters among digits ...) and the case of letters recognition got
// wrong. Both sweep their table over the text until it stops changing.
#include <string>

#include "correction/rules/regle.h"

// The tables in their order (135 and 68 rules), for the tests.
const Table_regles& table_confusions_auto();
const Table_regles& table_casse_auto();

// The text mended by each table (Windows-1252; line ends and gap marks are
// part of the text). A text on which two rules undo each other for ever
// comes back as the sweep cut-off of the rule engine leaves it.
std::string confusions_auto(std::string texte);
std::string casse_auto(std::string texte);
