#pragma once
// Every window of the dictionary subsystem destroyed, the editor's too: they
// keep the main window they disable, so none may outlive it.
namespace forms {
void detruire_fenetres_dico();
}  // namespace forms
