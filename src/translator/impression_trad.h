#pragma once
// A translator box on the default printer.
#include <string>

// The whole text with its line breaks, then a line end, in one named font
// (DejaVu Sans 10 points); nothing without a printer, and nothing said.
// When the program's printer is a file, the printer dialog asks first where
// the box goes; cancelled, nothing is printed.
void imprimer_boite_trad(const std::string& texte);
