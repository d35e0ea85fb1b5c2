/*
 * Stores a progress value and tells the caller whether it changed.
 */
#include "common/pourcentage.h"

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
