// The nearest search. The distance of two images is the popcount of their xor,
// taken 64 bits at a time in chunks, with the abandonment test between chunks.
// That a record's partial count only grows is what makes this give the same
// best record as a test after every differing byte in any order of bytes: the
// record survives exactly when its full distance is within the limit.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "common/program.h"
#include "memory/memoire_internal.h"
#include "memory/memoire_precise.h"

namespace {
// Distance above any pair of images (3200 cells).
constexpr int kDistanceMaxi = Image_car::kTaille * 8;

#if defined(__x86_64__) && defined(__GNUC__)
// The hardware popcount where the processor has it, chosen once at load time.
#define SCRIVOK_CLONES_POPCOUNT __attribute__((target_clones("popcnt", "default")))
#else
#define SCRIVOK_CLONES_POPCOUNT
#endif

bool arret_demande() { return drapeau_extraction().caption() == Drapeau_extraction::kRepos; }
}  // namespace

SCRIVOK_CLONES_POPCOUNT
Trouve premier_dans_limite(const uint8_t* image, const Enregistrements_precis& r, int64_t k0, int64_t k1, int limite) {
  for (int64_t k = k0; k <= k1; ++k) {
    if (r.libre(k)) continue;
    const int d = distance_enregistrement(image, r, k, limite);
    if (d <= limite) return {k, d};
  }
  return {};
}

int limite_distance(float car_score, float tol_maxi) {
  // d < car_score, for a whole d, is d <= ceil(car_score) - 1.
  int sous_score = kDistanceMaxi;
  if (!std::isnan(car_score) && car_score <= static_cast<float>(kDistanceMaxi))
    sous_score = static_cast<int>(std::max(std::ceil(car_score) - 1.0f, -1.0f));
  int sous_maxi = kDistanceMaxi;
  if (!std::isnan(tol_maxi) && tol_maxi < static_cast<float>(kDistanceMaxi))
    sous_maxi = static_cast<int>(std::max(std::floor(tol_maxi), -1.0f));
  return std::max(0, std::min(sous_score, sous_maxi));
}

bool recherche_proche_suite(const Enregistrements_precis& r, int64_t k0, int64_t k1, const Image_car& image,
                            Caractere& car, float tol_ocr, float tol_maxi) {
  int64_t k = k0;
  while (k <= k1) {
    const Trouve t = premier_dans_limite(image.octets.data(), r, k, k1, limite_distance(car.car_score, tol_maxi));
    if (t.k == 0) break;
    poser_codes(car, r.code(t.k));
    car.car_score = static_cast<float>(t.d);
    if (car.car_score <= tol_ocr) return true;
    k = t.k + 1;
  }
  return false;
}

void recherche_proche(int b, const Image_car& image, Caractere& car, float tol_ocr, float tol_maxi) {
  if (b < 1 || b > kBanques) return;
  const Memoire_precise& memoire = memoire_precise();
  const Banque& banque = kBanquesMemoire[b - 1];
  for (int a = banque.premier_tableau; a <= banque.dernier_tableau; ++a) {
    if (recherche_proche_suite(memoire, Memoire_precise::numero(a, 0), Memoire_precise::numero(a, kColonnesTableau - 1),
                               image, car, tol_ocr, tol_maxi))
      return;
    ceder();
    if (arret_demande()) return;
  }
}
