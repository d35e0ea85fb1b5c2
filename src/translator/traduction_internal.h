#pragma once
// The word loop and its lookups, apart so that a literal implementation of
// the lookups (the tests' reference) runs through the same loop.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "translator/contexte_trad.h"

enum class Sens_trad { vers_anglais, vers_francais };

// What a lookup found at position p: the length of the matched text and its
// translation (the entry's target side, or the matched text for a word
// spelled alike).
struct Correspondance {
  size_t longueur = 0;
  std::string traduction;
};

// The text being translated, with its capital form made once.
struct Texte_source {
  std::string_view texte;
  std::string_view maj;
};

// The lookups of one word step.
class Recherche_trad {
 public:
  virtual ~Recherche_trad() = default;
  // chercher_entree_trad over one chain and its index.
  virtual std::optional<Correspondance> entree(const Chaine_trad& chaine, const Texte_source& t, size_t p,
                                               Sens_trad sens, bool coche3) = 0;
  // chercher_mot_identique; `n` is the word length at p.
  virtual std::optional<Correspondance> identique(const Texte_source& t, size_t p, size_t n, bool coche3) = 0;
};

// Whether a match of the text from p ending before `fin` stands, as
// chercher_entree_trad tests it (steps 2 and 3 and the direction's rule).
bool fin_entree_acceptee(std::string_view texte, size_t fin, Sens_trad sens, bool coche3);
// The same test of chercher_mot_identique (step 3 only) and of the
// acceptance step.
bool fin_libre(std::string_view texte, size_t fin, bool coche3);

// The word loop over `texte`, appending into `sortie`; the lookups go through
// `recherche`. False when the run was stopped.
bool boucle_mots(Contexte_trad& c, const std::string& texte, Sens_trad sens, Boite_trad& sortie,
                 Recherche_trad& recherche);

// The lookups over the list set's maps and a set of the lines of english2.zub
// read once per run.
std::unique_ptr<Recherche_trad> recherche_rapide(const std::string& chemin_identiques);

// The runs with the lookups given (the drivers use recherche_rapide).
void traduire_en_anglais(Contexte_trad& c, std::string source, Recherche_trad& recherche);
void traduire_en_francais(Contexte_trad& c, std::string source, Recherche_trad& recherche);
