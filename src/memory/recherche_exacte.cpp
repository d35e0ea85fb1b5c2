// The exact search: the first record of a bank, in file order, with the same
// 400 image bytes and a code.
#include <cstring>

#include "memory/memoire_internal.h"
#include "memory/memoire_precise.h"

void recherche_exacte(int b, const Image_car& image, Caractere& car) {
  if (b < 1 || b > kBanques) return;
  alignas(64) uint64_t mots[Memoire_precise::kMotsImage];
  std::memcpy(mots, image.octets.data(), sizeof mots);
  const Memoire_precise& memoire = memoire_precise();
  const Banque& banque = kBanquesMemoire[b - 1];
  const int premier = Memoire_precise::numero(banque.premier_tableau, 0);
  const int dernier = Memoire_precise::numero(banque.dernier_tableau, kColonnesTableau - 1);
  for (int k = premier; k <= dernier; ++k) {
    const uint64_t* enr = memoire.image(k);
    // The first word settles most records; the rest only for near twins.
    if (enr[0] != mots[0] || memoire.libre(k)) continue;
    if (std::memcmp(enr, mots, sizeof mots) != 0) continue;
    const uint64_t code = memoire.code(k);
    for (int i = 0; i < 5; ++i) car.car_codes[i] = static_cast<int16_t>((code >> (8 * i)) & 0xFF);
    car.car_score = 0.0f;
    return;
  }
}
