// Quitting: the exit routine, the quit command and the close box.
#include <cerrno>
#include <optional>

#include "common/binary_file.h"
#include "common/program.h"
#include "platform/dialogs.h"
#include "settings/etat_shell.h"
#include "settings/reglages.h"
#include "shell/main_window/OCR.h"
#include "shell/main_window/commandes.h"
#include "shell/startup/fichiers_demarrage.h"

namespace {
// Yields after the run flag is set back, so that a running extraction sees it.
constexpr int kPassagesArret = 101;
}  // namespace

void OCR::Menu_quitter_Click() {
  platform::set_hourglass(true);
  set_Enabled(false);
  preparer_sortie();
  if (terminer) terminer();
}

void OCR::preparer_sortie() {
  fichiers_ouverts().close_all();
  // The options and the window lines go into the same file: one message
  // when either could not be written, with the first cause.
  std::optional<int> echec_reglages;
  if (!enregistrer_options_sortie()) echec_reglages = errno;
  shell::supprimer_fichiers_travail();
  drapeau_extraction().arreter();
  for (int i = 0; i < kPassagesArret; ++i) ceder();
  fichiers_ouverts().close_all();
  if (!shell::reecrire_lignes_fenetre(reglages_courants()) && !echec_reglages) echec_reglages = errno;
  if (echec_reglages) {
    platform::set_hourglass(false);
    platform::msgbox(ini::message_reglages_non_enregistres(*echec_reglages), platform::vbExclamation, "Quitter");
  }
  // The text has its own file and its own rewrite: whatever became of the
  // settings, the user's text is kept or the user is told.
  if (etat_shell().sauver_texte == 1 && !shell::sauver_texte_resultat(Texte1.Text())) {
    const int erreur = errno;
    platform::set_hourglass(false);
    platform::msgbox(commandes::message_texte_non_enregistre(shell::kFichierTexte, erreur), platform::vbExclamation,
                     "Sauver le texte");
  }
}

bool OCR::enregistrer_options_sortie() {
  // The saved extraction options are written back only once they have been
  // applied to the options window in this run; before that the window holds
  // its start values, which would replace the saved ones. The options window
  // and its settings file come with the page input, which installs the save
  // here.
  return !sauver_options_extraction || sauver_options_extraction();
}

void OCR::Form_QueryUnload(int& cancel, int unload_mode) {
  if (unload_mode == platform::vbFormCode) return;
  fichiers_ouverts().close_all();
  shell::ecrire_dossier_courant(shell::dossier_courant());
  Menu_quitter_Click();
}
