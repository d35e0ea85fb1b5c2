#pragma once
// A page of 3000 recognised letter boxes for the text assembly benchmarks.
#include <algorithm>
#include <random>
#include <string>
#include <string_view>

#include "common/records.h"

namespace {

constexpr int kLignes = 50;
constexpr int kBoitesParLigne = 60;
constexpr int kInterligne = 30;  // pixels

// A page of recognised letters: x-height, tall and descending letters, words
// of 2 to 9 letters, in separation order (top row, then left).
table_car_t page(int decalage_colonne = 0, int lignes = kLignes) {
  std::mt19937 alea(1);
  const std::string lettres = "abcdefghijklmnopqrstuvwxyz";
  table_car_t t;
  for (int k = 0; k < lignes; ++k) {
    const int haut = k * kInterligne;
    int x = 1 + decalage_colonne;
    int mot = 0;
    for (int b = 0; b < kBoitesParLigne; ++b) {
      const char c = lettres[alea() % lettres.size()];
      int y1 = haut + 5, y2 = haut + 15;
      if (std::string_view("bdfhklt").find(c) != std::string_view::npos) y1 = haut;
      if (std::string_view("gjpqy").find(c) != std::string_view::npos) y2 = haut + 20;
      const int largeur = (c == 'i' || c == 'l') ? 3 : 8;
      Caractere r;
      r.car_x1 = static_cast<int16_t>(x);
      r.car_x2 = static_cast<int16_t>(x + largeur - 1);
      r.car_y1 = static_cast<int16_t>(y1);
      r.car_y2 = static_cast<int16_t>(y2);
      r.car_codes[0] = static_cast<unsigned char>(c);
      t.push_back(r);
      x += largeur + 1;
      if (++mot == 2 + static_cast<int>(alea() % 8)) {
        x += 7;
        mot = 0;
      }
    }
  }
  std::stable_sort(t.begin(), t.end(), [](const Caractere& a, const Caractere& b) {
    return a.car_y1 != b.car_y1 ? a.car_y1 < b.car_y1 : a.car_x1 < b.car_x1;
  });
  return t;
}

}  // namespace
