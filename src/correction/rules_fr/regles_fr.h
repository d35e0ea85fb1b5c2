#pragma once
// The built-in French rule tables and the chain steps that sweep them. Each
// step rewrites the working text in place, reads no file, shows nothing and
// always runs to its end; what reaches a step is what the steps before it left.
#include <string>

#include "correction/rules/regle.h"

// The tables, built once on first use and never changed afterwards.
const Table_regles& table_regles_fr_2();
const Table_regles& table_regles_fr_3_1();  // letters and punctuation
const Table_regles& table_regles_fr_3_2();  // numbers written with letters
const Table_regles& table_regles_fr_4();
const Table_regles& table_regles_fr_5();
const Table_regles& table_regles_fr_6();
const Table_regles& table_regles_fr_7();
const Table_regles& table_regles_fr_8();
const Table_regles& table_regles_fr_9();
const Table_regles& table_regles_fr_10();
const Table_regles& table_regles_fr_11();
const Table_regles& table_regles_fr_12();  // the only one with rules anchored at the start or end of the text

// One step each: appliquer_regles over its table (regles_fr_3 sweeps its
// first table to the end, then its second).
void regles_fr_2(std::string& texte);
void regles_fr_3(std::string& texte);
void regles_fr_4(std::string& texte);
void regles_fr_5(std::string& texte);
void regles_fr_6(std::string& texte);
void regles_fr_7(std::string& texte);
void regles_fr_8(std::string& texte);
void regles_fr_9(std::string& texte);
void regles_fr_10(std::string& texte);
void regles_fr_11(std::string& texte);
void regles_fr_12(std::string& texte);
