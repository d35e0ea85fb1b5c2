/*
 * Links the line functions to the file on disk: lire_fichier yields the lines, a remplacer_
 * function makes the new text from them, and reecrire_fichier puts it in place.
 */
#include "settings/reglages.h"

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/echec_ecriture.h"
#include "common/program.h"
#include "common/text_file.h"
#include "settings/reglages_internal.h"

namespace ini {

namespace internal {
std::function<void()> avant_remplacement;
}

Etat_reglages& etat_reglages() {
  static Etat_reglages e;
  return e;
}

// An empty file gives an empty list, which is not the same as nothing: its settings then read as
// defaults.
std::optional<Lignes> lire_fichier() {
  fichiers_ouverts().close_all();
  std::string contenu;
  if (!read_whole_file(chemin_programme(kNomFichier), contenu)) return std::nullopt;
  return decouper(contenu);
}

bool reecrire_fichier(const std::string& contenu) {
  fichiers_ouverts().close_all();
  return rewrite_atomically(chemin_programme(kNomFichier), chemin_programme(kNomTemporaire),
                            [&](const Content_sink& sink) {
                              if (!sink(contenu)) return false;
                              // Runs only after the sink has accepted the whole text; an empty
                              // hook is skipped.
                              if (internal::avant_remplacement) internal::avant_remplacement();
                              return true;
                            });
}

std::string message_reglages_non_enregistres(int erreur) {
  return message_echec_ecriture(kNomFichier, erreur, cp1252::from_utf8("Les réglages n'ont pas été enregistrés."));
}

}  // namespace ini
