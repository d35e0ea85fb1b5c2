/*
 * Builds the contents of the three files of a word base in memory, then either writes them to a
 * folder or makes a base directly from the lines and records. Both ways share one builder, so a
 * test gets the same entries from either.
 */
#include "base_fixture.h"

#include "support/fixtures.h"
#include "writing_aid/base_mots.h"

namespace fixtures {

namespace {

struct Fichiers {
  std::string mots, fiches, blocs;
};

Fichiers fichiers(const std::vector<Mot>& mots) {
  Fichiers f;
  for (const Mot& m : mots) {
    f.mots += m.mot + "\r\n";
    // Records are found by position, so a word without one is meant for the end of the list;
    // further up, the later records would each serve the word before.
    if (!m.avec_fiche) continue;
    Fiche_mot fiche;
    fiche.type_mot = m.type_mot;
    fiche.drapeaux_mot = m.drapeaux_mot;
    if (!m.titre.empty() || !m.texte.empty()) {
      const std::string bloc = bloc_definition(m.titre, m.texte);
      // Addresses count from 1, so the first block is at 1 and 0 is left to mean no block.
      fiche.adresse_definition = static_cast<uint32_t>(f.blocs.size() + 1);
      fiche.longueur_definition = static_cast<uint16_t>(bloc.size());
      f.blocs += bloc;
    }
    if (!m.synonymes.empty()) {
      fiche.adresse_synonymes = static_cast<uint32_t>(f.blocs.size() + 1);
      fiche.longueur_synonymes = static_cast<uint16_t>(m.synonymes.size());
      f.blocs += m.synonymes;
    }
    f.fiches += encoder_fiche(fiche);
  }
  return f;
}

}  // namespace

void ecrire_base(const std::string& dossier, const std::vector<Mot>& mots) {
  const Fichiers f = fichiers(mots);
  write_file(dossier + kFichierMots, f.mots);
  write_file(dossier + kFichierFiches, f.fiches);
  write_file(dossier + kFichierBlocs, f.blocs);
}

Base_mots base_de(const std::vector<Mot>& mots) {
  Fichiers f = fichiers(mots);
  // The blocks are dropped here: a base in memory has its addresses but no store to read them
  // from.
  return Base_mots::depuis_contenus(f.mots, std::move(f.fiches));
}

std::vector<Mot> lignes(const std::vector<std::string>& mots) {
  std::vector<Mot> out;
  for (const auto& m : mots) out.push_back({m});
  return out;
}

}  // namespace fixtures
