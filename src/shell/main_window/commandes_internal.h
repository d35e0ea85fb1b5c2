#pragma once
// The installers of each group of commands, called by commandes::installer.
class OCR;

namespace commandes {
void installer_fenetres(OCR& f);
void installer_texte(OCR& f);
void installer_nouveau(OCR& f);
void installer_sauvegarde(OCR& f);
void installer_menus_exterieurs(OCR& f);
void installer_barre(OCR& f);
void installer_dictionnaire(OCR& f);
void installer_traducteur(OCR& f);
void installer_aide_texte(OCR& f);
// The doors of the windows each command file opens, set on `o`: the tool
// window table starts from them and puts them back when reset.
struct Liens_outils;
void liens_outils_dictionnaire(Liens_outils& o);
void liens_outils_traducteur(Liens_outils& o);
void liens_outils_memoire(Liens_outils& o);
void liens_outils_rtf(Liens_outils& o);
void liens_outils_aide(Liens_outils& o);
}  // namespace commandes

#include <string>
namespace commandes {
// The text of the second information box of "&Aide".
std::string texte_au_plus_simple();
}  // namespace commandes
