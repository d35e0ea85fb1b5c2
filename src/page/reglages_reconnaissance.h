#pragma once
// The twelve settings of the recognition-options window, held as copies of
// the options window's values: taken when the window loads, "Sans espaces"
// written back at once, the others written back on "&OK".
#include <array>
#include <functional>
#include <string>

#include "page/reglages_extraction.h"

class Reglages_reconnaissance {
 public:
  // The values copied, in the order they are copied in and out (value numbers
  // of Options_extraction). "Sans espaces" is not copied out: it goes back as
  // soon as it is clicked.
  // clang-format off
  static constexpr std::array<int, 12> kCopies = {
      valeur::kToleranceOcr,        valeur::kToleranceMaxi,    valeur::kFormeCommencer,
      valeur::kFormeTerminer,       valeur::kFormeApres,       valeur::kRechercheMinimale,
      valeur::kFormesAdaptees,      valeur::kOrthographe,      valeur::kSansEspaces,
      valeur::kRechercherExistants, valeur::kAfficherDeroulement, valeur::kToleranceForme0};
  // clang-format on

  Reglages_reconnaissance() = default;

  void copier_depuis(const Reglages_extraction& r);
  void copier_vers(Reglages_extraction& r) const;

  // Value n, one of kCopies.
  int valeur(int n) const { return v_.valeur(n); }
  // As the window's control takes it: the tolerance pair rule, option group,
  // labels. False (nothing changes) for a value out of range or not held here.
  bool definir(int n, int v);
  // "Sans espaces" clicked: held here and written into the options window at once.
  void cocher_sans_espaces(int v, Reglages_extraction& r);

  // Spin2, Spin3: one step within 1..100; Spin8: one step of the spelling ladder.
  void baisser(int spin);
  void monter(int spin);

  // Label2, Label3, Label8.
  std::string libelle(int k) const;

  // Called with the value number after each change is handled.
  void on_change(std::function<void(int)> listener) { listeners_.push_back(std::move(listener)); }

 private:
  void changement(int n);
  Options_extraction v_;
  std::vector<std::function<void(int)>> listeners_;
};
