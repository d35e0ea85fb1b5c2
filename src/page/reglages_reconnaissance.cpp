#include "page/reglages_reconnaissance.h"

#include <algorithm>

namespace {

// Highest value the raising arrows of the tolerances reach.
constexpr int kBorneTolerance = 100;
// The lowering arrows of the tolerances stop here.
constexpr int kBorneBasse = 1;

bool copie(int n) {
  const auto& c = ReglagesReconnaissance::kCopies;
  return std::find(c.begin(), c.end(), n) != c.end();
}

int jauge_de(int spin) {
  switch (spin) {
    case 2: return valeur::kToleranceOcr;
    case 3: return valeur::kToleranceMaxi;
    default: return valeur::kOrthographe;
  }
}

}  // namespace

void ReglagesReconnaissance::copier_depuis(const ReglagesExtraction& r) {
  for (int n : kCopies) definir(n, r.valeur(n));
}

void ReglagesReconnaissance::copier_vers(ReglagesExtraction& r) const {
  for (int n : kCopies)
    if (n != valeur::kSansEspaces) r.definir(n, v_.valeur(n));
}

bool ReglagesReconnaissance::definir(int n, int v) {
  if (!copie(n)) return false;
  const Plage p = plage_de(n);
  if (v < p.mini || v > p.maxi) return false;
  if (controle_de(n) == Controle::Option) {
    if (v != 0)
      for (int m = valeur::kFormeCommencer; m <= valeur::kFormeApres; ++m) v_.valeur(m) = 0;
    v_.valeur(n) = v != 0 ? -1 : 0;
  } else {
    v_.valeur(n) = v;
  }
  changement(n);
  return true;
}

void ReglagesReconnaissance::cocher_sans_espaces(int v, ReglagesExtraction& r) {
  if (definir(valeur::kSansEspaces, v)) r.definir(valeur::kSansEspaces, v);
}

void ReglagesReconnaissance::changement(int n) {
  if (n == valeur::kToleranceOcr && v_.tolerance_ocr < v_.tolerance_maxi) {
    v_.tolerance_maxi = v_.tolerance_ocr;
    changement(valeur::kToleranceMaxi);
  } else if (n == valeur::kToleranceMaxi && v_.tolerance_ocr < v_.tolerance_maxi) {
    v_.tolerance_ocr = v_.tolerance_maxi;
    changement(valeur::kToleranceOcr);
  }
  for (const auto& l : listeners_) l(n);
}

void ReglagesReconnaissance::baisser(int spin) {
  const int n = jauge_de(spin);
  if (n == valeur::kOrthographe) {
    const auto& e = kEchelleOrthographe;
    const auto it = std::find(e.begin(), e.end(), v_.niveau_orthographe);
    if (it != e.end() && it != e.begin()) definir(n, *(it - 1));
    return;
  }
  if (v_.valeur(n) > kBorneBasse) definir(n, v_.valeur(n) - 1);
}

void ReglagesReconnaissance::monter(int spin) {
  const int n = jauge_de(spin);
  if (n == valeur::kOrthographe) {
    const auto& e = kEchelleOrthographe;
    const auto it = std::find(e.begin(), e.end(), v_.niveau_orthographe);
    if (it != e.end() && it + 1 != e.end()) definir(n, *(it + 1));
    return;
  }
  if (v_.valeur(n) < kBorneTolerance) definir(n, v_.valeur(n) + 1);
}

std::string ReglagesReconnaissance::libelle(int k) const {
  return std::to_string(v_.valeur(jauge_de(k))) + "%";
}
