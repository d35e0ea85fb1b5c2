#pragma once
// The extraction options moved between the settings object and scrivok.ini.
// None of these reports a failure: a missing or short file gives the
// defaults (readers) or leaves the file as it was (writers).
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

// Stores the current values as the current block. Nothing is written when
// scrivok.ini cannot be opened.
void enregistrer_options(const Reglages_extraction& r = reglages_extraction());
// Stores the current values as configuration n under `nom`; n outside 1..10
// rewrites the file with every configuration unchanged.
void enregistrer_configuration(int n, const std::string& nom, const Reglages_extraction& r = reglages_extraction());
