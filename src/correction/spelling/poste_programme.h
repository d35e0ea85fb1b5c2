#pragma once
// The host that the main window gives the spelling pass: the status caption
// and progress bar through the program's progress sink, the yield and the
// extraction run flag of the program, the message through the dictionary
// commands' dialogue (message boxes in the program), and the text through a
// function of the main window's (its result box).
//
// The stop test reads the run flag: the pass stops at once when the flag
// reads idle ("&Extraire"), so text assembly calls it while the extraction
// runs, as it does.
//
//   Poste_dico_fenetres dialogue;
//   Poste_programme poste([&](const std::string& t) { /* show t in Texte1 */ }, dialogue);
//   texte = passe_orthographe(niveau_orthographe, texte, poste);
#include <functional>
#include <string>

#include "correction/dictionary/poste_dico.h"
#include "correction/spelling/orthographe.h"

class Poste_programme : public Poste_orthographe {
 public:
  // Neither is owned; `dialogue` must outlive the host.
  Poste_programme(std::function<void(const std::string&)> montrer, Poste_dico& dialogue)
      : montrer_(std::move(montrer)), dialogue_(dialogue) {}

  void etape(const std::string& texte) override;
  void pourcentage(int valeur) override;
  void montrer_texte(const std::string& texte) override;
  void ceder() override;
  bool arret_demande() override;
  void informer(const std::string& texte, const std::string& titre) override;

 private:
  std::function<void(const std::string&)> montrer_;
  Poste_dico& dialogue_;
};
