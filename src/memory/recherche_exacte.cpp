// The exact search: the first record of a bank, in file order, with the same
// 400 image bytes and a code.
#include <cstring>

#include "memory/memoire_internal.h"
#include "memory/memoire_precise.h"

int64_t premier_egal(const Enregistrements_precis& r, const uint64_t* mots, int64_t k0, int64_t k1) {
  constexpr int kTete = Enregistrements_precis::kMotsTete;
  for (int64_t k = k0; k <= k1; ++k) {
    const uint64_t* tete = r.tete(k);
    // The first word settles most records; the rest only for near twins.
    if (tete[0] != mots[0] || r.libre(k)) continue;
    if (std::memcmp(tete, mots, kTete * sizeof(uint64_t)) == 0 &&
        std::memcmp(r.reste(k), mots + kTete, Enregistrements_precis::kMotsReste * sizeof(uint64_t)) == 0)
      return k;
  }
  return 0;
}

void recherche_exacte(int b, const Image_car& image, Caractere& car) {
  if (b < 1 || b > kBanques) return;
  alignas(64) uint64_t mots[Memoire_precise::kMotsImage];
  std::memcpy(mots, image.octets.data(), sizeof mots);
  const Memoire_precise& memoire = memoire_precise();
  const Banque& banque = kBanquesMemoire[b - 1];
  const int64_t k = premier_egal(memoire, mots, Memoire_precise::numero(banque.premier_tableau, 0),
                                 Memoire_precise::numero(banque.dernier_tableau, kColonnesTableau - 1));
  if (k == 0) return;
  poser_codes(car, memoire.code(k));
  car.car_score = 0.0f;
}
