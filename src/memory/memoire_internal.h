#pragma once
// The in-memory store behind memoire_precise.h, for the subsystem's own files,
// its tests and its benchmark. Other code goes through memoire_precise.h.
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/records.h"
#include "memory/memoire_precise.h"

// The 15000 records as two contiguous arrays: the images, 400 bytes each, one
// after the other in file order (50 aligned 64-bit words a record), and the
// codes, one 64-bit word each holding the five code bytes in its low bytes (in
// memory order) and zeros above, so that a free record is a zero word.
class Memoire_precise {
 public:
  static constexpr int kMotsImage = Image_car::kTaille / 8;  // 50

  Memoire_precise()
      : images_(static_cast<size_t>(kEnregistrementsEnMemoire) * kMotsImage), codes_(kEnregistrementsEnMemoire) {}

  // Record k, 1..15000.
  const uint64_t* image(int k) const { return &images_[static_cast<size_t>(k - 1) * kMotsImage]; }
  uint64_t code(int k) const { return codes_[k - 1]; }
  bool libre(int k) const { return codes_[k - 1] == 0; }
  Enr_precis enregistrement(int k) const;
  // The record in array a (1..200), column c (0..74).
  Enr_precis enregistrement_en(int a, int c) const { return enregistrement(numero(a, c)); }

  // Stores the 405 bytes of a record into slot k.
  void poser(int k, const uint8_t* octets405);
  void vider(int k);
  void vider_tout();

  static int numero(int a, int c) { return (a - 1) * kColonnesTableau + c + 1; }
  static int tableau(int k) { return (k - 1) / kColonnesTableau + 1; }
  static int colonne(int k) { return (k - 1) % kColonnesTableau; }

 private:
  std::vector<uint64_t> images_;
  std::vector<uint64_t> codes_;
};

Memoire_precise& memoire_precise();

// The largest distance that a record may have and still become the best, given
// the best so far and the abandonment threshold: d survives when d == 0, or
// d < car_score and d <= tol_maxi, that is when d <= this value (never below 0).
// A NaN threshold never abandons, as the comparisons it stands for are false.
int limite_distance(float car_score, float tol_maxi);
