#pragma once
// A plain, step-by-step model of the memory and its two searches, kept in the
// tests as the yardstick of the fast ones: 200 arrays of 75 slots of 405
// 16-bit values, the character's bytes as floats, distances summed from
// diff_bits after every differing byte, walked in vertical stripes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/records.h"

namespace reference {

using Slot = std::array<int16_t, 406>;  // elements 1..405, 0 unused

struct Memoire {
  // tableaux[a][c], a in 1..200 (0 unused), c in 0..74.
  std::vector<std::array<Slot, 75>> tableaux = std::vector<std::array<Slot, 75>>(201);
  void poser(int k, const Enr_precis& r);
};

struct Image {
  std::array<float, 401> img_octets{};     // 1..400
  std::array<float, 401> img_octets256{};  // 1..400
  explicit Image(const Image_car& image);
};

// Arrays of bank b (1..8).
int premier_tableau(int b);
int dernier_tableau(int b);

void recherche_exacte(const Memoire& m, int b, const Image& img, Caractere& car);
// Yields through ceder() after each array and returns when the run flag reads "&Extraire".
void recherche_proche(const Memoire& m, int b, const Image& img, Caractere& car, float tol_ocr, float tol_maxi);

// Records put both into the program's memory and into a model of it.
struct Banc {
  Memoire modele;
  Banc();  // empties the program's memory
  void poser(int k, const Image_car& image, const std::string& code);
  void poser(int k, const Enr_precis& r);
};

// `base` with `n` cells flipped, the cells taken from a fixed scattered order,
// so that variant(base, n) is at distance n from base and at distance
// |n - m| from variant(base, m).
Image_car variante(const Image_car& base, int n);

}  // namespace reference
