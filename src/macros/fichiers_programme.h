#pragma once
// The program folder's own files, which the macro step "Enregistrer texte"
// must never replace by the result text.
#include <string>

namespace macros {

// Whether `chemin` (relative to the current folder, links followed) names
// one of the files the program keeps in its folder: its memories and word
// files (*.zub, *.zu1 … *.zu9, *.cm?, *.bas, *.ba1 …), its settings (*.ini,
// *.com, *.sys, *.qvx, *.jeu), its scratch files (*.tmp, temp.bmp,
// objet.bmp) or the program itself. Letter case does not count.
bool fichier_du_programme(const std::string& chemin);

// The refusal, Windows-1252.
std::string message_fichier_du_programme(const std::string& chemin);

}  // namespace macros
