#pragma once
// How the program starts: the splash, then the main window behind it.
#include <string>
#include <vector>

namespace shell {

// Records the arguments (after the program's name, Windows-1252), shows the
// splash and runs its activation, which loads the main window. Returns once
// the main window's start-up has finished; the splash's timer shows it.
void demarrer_programme(const std::vector<std::string>& arguments);

}  // namespace shell
