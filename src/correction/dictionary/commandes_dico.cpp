/*
 * Connects the main window's dictionary commands to the functions that do the work. Sending and
 * removing build a Poste_dico_fenetres for the length of the call, pass it down and return the
 * resulting report; the file and replacement commands only show a tool window and disable the main
 * one. Those windows live in slots here, reached through the accessors of `forms` and destroyed
 * together.
 */
#include "correction/dictionary/commandes_dico.h"

#include "correction/dictionary/fenetres_dico.h"

#include "common/program.h"
#include "common/progress.h"
#include "correction/dictionary/poste_dico_fenetres.h"
#include "correction/dictionary/tri_dico_fenetre.h"

namespace forms {
namespace {
platform::FormSlot<::ajout_dico> g_ajout_dico;
platform::FormSlot<::ajout_dico_fic> g_ajout_dico_fic;
platform::FormSlot<::rempl_s> g_rempl_s;
}  // namespace
::ajout_dico& ajout_dico() { return g_ajout_dico(); }
::ajout_dico_fic& ajout_dico_fic() { return g_ajout_dico_fic(); }
::rempl_s& rempl_s() { return g_rempl_s(); }
void detruire_fenetres_dico() {
  g_ajout_dico.destroy();
  g_ajout_dico_fic.destroy();
  g_rempl_s.destroy();
  detruire_tri_dico();
}
}  // namespace forms

namespace commandes_dico {

Bilan_envoi envoyer_texte(platform::Form& principale, const std::string& texte) {
  Poste_dico_fenetres dialogue;
  ::ajout_dico& fenetre = forms::ajout_dico();
  // Must come before the send: envoyer_texte_dico sees this window only as a Suivi_envoi, whose
  // calls carry no main form.
  fenetre.set_principale(&principale);
  return envoyer_texte_dico(texte, dialogue, fenetre);
}

Bilan_envoi envoyer_selection(const std::string& selection) {
  Poste_dico_fenetres dialogue;
  return envoyer_selection_dico(selection, dialogue);
}

Bilan_suppression supprimer_texte(platform::Form& principale, const std::string& texte, Fenetre_macros* macros) {
  Poste_dico_fenetres dialogue;
  Bilan_suppression bilan = supprimer_texte_dico(texte, dialogue, macros);
  // After a refusal the main window's state is left alone; each other outcome enables it, whether
  // or not something was removed.
  if (bilan.issue != Bilan_suppression::Issue::refuse) principale.set_Enabled(true);
  return bilan;
}

Bilan_suppression supprimer_selection(const std::string& selection) {
  Poste_dico_fenetres dialogue;
  return supprimer_selection_dico(selection, dialogue);
}

void ajouter_fichier(platform::Form& principale) {
  drapeau_extraction().arreter();
  avancement().etape("Enregistrement dico.");
  avancement().pourcentage(0);
  ::ajout_dico_fic& fenetre = forms::ajout_dico_fic();
  fenetre.set_principale(&principale);
  fenetre.Show();
  fenetre.Refresh();
  principale.set_Enabled(false);
  principale.Refresh();
}

void remplacements(platform::Form& principale) {
  ::rempl_s& fenetre = forms::rempl_s();
  fenetre.set_principale(&principale);
  fenetre.Show();
  fenetre.Refresh();
  principale.set_Enabled(false);
}

}  // namespace commandes_dico
