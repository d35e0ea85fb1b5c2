// The marks joined to their letters and the look-alike relabelling over a
// page of about 3000 boxes: letters of a plain font with the dots of i and j
// and the accents of é and è as boxes of their own, and small o, l and i
// letters that every join tries as marks.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>

#include "common/program.h"
#include "correction/caracteres_composes.h"
#include "correction/caracteres_equivoques.h"

namespace {

constexpr int kLignes = 50;
constexpr int kLettresParLigne = 55;
constexpr int kInterligne = 30;  // pixels

Caractere boite(int x1, int y1, int x2, int y2, unsigned char code) {
  Caractere c;
  c.car_x1 = static_cast<int16_t>(x1);
  c.car_y1 = static_cast<int16_t>(y1);
  c.car_x2 = static_cast<int16_t>(x2);
  c.car_y2 = static_cast<int16_t>(y2);
  c.car_codes[0] = code;
  return c;
}

table_car_t page() {
  std::mt19937 alea(1);
  const std::string lettres = "abcdeeefghijklmnoopqrsstuvwxyz";
  table_car_t t;
  for (int k = 0; k < kLignes; ++k) {
    const int haut = k * kInterligne;
    int x = 1;
    for (int b = 0; b < kLettresParLigne; ++b) {
      const char c = lettres[alea() % lettres.size()];
      int y1 = haut + 8, y2 = haut + 18;
      if (std::string_view("bdfhklt").find(c) != std::string_view::npos) y1 = haut + 3;
      if (std::string_view("gjpqy").find(c) != std::string_view::npos) y2 = haut + 23;
      const int largeur = (c == 'i' || c == 'l' || c == 'j') ? 3 : 8;
      if (c == 'i' || c == 'j') t.push_back(boite(x, haut + 4, x + 1, haut + 5, '.'));
      if (c == 'e' && alea() % 4 == 0) t.push_back(boite(x + 2, haut + 3, x + 5, haut + 6, '\''));
      t.push_back(boite(x, y1, x + largeur - 1, y2, static_cast<unsigned char>(c)));
      x += largeur + 1 + (alea() % 5 == 0 ? 7 : 0);
    }
  }
  for (size_t i = 0; i < t.size(); ++i) t[i].car_ordre = static_cast<int32_t>(i);
  return t;
}

void BM_CaracteresComposes_3000Boites(benchmark::State& state) {
  static const table_car_t depart = page();
  drapeau_extraction().demarrer();
  for (auto _ : state) {
    table_car_t t = depart;
    caracteres_composes(t, static_cast<int>(t.size()));
    benchmark::DoNotOptimize(t.data());
  }
  state.counters["boites"] = static_cast<double>(depart.size());
  drapeau_extraction().arreter();
}

void BM_CaracteresEquivoques_3000Boites(benchmark::State& state) {
  static const table_car_t depart = page();
  drapeau_extraction().demarrer();
  for (auto _ : state) {
    table_car_t t = depart;
    caracteres_equivoques(t, static_cast<int>(t.size()));
    benchmark::DoNotOptimize(t.data());
  }
  state.counters["boites"] = static_cast<double>(depart.size());
  drapeau_extraction().arreter();
}

}  // namespace

BENCHMARK(BM_CaracteresComposes_3000Boites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaracteresEquivoques_3000Boites)->Unit(benchmark::kMillisecond);
