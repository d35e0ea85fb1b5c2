#pragma once
// The places in the French correction chain of the steps this library holds.
// The chain runs, in step order: the rule file (1), the built-in tables 2 to
// 12, and the case harmonisation last. Steps 1 and 10 to 12 live elsewhere;
// whoever drives the chain merges these in by their numbers.
#include <span>
#include <string>
#include <string_view>

struct EtapeChaineFr {
  int numero;             // place in the chain; steps run in increasing order
  std::string_view nom;   // the step's name, as in the code
  void (*executer)(std::string& texte);
};

// The chain's closing step comes after the last table.
constexpr int kEtapeHarmoniserCasse = 13;

// regles_fr_2 to regles_fr_9 (numbers 2 to 9), then harmoniser_casse
// (kEtapeHarmoniserCasse), in chain order.
std::span<const EtapeChaineFr> etapes_regles_fr();
