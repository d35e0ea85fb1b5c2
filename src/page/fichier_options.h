#pragma once
// The extraction options moved between the settings object and scrivok.ini.
// A missing or short file gives the defaults (readers); a missing file is
// left missing (writers). The writers report a file they could not rewrite,
// for their callers to say so.
#include <string>
#include <vector>

#include "page/reglages_extraction.h"

// The ten configuration names in file order (empty ones for a short file);
// an empty list when scrivok.ini cannot be opened.
std::vector<std::string> lister_configurations();

// Applies the saved current options, on the first call of a run only
// (ini::etat_reglages().options_lues); every later call does nothing. The
// ink-colour tolerance is left alone once it has changed in this run.
void charger_options(Reglages_extraction& r = reglages_extraction());
// The same without the once-per-run guard ("Dernier enregistré"); it does not
// touch options_lues.
void recharger_options(Reglages_extraction& r = reglages_extraction());
// Applies configuration n (below 1: configuration 1), the ink-colour
// tolerance included; defaults for whatever cannot be read.
void charger_configuration(int n, Reglages_extraction& r = reglages_extraction());

// Stores the current values as the current block. True when stored, and
// when there is no scrivok.ini (nothing is written then); false when the file
// is there but could not be read or rewritten: it stays as it was, and errno
// holds why (ini::message_reglages_non_enregistres).
bool enregistrer_options(const Reglages_extraction& r = reglages_extraction());
// Stores the current values as configuration n under `nom`; n outside 1..10
// rewrites the file with every configuration unchanged. The result as above.
bool enregistrer_configuration(int n, const std::string& nom, const Reglages_extraction& r = reglages_extraction());
