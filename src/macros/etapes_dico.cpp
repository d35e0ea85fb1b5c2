/*
 * Runs three macro steps on the correction dictionary: adding the groups of a text, rewriting the
 * file from the editor's lists, and deleting a text's lines. The two steps that take a text stop a
 * running extraction, then work through a Poste_dico_fenetres that lives for that call. The
 * rewrite uses the editor window instead, which must be loaded before its lists are cleaned,
 * prepared and written, in that order.
 */
#include "macros/etapes_dico.h"

#include "common/langue.h"
#include "common/program.h"
#include "correction/dictionary/ecriture_dico.h"
#include "correction/dictionary/envoi_dico.h"
#include "correction/dictionary/poste_dico_fenetres.h"
#include "correction/dictionary/suppression_dico.h"
#include "correction/dictionary/tri_dico_fenetre.h"
#include "correction/dictionary/tri_dico_listes.h"
#include "platform/dialogs.h"
#include "platform/events.h"

namespace macros {

void macro_envoyer_dico(const std::string& texte) {
  drapeau_extraction().arreter();
  Poste_dico_fenetres dialogue;
  envoyer_groupes_dico(texte, dialogue, false);
}

void ecrire_dico_macro(platform::Form& fenetre, bool nettoyer) {
  auto& t = static_cast<::tri_dico&>(fenetre);
  t.Show();
  t.Refresh();
  // The load belongs to the editor's activation; where the window system
  // gives none it runs from here.
  platform::do_events_now();
  if (t.loaded() && t.chargement_attendu()) t.charger_listes_dico();
  // A failed load has told the user and closed the editor.
  if (!t.loaded()) return;
  if (nettoyer) t.nettoyer_dico();
  {
    platform::Hourglass sablier;
    ::enr_dico& progres = forms::enr_dico();
    progres.Show();
    progres.Refresh();
    const Contenu_enregistrement c = preparer_enregistrement(
        t.listes_dico(),
        [&](int pourcent) {
          progres.jauge1.set_Value(pourcent);
          progres.jauge1.Refresh();
        },
        Regle_entree::macro);
    progres.Unload();
    // The order of the && matters: after a partial load remplacer_dico is not called, so the
    // dictionary file stays as it was and no write failure is announced.
    if (t.chargement_complet() && !remplacer_dico(t.listes_dico(), chemin_dico(), chemin_dico_tmp(), c.contenu))
      platform::msgbox(message_echec_ecriture(langue_correction().nom_dico()), platform::vbExclamation,
                       "Enregistrement");
  }
  t.Unload();
}

void supprimer_du_dico(const std::string& texte) {
  if (texte.empty()) return;
  drapeau_extraction().arreter();
  Poste_dico_fenetres dialogue;
  dialogue.sablier(true);
  supprimer_lignes_dico(texte, dialogue);
  dialogue.sablier(false);
}

}  // namespace macros
