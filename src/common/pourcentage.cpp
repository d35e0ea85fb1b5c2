#include "common/pourcentage.h"

#include <cmath>

int pourcentage(int64_t position, int64_t total, Arrondi_pourcentage arrondi) {
  if (total <= 0) return 0;
  const double part = static_cast<double>(position) / static_cast<double>(total) * 100.0;
  switch (arrondi) {
    case Arrondi_pourcentage::entier: return static_cast<int>(position * 100 / total);
    case Arrondi_pourcentage::plancher: return static_cast<int>(std::floor(part));
    case Arrondi_pourcentage::au_plus_proche: return static_cast<int>(std::nearbyint(part));
  }
  return 0;
}

bool jauge_change(int& jauge, int v) {
  if (v == jauge) return false;
  jauge = v;
  return true;
}

bool jauge_monte(int& jauge, int v) {
  if (v <= jauge) return false;
  jauge = v;
  return true;
}
