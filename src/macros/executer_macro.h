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

namespace macros {

enum class Fin_execution {
  terminee,          // every step has run
  programme_quitte,  // "Quitter SCRIVOK" ended the program: nothing may follow
};

Fin_execution executer_macro(Charger& fenetre, const Etapes_macro& etapes);

// Puts the interpreter behind the macro window's main button.
void installer_interpreteur();

}  // namespace macros
