#pragma once
// The French correction chain, as its driver runs it twice over the working
// text: the rule file (step 1), the built-in tables 2 to 12, and the case
// harmonisation last. This library holds every step but the rule file, which
// the driver reads and runs first.
#include <span>
#include <string>
#include <string_view>

// One built-in step of a correction chain, French or English.
struct Etape_chaine {
  int numero;            // place in its chain; steps run in increasing order
  std::string_view nom;  // the step's name, as in the code
  void (*executer)(std::string& texte);
};

// The chain's closing step comes after the last table.
constexpr int kEtapeHarmoniserCasse = 13;

// regles_fr_2 to regles_fr_12 (numbers 2 to 12), then harmoniser_casse
// (kEtapeHarmoniserCasse), in chain order.
std::span<const Etape_chaine> etapes_regles_fr();
