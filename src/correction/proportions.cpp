#include "correction/proportions.h"

#include <algorithm>
#include <cstdint>

#include "correction/boites_caracteres.h"

namespace {

constexpr int16_t kL = 108;
constexpr int16_t kI = 105;
constexpr int16_t kT = 116;
constexpr int16_t kIMajuscule = 73;
constexpr int16_t kR = 114;
constexpr int16_t kExclamation = 33;
constexpr int16_t kBarre = 124;
constexpr int16_t kC = 99;
constexpr int16_t kCMajuscule = 67;
// A stroke stouter than this share of the run's typical proportion is no
// thin stroke (the c test uses the typical proportion itself).
constexpr double kFacteurProportion = 0.9;
// The height window: a box is as tall as a typical letter when the mean lies
// within [0.9 h, 1.1 h].
constexpr double kHauteurMini = 0.9;
constexpr double kHauteurMaxi = 1.1;

using boites::hauteur;
using boites::largeur;
using boites::seule;

// Each product is rounded to a 32-bit float before it is compared.
float produit(double facteur, double valeur) { return static_cast<float>(facteur * valeur); }

// h within the window of a typical height `moyenne`.
bool meme_hauteur(int32_t h, float moyenne) {
  return produit(kHauteurMaxi, h) >= moyenne && produit(kHauteurMini, h) <= moyenne;
}

bool trait_fin(int16_t code) {
  return code == kI || code == kExclamation || code == kBarre || code == kL || code == kIMajuscule;
}

void reetiqueter(Caractere& c, const Mesures_serie& m) {
  const int32_t h = hauteur(c), w = largeur(c);
  if (w == 0 || h == 0) return;
  const float p = static_cast<float>(h) / static_cast<float>(w);
  int16_t& code = c.car_codes[0];
  if (trait_fin(code)) {
    if (m.h_l != 0 && m.p_l != 0 && p < produit(kFacteurProportion, m.p_l) && meme_hauteur(h, m.h_l)) code = kT;
    // Also after a t: a box that passes both tests ends as r.
    if (m.h_i != 0 && m.p_i != 0 && p < produit(kFacteurProportion, m.p_i) && meme_hauteur(h, m.h_i)) code = kR;
  }
  if ((code == kC || code == kCMajuscule) && m.p_l > 0 && p < m.p_l && meme_hauteur(h, m.h_l)) code = kT;
}

}  // namespace

std::vector<int> debuts_series(const table_car_t& table, int n) {
  std::vector<int> debuts;
  if (n <= 0) return debuts;
  debuts.push_back(0);
  for (int d = 0; d + 1 < n; ++d)
    if (table[d + 1].car_x1 < table[d].car_x1) debuts.push_back(d + 1);
  return debuts;
}

Mesures_serie mesurer_serie(const table_car_t& table, int debut, int fin) {
  Mesures_serie m;
  int64_t somme_l_fins = 0, somme_h_l = 0, somme_h_i = 0;
  for (int r = debut; r < fin; ++r) {
    const Caractere& c = table[r];
    if (!seule(c)) continue;
    const int16_t code = c.car_codes[0];
    if (code == kL || code == kI || code == kT || code == kIMajuscule) {
      somme_l_fins += largeur(c);
      ++m.n_fins;
    }
    if (code == kL) {
      somme_h_l += hauteur(c);
      ++m.n_l;
    }
    if (code == kI || code == kIMajuscule) {
      somme_h_i += hauteur(c);
      ++m.n_i;
    }
  }
  if (m.n_fins == 0) return m;
  m.l_fins = static_cast<float>(somme_l_fins) / static_cast<float>(m.n_fins);
  if (m.n_l != 0) m.h_l = static_cast<float>(somme_h_l) / static_cast<float>(m.n_l);
  if (m.n_i != 0) m.h_i = static_cast<float>(somme_h_i) / static_cast<float>(m.n_i);
  if (m.l_fins != 0) {
    m.p_l = m.h_l / m.l_fins;
    m.p_i = m.h_i / m.l_fins;
  }
  return m;
}

void equivoques_par_ligne(table_car_t& table, int n) {
  n = std::clamp(n, 0, static_cast<int>(table.size()));
  const std::vector<int> debuts = debuts_series(table, n);
  for (size_t s = 0; s < debuts.size(); ++s) {
    const int debut = debuts[s];
    const int fin = s + 1 < debuts.size() ? debuts[s + 1] : n;
    const Mesures_serie m = mesurer_serie(table, debut, fin);
    if (m.n_fins == 0 || m.l_fins == 0) continue;
    for (int r = debut; r < fin; ++r) reetiqueter(table[r], m);
  }
}
