#pragma once
// The shell's own commands of the main window: the tool windows, the editing
// commands of the result text and its pop-up menu, "Nouveau", the two
// information boxes, the save and the export, the external-program menus and
// the toolbar's own buttons. Each group lives in a file of its own
// (commandes_*.cpp, sauvegarde.cpp, menus_ext.cpp, barre_commandes.cpp).
#include <string>

#include "platform/dialogs.h"

class OCR;

namespace commandes {

// Installs every command of this header into `f`; its constructor calls it.
void installer(OCR& f);
// Start-up step: loads the hidden menu editor, which reads menus.com and
// builds the two external submenus of `f`.
void charger_menus_exterieurs(OCR& f);

// The main window's common dialog (OCR.Dialogue1): the save dialog of the
// save command and the open dialog of "Exécuter un prog".
platform::CommonDialog& Dialogue1();

// How a run of the save command ended.
enum class Issue_enregistrement {
  annule,      // a question or the dialog cancelled: nothing saved or typed
  enregistre,  // the text written into the chosen file
  exporte,     // the whole text typed into a paste window
  echec,       // the file could not be written, or the typing was cut short;
               // the user has been told
};
// The save command ("&Enregistrer" / "E&xporter", Ctrl+E, toolbar button 1).
Issue_enregistrement enregistrer(OCR& f);

// Sets the run flag back to "&Extraire": a running extraction stops at its
// next test.
void arreter_extraction(OCR& f);

// The program's notice that "&Info" shows (title "Information").
std::string texte_info();

// Writes `texte` followed by CR LF into the file `chemin` (the system's name
// of the file: common/systeme_fichiers.h), replacing it
// atomically; on a failure the file stays whole and the save command's
// message says so. True when written.
bool enregistrer_texte_dans(const std::string& chemin, const std::string& texte);
// What the user is told when the result text could not be written into
// `chemin` (errno `erreur`), Windows-1252.
std::string message_texte_non_enregistre(const std::string& chemin, int erreur);

}  // namespace commandes
