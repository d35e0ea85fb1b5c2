// The dictionary commands of the main window's menus, and the three windows
// of the dictionary subsystem behind their doors.
#include "common/fenetre_macros.h"
#include "correction/dictionary/commandes_dico.h"
#include "correction/dictionary/tri_dico_fenetre.h"

#include "shell/main_window/OCR.h"
#include "shell/main_window/commandes_fenetres.h"
#include "shell/main_window/commandes_internal.h"

namespace commandes {

// Each door looks up the main window when it is opened and captures nothing, so the doors can be
// set before any main window exists, and a reopened tool window is linked to the current one.
void liens_outils_dictionnaire(Liens_outils& o) {
  o.tri_dico = []() -> platform::Form& {
    auto& w = forms::tri_dico();
    w.set_principale(forms::OCR_existant());
    return w;
  };
  o.rempl_s = []() -> platform::Form& {
    auto& w = forms::rempl_s();
    w.set_principale(forms::OCR_existant());
    return w;
  };
  o.ajout_dico_fic = []() -> platform::Form& {
    auto& w = forms::ajout_dico_fic();
    w.set_principale(forms::OCR_existant());
    return w;
  };
}

// The text or selection is read at the moment of the click, not at installation. The commands keep
// a reference to `f`, so they must not run once it is destroyed. Only the whole-text removal also
// receives the macro window.
void installer_dictionnaire(OCR& f) {
  f.commande(f.menu_envoi_dico, [&f] { commandes_dico::envoyer_texte(f, f.Texte1.Text()); });
  f.commande(f.menu_texte4, [&f] { commandes_dico::envoyer_selection(f.Texte1.SelText()); });
  f.commande(f.menu_sup_dico, [&f] { commandes_dico::supprimer_texte(f, f.Texte1.Text(), fenetre_macros()); });
  f.commande(f.menu_texte5, [&f] { commandes_dico::supprimer_selection(f.Texte1.SelText()); });
  f.commande(f.menu_fic_dico, [&f] { commandes_dico::ajouter_fichier(f); });
  f.commande(f.menu_remplacement, [&f] { commandes_dico::remplacements(f); });
}

}  // namespace commandes
