/*
 * Edits a private copy of the options, so the shared settings stay as they are until the copy is
 * written back. copier_depuis() fills the copy and copier_vers() returns it, apart from the one
 * value that cocher_sans_espaces() passes on at once. Arrows, clicks and the bulk copy all store
 * through definir(), which checks the value and then lets changement() apply the tolerance rule
 * and call the listeners.
 */
#include "page/reglages_reconnaissance.h"

#include <algorithm>

namespace {

// Highest value the raising arrows of the tolerances reach.
constexpr int kBorneTolerance = 100;
// The lowering arrows of the tolerances stop here.
constexpr int kBorneBasse = 1;

bool copie(int n) {
  const auto& c = Reglages_reconnaissance::kCopies;
  return std::find(c.begin(), c.end(), n) != c.end();
}

// Spins 2 and 3 are the tolerances; any other number falls to the spelling gauge, for the arrows
// and for libelle() alike.
int jauge_de(int spin) {
  switch (spin) {
    case 2: return valeur::kToleranceOcr;
    case 3: return valeur::kToleranceMaxi;
    default: return valeur::kOrthographe;
  }
}

}  // namespace

void Reglages_reconnaissance::copier_depuis(const Reglages_extraction& r) {
  for (int n : kCopies) definir(n, r.valeur(n));
}

void Reglages_reconnaissance::copier_vers(Reglages_extraction& r) const {
  for (int n : kCopies)
    if (n != valeur::kSansEspaces) r.definir(n, v_.valeur(n));
}

bool Reglages_reconnaissance::definir(int n, int v) {
  if (!copie(n)) return false;
  const Plage p = plage_de(n);
  if (v < p.mini || v > p.maxi) return false;
  // Setting one option first clears all three, so at most one stays set; clearing one leaves the
  // others alone and can leave none set.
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

void Reglages_reconnaissance::cocher_sans_espaces(int v, Reglages_extraction& r) {
  if (definir(valeur::kSansEspaces, v)) r.definir(valeur::kSansEspaces, v);
}

void Reglages_reconnaissance::changement(int n) {
  // Keeps tolerance_ocr at or above tolerance_maxi by moving the partner of the value just
  // changed. With 60 and 50, setting the first to 40 pulls the second to 40; the nested call finds
  // them equal and stops, so listeners hear 12 before 11.
  if (n == valeur::kToleranceOcr && v_.tolerance_ocr < v_.tolerance_maxi) {
    v_.tolerance_maxi = v_.tolerance_ocr;
    changement(valeur::kToleranceMaxi);
  } else if (n == valeur::kToleranceMaxi && v_.tolerance_ocr < v_.tolerance_maxi) {
    v_.tolerance_ocr = v_.tolerance_maxi;
    changement(valeur::kToleranceOcr);
  }
  for (const auto& l : listeners_) l(n);
}

void Reglages_reconnaissance::baisser(int spin) {
  const int n = jauge_de(spin);
  if (n == valeur::kOrthographe) {
    const auto& e = kEchelleOrthographe;
    // A level that is not on the ladder makes the arrow do nothing, as does the end of the ladder:
    // 15 goes down to 10, 0 stays.
    const auto it = std::find(e.begin(), e.end(), v_.niveau_orthographe);
    if (it != e.end() && it != e.begin()) definir(n, *(it - 1));
    return;
  }
  if (v_.valeur(n) > kBorneBasse) definir(n, v_.valeur(n) - 1);
}

void Reglages_reconnaissance::monter(int spin) {
  const int n = jauge_de(spin);
  if (n == valeur::kOrthographe) {
    const auto& e = kEchelleOrthographe;
    const auto it = std::find(e.begin(), e.end(), v_.niveau_orthographe);
    if (it != e.end() && it + 1 != e.end()) definir(n, *(it + 1));
    return;
  }
  if (v_.valeur(n) < kBorneTolerance) definir(n, v_.valeur(n) + 1);
}

std::string Reglages_reconnaissance::libelle(int k) const { return std::to_string(v_.valeur(jauge_de(k))) + "%"; }
