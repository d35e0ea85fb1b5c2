#pragma once
// What a progress bar shows of a position out of a total, and the update that
// tells the bar only what changes. Each long stage keeps the rounding its bar
// has always had, so the rounding is the caller's choice.
#include <cmath>
#include <cstdint>

enum class Arrondi_pourcentage {
  // position x 100 / total in whole numbers, the fraction dropped
  entier,
  // position / total, then x 100, in double precision, rounded down
  plancher,
  // the same, rounded half to even
  au_plus_proche,
};

// position out of total in percent, rounded as asked; 0 when total is 0 or
// less (nothing to do). Not held to 0..100: a position before the start or
// past the end gives a value outside, which the caller drops or bounds.
// Inline: some stages ask it once per record of a long run.
inline int pourcentage(int64_t position, int64_t total, Arrondi_pourcentage arrondi) {
  if (total <= 0) return 0;
  if (arrondi == Arrondi_pourcentage::entier) return static_cast<int>(position * 100 / total);
  const double part = static_cast<double>(position) / static_cast<double>(total) * 100.0;
  return static_cast<int>(arrondi == Arrondi_pourcentage::plancher ? std::floor(part) : std::nearbyint(part));
}

// The update of a bar whose value shown is `jauge`: true, with jauge set to
// v, when v differs from it.
bool jauge_change(int& jauge, int v);
// The same for a bar that never goes back: only when v is above it.
bool jauge_monte(int& jauge, int v);
