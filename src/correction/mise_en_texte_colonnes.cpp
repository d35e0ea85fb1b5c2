// Column stacking: the boxes of the column zones are put one zone below the
// other, in zone-number order, under the boxes that lie in no zone, so that
// the rest of the layout reads the columns one after the other.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/cp1252.h"
#include "common/progress.h"
#include "correction/mise_en_texte_internal.h"

namespace {

// Progress after zone k: (k + 1) x this, in percent.
constexpr int kPourcentParZone = 10;

bool dans_zone(const Caractere& c, const Zone_colonne& z) {
  return c.car_x1 >= z.gauche && c.car_x2 <= z.gauche + z.largeur && c.car_y1 >= z.haut &&
         c.car_y2 <= z.haut + z.hauteur;
}

// A moved coordinate, rounded half to even and kept within 32 bits (a zone
// far off the page must not wrap a box round).
int32_t coordonnee(double v) {
  const double arrondi = std::nearbyint(v);
  return static_cast<int32_t>(std::clamp(arrondi, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

}  // namespace

void mise_en_colonne(table_car_t& table, int n, const Colonnes& colonnes) {
  avancement().etape("Mise en colonne");
  avancement().pourcentage(0);

  int bas = 0;
  for (int i = 0; i < n; ++i) {
    const Caractere& c = table[i];
    const bool dans_une_zone = std::any_of(colonnes.zones.begin(), colonnes.zones.end(),
                                           [&](const Zone_colonne& z) { return dans_zone(c, z); });
    if (!dans_une_zone) bas = std::max<int>(bas, c.car_y2);
  }

  // Each zone's top goes to the lowest bottom of the boxes moved so far
  // (0 while none has been), so the zones holding boxes follow one another
  // downwards whatever their places on the page. A box already moved is
  // tested against the later zones with its new coordinates.
  int plus_bas = 0;
  for (int k = 0; k < Colonnes::kZones; ++k) {
    const Zone_colonne& z = colonnes.zones[k];
    for (int i = 0; i < n; ++i) {
      Caractere& c = table[i];
      if (!dans_zone(c, z)) continue;
      c.car_x1 = coordonnee(c.car_x1 - z.gauche);
      c.car_x2 = coordonnee(c.car_x2 - z.gauche);
      c.car_y1 = coordonnee(c.car_y1 - z.haut + bas);
      c.car_y2 = coordonnee(c.car_y2 - z.haut + bas);
      plus_bas = std::max<int>(plus_bas, c.car_y2);
    }
    bas = plus_bas;
    avancement().pourcentage((k + 2) * kPourcentParZone);
  }
}

void ordonner_apres_colonnes(table_car_t& table, int n) {
  n = std::clamp(n, 0, static_cast<int>(table.size()));
  std::stable_sort(table.begin(), table.begin() + n, [](const Caractere& a, const Caractere& b) {
    return a.car_y1 != b.car_y1 ? a.car_y1 < b.car_y1 : a.car_x1 < b.car_x1;
  });
  for (int i = 0; i < n; ++i) table[i].car_ordre = i;
}
