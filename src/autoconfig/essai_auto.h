#pragma once
// The program's own trial: the trial binarisation, separation and
// recognition of the sample zone (also its first reading, with the settings
// the search starts from), the trial text assembly of the best trial and the
// trial spelling passes of the closing probe. One object serves one
// search: the trials learn nothing, so the exact-character file is read at
// the first trial and that reading serves every later one.
#include <memory>
#include <optional>

#include "autoconfig/etat_auto.h"
#include "autoconfig/recherche_auto.h"
#include "autoconfig/sortie_auto.h"
#include "page/reglages_extraction.h"

class Dico_orthographe;

class Essai_programme : public Etapes_auto {
 public:
  Essai_programme(Reglages_extraction& reglages, Etat_auto& etat) : reglages_(reglages), etat_(etat) {}
  Resultat_essai essai(Poste_auto& poste) override;
  Resultat_essai lecture_depart(Poste_auto& poste) override { return essai(poste); }
  std::string mise_en_texte(const Resultat_essai& essai) override;
  // The dictionary of the language in force, read once a search.
  std::optional<std::string> orthographe(int niveau, const std::string& texte, Poste_auto& poste) override;

 private:
  Reglages_extraction& reglages_;
  Etat_auto& etat_;
  std::shared_ptr<const Dico_orthographe> dico_;
  std::optional<Memoire_essai> memoire_;
};
