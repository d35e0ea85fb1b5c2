#pragma once
// Small word bases for the tests: lines, records and blocks written
// directly, so that a test states exactly what the files hold.
#include <cstdint>
#include <string>
#include <vector>

#include "writing_aid/instantane_base.h"

namespace fixtures {

struct Mot {
  std::string mot;
  uint8_t type_mot = 0;
  uint8_t drapeaux_mot = 0;
  std::string titre;
  std::string texte;
  std::string synonymes;   // CR LF between them
  bool avec_fiche = true;  // false: the line has no record (ortho2.zub ends before it)
};

// ortho1.zub, ortho2.zub and ortho3.zub of `dossier` (with its "/") made anew:
// each word's definition block (when it has a title or a text) and synonyms
// block after the previous ones.
void ecrire_base(const std::string& dossier, const std::vector<Mot>& mots);
// The same base in memory.
Base_mots base_de(const std::vector<Mot>& mots);
// Words with no record data: only the lines.
std::vector<Mot> lignes(const std::vector<std::string>& mots);

}  // namespace fixtures
