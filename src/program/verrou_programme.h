#pragma once
// One program at a time on a program folder: two would write the same
// memories, settings and scratch files over each other. The program holds
// the folder, and its lock file where one can be, from its start, before it
// writes anything there, to its end; the system lets go of them whenever the
// program ends, so that a program killed on the folder never keeps the next
// one out.
#include <string>

namespace shell {

// The lock file, in the program folder.
constexpr const char* kFichierVerrou = "scrivok.lck";

// What a second start on the folder `dossier` (the system's name) in use says,
// and its title (Windows-1252), which the start on a folder that cannot be
// held shares.
std::string message_dossier_occupe(const std::string& dossier);
std::string titre_dossier_occupe();
// What a start on the folder `dossier` says when the folder cannot be held
// (Windows-1252).
std::string message_dossier_sans_verrou(const std::string& dossier);

// Takes the program folder for this program. When another program holds it,
// or when the folder cannot be held at all, says so and returns false: the
// caller ends without touching the folder. Otherwise clears what a program
// killed on the folder left behind (the scratch files the quit deletes) and
// returns true.
//
// The folder is held whatever its rights allow this user to write there, a
// read-only folder too: its files may be writable where it takes no new
// file. Only a folder this user may not read, with no lock file in it that
// can be opened, cannot be held; its entries cannot be listed either, so
// whether any of its files could be written cannot be told: it is not used.
bool ouvrir_dossier_programme();
// Lets go of the folder (the quit; the system does it at any end).
void fermer_dossier_programme();

}  // namespace shell
