#pragma once
// The shell's program-wide settings and flags, kept for the run.
#include <cstdint>
#include <string>
#include <vector>

struct Etat_shell {
  // Lines 1, 2 and 4 of scrivok.ini: keep the result text from one run to the
  // next; show the tip of the day at start-up; lay the result text out in the
  // page picture's box. 0 or 1.
  int16_t sauver_texte = 0;
  int16_t afficher_info_jour = 1;
  int16_t texte_proportionnel = 0;
  // 1 once a page load has prepared the options window since start-up.
  int16_t options_pretes = 0;
  // 1 while the schematic view of the current character is on; follows the
  // check mark of menu_schéma.
  int16_t vue_schematique = 0;
  // The program's arguments after its name, Windows-1252.
  std::vector<std::string> arguments;
};

Etat_shell& etat_shell();
