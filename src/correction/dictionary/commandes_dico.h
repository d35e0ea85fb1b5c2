#pragma once
// The main window's dictionary commands, one function each, for the menu
// items to call. `principale` is the main window: disabled while a tool
// window of these commands is open, enabled again when it closes.
//
//   "&Edition" > "&Dictionnaire" > "&Envoyer vers dictionnaire"   menu_envoi_dico
//   "&Edition" > "&Dictionnaire" > "&Supprimer du dictionnaire"   menu_sup_dico
//   "&Edition" > "&Dictionnaire" > "Envoyer vers dictionnaire depuis &fichier"  menu_fic_dico
//   "&Edition" > "&Texte" > "&Envoyer vers dictionnaire" (Ctrl+D) menu_texte4
//   "&Edition" > "&Texte" > "&Supprimer du dictionnaire" (Ctrl+S) menu_texte5
//   "Aff&ichage" > "Remplacements &standard"                      menu_remplacement
#include <string>

#include "correction/dictionary/ajout_dico.h"
#include "correction/dictionary/ajout_dico_fic.h"
#include "correction/dictionary/envoi_dico.h"
#include "correction/dictionary/rempl_s.h"
#include "correction/dictionary/suppression_dico.h"
#include "platform/form.h"

// The windows of the subsystem, created on first use.
namespace forms {
::ajout_dico& ajout_dico();
::ajout_dico_fic& ajout_dico_fic();
::rempl_s& rempl_s();
}  // namespace forms

namespace commandes_dico {

// The result text sent whole (OCR.Texte1), with the progress window.
Bilan_envoi envoyer_texte(platform::Form& principale, const std::string& texte);
// The selected text (OCR.Texte1.SelText), without a progress window.
Bilan_envoi envoyer_selection(const std::string& selection);
// Every line of the result text removed; then the main window is enabled and
// the macro editor closed (asking first when it holds rows not saved).
Bilan_suppression supprimer_texte(platform::Form& principale, const std::string& texte, Fenetre_macros* macros);
// Every line of the selection removed.
Bilan_suppression supprimer_selection(const std::string& selection);
// Opens the window that adds a text file (its "&Ouvrir" does the work).
void ajouter_fichier(platform::Form& principale);
// Opens the standard replacement editor.
void remplacements(platform::Form& principale);

}  // namespace commandes_dico
