/*
 * Reserves the program folder through one lock object kept for the whole run, and words the
 * refusal when that fails. ouvrir_dossier_programme must succeed before anything is written in the
 * folder; fermer_dossier_programme releases it.
 */
#include "program/verrou_programme.h"

#include <memory>

#include "common/cp1252.h"
#include "common/program.h"
#include "common/systeme_fichiers.h"
#include "platform/dialogs.h"
#include "platform/file_lock.h"
#include "shell/startup/fichiers_demarrage.h"

namespace shell {

namespace {
// Null whenever the folder is not held, so closing after a refused start, or twice, does nothing.
std::unique_ptr<platform::FileLock>& verrou() {
  static std::unique_ptr<platform::FileLock> v;
  return v;
}
}  // namespace

std::string message_dossier_occupe(const std::string& dossier) {
  return cp1252::from_utf8("Le programme est déjà ouvert sur le dossier ") + systeme::nom_affiche(dossier) +
         cp1252::from_utf8(
             " : deux programmes sur un même dossier y écriraient leurs mémoires et leurs réglages l'un par-dessus "
             "l'autre. Fermez l'autre fenêtre de SCRIVOK, ou démarrez celui-ci depuis un autre dossier.");
}

std::string titre_dossier_occupe() { return cp1252::from_utf8("Démarrage"); }

std::string message_dossier_sans_verrou(const std::string& dossier) {
  return cp1252::from_utf8("Le programme ne peut pas se réserver le dossier ") + systeme::nom_affiche(dossier) +
         cp1252::from_utf8(
             " : un second programme démarré sur ce dossier ne saurait pas que celui-ci y travaille, et tous deux y "
             "écriraient leurs mémoires et leurs réglages l'un par-dessus l'autre. Démarrez-le depuis un dossier que "
             "vous avez le droit de lire.");
}

bool ouvrir_dossier_programme() {
  verrou() = std::make_unique<platform::FileLock>(chemin_programme(kFichierVerrou));
  const platform::FileLock::State etat = verrou()->state();
  if (etat == platform::FileLock::State::held) {
    // Only once the lock is held: before that, the scratch files could belong to a program still
    // running on the folder.
    supprimer_fichiers_travail();
    return true;
  }
  // Dropped before the message box, so that a refused start keeps no lock object while it waits
  // for the user; etat was copied beforehand.
  verrou().reset();
  std::string dossier = dossier_programme();
  // For display only: "/home/x/" is shown as "/home/x", while "/" alone stays.
  if (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();
  const std::string message =
      etat == platform::FileLock::State::busy ? message_dossier_occupe(dossier) : message_dossier_sans_verrou(dossier);
  platform::msgbox(message, platform::vbOKOnly | platform::vbExclamation, titre_dossier_occupe());
  return false;
}

void fermer_dossier_programme() { verrou().reset(); }

}  // namespace shell
