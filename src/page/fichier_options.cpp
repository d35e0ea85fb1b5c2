#include "page/fichier_options.h"

#include <cerrno>

#include "settings/reglages.h"

namespace {

void appliquer_options_enregistrees(Reglages_extraction& r) {
  const auto lignes = ini::lire_fichier().value_or(ini::Lignes{});
  // A tolerance changed on the panel before this call stays on the panel.
  r.appliquer(ini::lire_options(lignes), r.tolerance_modifiee() != -1);
}

}  // namespace

std::vector<std::string> lister_configurations() {
  const auto lignes = ini::lire_fichier();
  if (!lignes) return {};
  return ini::noms_configurations(*lignes);
}

void charger_options(Reglages_extraction& r) {
  auto& etat = ini::etat_reglages();
  if (etat.options_lues != 0) return;
  etat.options_lues = -1;
  appliquer_options_enregistrees(r);
}

void recharger_options(Reglages_extraction& r) { appliquer_options_enregistrees(r); }

void charger_configuration(int n, Reglages_extraction& r) {
  const auto lignes = ini::lire_fichier().value_or(ini::Lignes{});
  r.appliquer(ini::lire_configuration(lignes, n), true);
}

bool enregistrer_options(const Reglages_extraction& r) {
  const auto lignes = ini::lire_fichier();
  if (!lignes) return errno == ENOENT;
  return ini::reecrire_fichier(ini::remplacer_options(*lignes, r.options()));
}

bool enregistrer_configuration(int n, const std::string& nom, const Reglages_extraction& r) {
  const auto lignes = ini::lire_fichier();
  // No file to keep the configurations: nothing to write into. One that is
  // there but cannot be read could not take the new one either.
  if (!lignes) return errno == ENOENT;
  return ini::reecrire_fichier(ini::remplacer_configuration(*lignes, n, nom, r.options()));
}
