#pragma once
// One program at a time on a program folder: two would write the same
// memories, settings and scratch files over each other. The program holds
// the folder's lock file from its start, before it writes anything there,
// to its end; the system lets go of it whenever the program ends, so that a
// program killed on the folder never keeps the next one out.
#include <string>

namespace shell {

// The lock file, in the program folder.
constexpr const char* kFichierVerrou = "scrivok.lck";

// What a second start on the folder `dossier` (the system's name) in use says,
// and its title (Windows-1252).
std::string message_dossier_occupe(const std::string& dossier);
std::string titre_dossier_occupe();

// Takes the program folder for this program. When another program holds it,
// says so and returns false: the caller ends without touching the folder.
// Otherwise clears what a program killed on the folder left behind (the
// scratch files the quit deletes) and returns true. A folder where no lock
// file can be made or opened is used all the same: nothing can be written
// there, by this program or another.
bool ouvrir_dossier_programme();
// Lets go of the folder (the quit; the system does it at any end).
void fermer_dossier_programme();

}  // namespace shell
