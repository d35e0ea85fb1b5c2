#pragma once
// Made-up shape memories for the benchmarks: random grids and codes, and
// pictures whose grid is a given one.
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "common/records.h"
#include "recognition/forme.h"

namespace formes_hasard {

inline void ecrire(const std::string& chemin, const std::string& octets) {
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

inline std::string lire(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

template <class T>
inline std::string octets_de(const T& r) {
  return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

// A grid of full, weak and empty cells, and never an indifferent one, so
// that two grids cover each other only when equal.
inline grille_forme grille_hasard(std::mt19937& h) {
  grille_forme g;
  for (auto& c : g.cases) c = static_cast<uint8_t>(std::array<int, 3>{0, 1, 3}[h() % 3]);
  return g;
}

// A code of one or two letters in either case.
inline std::string code_hasard(std::mt19937& h) {
  std::string code(1, static_cast<char>((h() % 2 ? 'a' : 'A') + h() % 26));
  if (h() % 2) code += static_cast<char>((h() % 2 ? 'a' : 'A') + h() % 26);
  return code;
}

// A picture whose grid is `g`: full blocks inked whole, weak ones with 1 to
// 10 pixels (`variante` picks how many, so that pictures of one grid differ).
inline Image_car image_de(const grille_forme& g, int variante) {
  Image_car im;
  for (int k = 0; k < 128; ++k) {
    const int x0 = (k % 16) * 5;
    const int y0 = (k / 16) * 5;
    const int pixels = g.cases[k] == kCasePleine ? 25 : g.cases[k] == kCasePartielle ? 1 + (variante + k) % 10 : 0;
    for (int i = 0; i < pixels; ++i) im.poser(x0 + i % 5, y0 + i / 5, true);
  }
  return im;
}

}  // namespace formes_hasard
