#pragma once
// The built-in English rule tables and the chain steps that sweep them. Each
// step rewrites the working text in place, reads no file, shows nothing and
// always runs to its end; what reaches a step is what the steps before it left.
#include <string>

#include "correction/rules/regle.h"

// The tables, built once on first use and never changed afterwards.
const Table_regles& table_regles_ang_2_1();  // letters
const Table_regles& table_regles_ang_2_2();  // letters read in numbers
const Table_regles& table_regles_ang_3();
const Table_regles& table_regles_ang_4();
const Table_regles& table_regles_ang_5();  // the only one with rules anchored at the end of the text

// One step each: appliquer_regles over its table (regles_ang_2 sweeps its
// first table to the end, then its second, and never goes back to the first).
void regles_ang_2(std::string& texte);
void regles_ang_3(std::string& texte);
void regles_ang_4(std::string& texte);
void regles_ang_5(std::string& texte);
