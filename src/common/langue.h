#pragma once
// The language switch of the correction data: line 1 of multific.zub. The
// correction chain, the dictionaries, the replacement lists, spelling and the
// translator button all read this one value, at the moment they need it.
#include <cstdint>
#include <string>

struct Langue_correction {
  // Nonzero: French data (dico.zub, dico.tmp, rempls_f.zub); zero: English
  // (dico_ang.zub, dico_ang.tmp, rempls_E.zub). -1 also asks the translator
  // button to copy the result into the French box. 16-bit in multific.zub;
  // the set chooser writes -1 (French) or 0 (English), a new file holds 1.
  int16_t francais = 1;

  bool en_francais() const { return francais != 0; }
  // File names in the program folder, without the folder.
  const char* nom_dico() const { return en_francais() ? "dico.zub" : "dico_ang.zub"; }
  const char* nom_dico_tmp() const { return en_francais() ? "dico.tmp" : "dico_ang.tmp"; }
  const char* nom_remplacements() const { return en_francais() ? "rempls_f.zub" : "rempls_E.zub"; }
  const char* nom_remplacements_tmp() const { return en_francais() ? "rempls_f.tmp" : "rempls_E.tmp"; }
};

// The program's one switch: read from multific.zub at start-up and changed by
// the set chooser; 1 until then.
Langue_correction& langue_correction();

// Full paths, in the program folder, for the switch as it stands now.
std::string chemin_dico();
std::string chemin_dico_tmp();
std::string chemin_remplacements();
std::string chemin_remplacements_tmp();
