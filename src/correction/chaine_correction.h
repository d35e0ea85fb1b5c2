#pragma once
// The correction chain that ends every text assembly: the working text goes
// through the language rule chain twice, the standard replacements and the
// folding of accented capitals, is shown in the result text, and then the
// one spelling pass of the chosen level and the case restoration work on the
// result text itself.
//
// The steps are taken as a table so that the driver only fixes their order
// and which text each one works on; etapes_correction_programme gives the
// program's own steps.
#include <array>
#include <functional>
#include <span>
#include <string>

#include "correction/rules_fr/chaine_fr.h"

class Poste_dico;

// The main window's result text (OCR.Texte1): the model string, Windows-1252
// with CR LF, and the window that mirrors it. Every assignment of the result
// text goes through definir(), so the window shows each stage's text.
struct Texte_resultat {
  std::string texte;
  // Called with the new text after each definir(); may be empty (no window).
  std::function<void(const std::string&)> montrer;
  // Called with true while a long step rewrites the text word by word and
  // with false when it returns, so that the user's typing cannot meet its
  // rewriting; may be empty.
  std::function<void(bool lecture_seule)> proteger;

  void definir(std::string nouveau) {
    texte = std::move(nouveau);
    if (montrer) montrer(texte);
  }
};

// One call per step of the chain. Every member must be set.
struct Etapes_correction {
  // The rule file of the language (corect_f.qvx, corect_e.qvx) over the
  // working text; francais as read at the start of the round.
  std::function<void(std::string& texte, int francais)> fichier_regles;
  // The built-in steps of a round for the language switch (etapes_regles).
  std::function<std::span<const Etape_chaine>(int francais)> regles;
  // The standard replacement list of the language (rempls_f.zub, rempls_E.zub).
  std::function<void(std::string& texte, int francais)> remplacements;
  // The dictionary spelling pass of one level (one of kNiveauxAvecPasse)
  // over the result text. It yields and tests the stop request itself.
  std::function<void(int niveau, Texte_resultat& resultat)> orthographe;
  // The case restoration of the result text; runs after every assembly.
  std::function<void(Texte_resultat& resultat)> mise_en_forme;
};

// The program's steps: the rule-file interpreter, etapes_regles, the
// standard replacements, the spelling passes and the case restoration. The
// spelling pass's message goes to `dialogue`, which the caller owns and which
// must outlive the steps.
Etapes_correction etapes_correction_programme(Poste_dico& dialogue);

// The spelling levels that have a pass, in the order the driver compares the
// options' level with them; any other level (0 among them) runs no pass.
inline constexpr std::array<int, 11> kNiveauxAvecPasse = {100, 75, 50, 35, 30, 25, 20, 15, 10, 5, 2};

// Drives texte_travail through the chain into resultat:
//   resultat := texte_travail (the raw text shows while the rules run);
//   two rounds, each reading langue_correction().francais at its start: the
//   rule file, then every built-in step of that language's chain;
//   the standard replacements once; the accented capitals folded;
//   resultat := texte_travail, texte_travail emptied;
//   the spelling pass of niveau_orthographe, if that level has one;
//   the case restoration, always; status "Terminé" and progress 100.
// The driver itself neither yields nor tests the stop request: a stopped
// spelling pass or case restoration returns early and the chain still ends
// with "Terminé" and 100.
void chaine_correction(std::string& texte_travail, Texte_resultat& resultat, int niveau_orthographe,
                       const Etapes_correction& etapes);
