#pragma once
// The dictionary commands' questions and messages as message boxes.
#include "correction/dictionary/poste_dico.h"

class Poste_dico_fenetres : public Poste_dico {
 public:
  bool demander(const std::string& texte, const std::string& titre, Icone icone) override;
  void informer(const std::string& texte, const std::string& titre, Icone icone) override;
  void sablier(bool actif) override;
};
