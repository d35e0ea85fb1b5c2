/*
 * Holds the one language switch, created on first use, and builds each path from it at the call,
 * so a path kept across a change still names the former language's file.
 */
#include "common/langue.h"

#include "common/program.h"

Langue_correction& langue_correction() {
  static Langue_correction langue;
  return langue;
}

std::string chemin_dico() { return chemin_programme(langue_correction().nom_dico()); }
std::string chemin_dico_tmp() { return chemin_programme(langue_correction().nom_dico_tmp()); }
std::string chemin_remplacements() { return chemin_programme(langue_correction().nom_remplacements()); }
std::string chemin_remplacements_tmp() { return chemin_programme(langue_correction().nom_remplacements_tmp()); }
