#pragma once
// The settings file on disk: scrivok.ini in the program folder, always
// rewritten through scrivok.tmp, which is renamed over it once complete (the
// old file is never deleted first, so it stays whole until the new one is in
// place).
#include <cstdint>
#include <optional>
#include <string>

#include "settings/fichier_reglages.h"

namespace ini {

constexpr const char* kNomFichier = "scrivok.ini";
constexpr const char* kNomTemporaire = "scrivok.tmp";

// State of the settings kept for the run.
struct Etat_reglages {
  // 0 at start-up, -1 once the saved current options have been applied.
  int16_t options_lues = 0;
};
Etat_reglages& etat_reglages();

// The lines of scrivok.ini, or nothing when it cannot be opened. Every open
// numbered file is closed first, as every settings operation does.
std::optional<Lignes> lire_fichier();
// Replaces scrivok.ini with `contenu` through scrivok.tmp; false (and the old
// file as it was, no scrivok.tmp left, errno holding why) when the rewrite
// cannot be done.
bool reecrire_fichier(const std::string& contenu);

// What the user is told when scrivok.ini could not be rewritten (errno
// `erreur`): the quit and the named configurations say it alike.
// Windows-1252.
std::string message_reglages_non_enregistres(int erreur);

}  // namespace ini
