#pragma once
// The macro interpreter: plays the 14 steps taken from the macro window's
// rows once, from the first to the last, doing for each what the user would
// do by hand: setting the options, loading a page, extracting, opening a
// tool window and waiting until the user has finished with it, or one of the
// macro's own steps. No step ends the run but "Quitter SCRIVOK".
//
// It works on the program's main window (forms::OCR_existant()) and runs on
// the user-interface thread, inside the click of the macro window's main
// button; its waits let every other window work meanwhile.
#include "macros/fichier_macros.h"

class Charger;
class editer;

namespace macros {

enum class Fin_execution {
  terminee,          // every step has run
  programme_quitte,  // "Quitter SCRIVOK" ended the program: nothing may follow
};

Fin_execution executer_macro(Charger& fenetre, const Etapes_macro& etapes);

// "Supp. si forme": the character editor `w` (the window its door gives)
// shown and stepped through the character file from the record it shows when
// open (from record 1 otherwise), each record with a text examined by
// macro_supp_si_forme after one pass of the event loop, until the last record
// or until the user hides the editor; then the editor is closed.
void parcourir_supp_si_forme(::editer& w);

// Puts the interpreter behind the macro window's main button.
void installer_interpreteur();

}  // namespace macros
