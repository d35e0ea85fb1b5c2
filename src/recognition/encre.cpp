/*
 * Reads, steps and packs the ink colour, which lives as text in the settings object; nothing is
 * cached here. Each call goes through valeur_encre, which parses the box again, so typed fractions
 * survive until a colour is written back. The step functions edit one box or the gauge, while the
 * colour choice packs all three boxes into one integer and hands back another.
 */
#include "recognition/encre.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "settings/fichier_reglages.h"

namespace {

// Bounds of a colour channel and of the tolerance gauge.
constexpr double kCanalMaxi = 255;
constexpr int kToleranceMaxi = 100;

bool boite(int k) { return k >= 0 && k <= 2; }
constexpr int kJauge = 3;

}  // namespace

double valeur_encre(const Reglages_extraction& r, int k) { return boite(k) ? ini::lire_nombre(r.texte_encre(k)) : 0.0; }

Encre_couleur encre_courante(const Reglages_extraction& r) {
  return {valeur_encre(r, 0), valeur_encre(r, 1), valeur_encre(r, 2), r.valeur(valeur::kToleranceCouleur)};
}

int32_t couleur_echantillon(const Reglages_extraction& r) {
  int32_t c = 0;
  const int32_t poids[3] = {1, 256, 65536};
  for (int k = 0; k < 3; ++k) {
    // Clamping comes before weighting, so a box cannot spill into the next channel: 300, 128, 0
    // gives 255 + 128 * 256 = 33023.
    const double v = std::clamp(std::nearbyint(valeur_encre(r, k)), 0.0, kCanalMaxi);
    c += static_cast<int32_t>(v) * poids[k];
  }
  return c;
}

std::string libelle_tolerance(int tolerance) { return std::to_string(tolerance) + "%"; }

std::string texte_nombre(double v) {
  // The 1e15 bound keeps the cast within long long; 12.5 takes the other branch and stays "12.5".
  if (v == std::trunc(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%.15g", v);
  return tampon;
}

void encre_fleche_bas(Reglages_extraction& r, int k) {
  if (k == kJauge) {
    const int v = r.valeur(valeur::kToleranceCouleur);
    if (v > 0) r.definir(valeur::kToleranceCouleur, v - 1);
    return;
  }
  if (!boite(k)) return;
  const double v = valeur_encre(r, k);
  if (v > 0) r.definir_texte_encre(k, texte_nombre(v - 1));
}

void encre_fleche_haut(Reglages_extraction& r, int k) {
  if (k == kJauge) {
    const int v = r.valeur(valeur::kToleranceCouleur);
    if (v < kToleranceMaxi) r.definir(valeur::kToleranceCouleur, v + 1);
    return;
  }
  if (!boite(k)) return;
  const double v = valeur_encre(r, k);
  if (v < kCanalMaxi) r.definir_texte_encre(k, texte_nombre(v + 1));
}

void appliquer_couleur_encre(Reglages_extraction& r, int32_t c) { r.definir_couleur_encre(c); }

void choisir_couleur_encre(Reglages_extraction& r, const std::function<int32_t(int32_t depart)>& choisir) {
  // The dialog starts from rounded values, so even a cancel writes whole numbers over typed
  // fractions.
  appliquer_couleur_encre(r, choisir(couleur_echantillon(r)));
}
