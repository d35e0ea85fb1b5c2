#pragma once
// The program's own trial: the trial binarisation, separation and
// recognition of the sample zone, the trial text assembly of the best trial
// and the trial spelling passes of the closing probe. One object serves one
// search: the trials learn nothing, so the exact-character file is read at
// the first trial and that reading serves every later one.
#include <memory>
#include <optional>

#include "autoconfig/etat_auto.h"
#include "autoconfig/recherche_auto.h"
#include "autoconfig/sortie_auto.h"
#include "page/reglages_extraction.h"

class Dico_orthographe;

class EssaiProgramme : public EtapesAuto {
 public:
  EssaiProgramme(ReglagesExtraction& reglages, EtatAuto& etat) : reglages_(reglages), etat_(etat) {}
  ResultatEssai essai(PosteAuto& poste) override;
  std::string mise_en_texte(const ResultatEssai& essai) override;
  // The dictionary of the language in force, read once a search.
  std::optional<std::string> orthographe(int niveau, const std::string& texte, PosteAuto& poste) override;

 private:
  ReglagesExtraction& reglages_;
  EtatAuto& etat_;
  std::shared_ptr<const Dico_orthographe> dico_;
  std::optional<Memoire_essai> memoire_;
};
