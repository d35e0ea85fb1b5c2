// Quitting: the exit routine, the quit command and the close box.
#include <cerrno>

#include "common/binary_file.h"
#include "common/echec_ecriture.h"
#include "common/program.h"
#include "platform/dialogs.h"
#include "settings/etat_shell.h"
#include "shell/main_window/OCR.h"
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
  enregistrer_options_sortie();
  shell::supprimer_fichiers_travail();
  drapeau_extraction().arreter();
  for (int i = 0; i < kPassagesArret; ++i) ceder();
  fichiers_ouverts().close_all();
  if (!shell::reecrire_lignes_fenetre(reglages_courants())) {
    const int erreur = errno;
    platform::set_hourglass(false);
    platform::msgbox(
        message_echec_ecriture("scrivok.ini", erreur, cp1252::from_utf8("Les réglages n'ont pas été enregistrés.")),
        platform::vbExclamation, "Quitter");
  }
  // The text has its own file and its own rewrite: whatever became of the
  // settings, the user's text is kept or the user is told.
  if (etat_shell().sauver_texte == 1 && !shell::sauver_texte_resultat(Texte1.Text())) {
    platform::set_hourglass(false);
    platform::msgbox(cp1252::from_utf8("Le texte n'a pas pu être enregistré dans scrivok_text.ini."),
                     platform::vbExclamation, "Sauver le texte");
  }
}

void OCR::enregistrer_options_sortie() {
  // The saved extraction options are written back only once they have been
  // applied to the options window in this run; before that the window holds
  // its start values, which would replace the saved ones. The options window
  // and its settings file come with the page input, which installs the save
  // here.
  if (sauver_options_extraction) sauver_options_extraction();
}

void OCR::Form_QueryUnload(int& cancel, int unload_mode) {
  if (unload_mode == platform::vbFormCode) return;
  fichiers_ouverts().close_all();
  shell::ecrire_dossier_courant(shell::dossier_courant());
  Menu_quitter_Click();
}
