#include "page/zones.h"

void masquer_emplacements_inutilises(Zones& z) {
  for (int k = 1; k <= Zones::kEmplacements; ++k)
    for (GenreZone g : {GenreZone::Extraction, GenreZone::Exclusion, GenreZone::Colonne}) {
      RectangleVue& r = z.emplacement(g, k);
      if (r.largeur == 1 || r.hauteur == 1) r.visible = false;
    }
}
