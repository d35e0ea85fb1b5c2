// The layout and the text build of the text assembly over a page of 3000
// boxes, in the order separation finds them, and the same page set as two
// columns stacked by column zones.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>

#include "common/program.h"
#include "correction/construction_texte.h"
#include "correction/mise_en_texte_internal.h"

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

void mise_en_page_et_texte(benchmark::State& state, const table_car_t& depart, const Colonnes* colonnes) {
  drapeau_extraction().demarrer();
  const int n = static_cast<int>(depart.size());
  for (auto _ : state) {
    table_car_t t = depart;
    t.resize(32001);
    Texte_resultat resultat;
    initialiser_ordre(t);
    if (colonnes) mise_en_colonne(t, n, *colonnes);
    hors_alignement(t, n, resultat);
    tri_caracteres(t, n, resultat);
    tri_lignes(t, n);
    const std::vector<double> ecarts = table_ecarts(t, n);
    std::string texte = construire_texte(t, n, ecarts, {false, 35});
    benchmark::DoNotOptimize(texte);
  }
  state.counters["boites"] = n;
  drapeau_extraction().arreter();
}

void BM_MiseEnTexte_3000Boites(benchmark::State& state) {
  static const table_car_t depart = page();
  mise_en_page_et_texte(state, depart, nullptr);
}

void BM_MiseEnTexte_DeuxColonnes_3000Boites(benchmark::State& state) {
  // Two columns of 25 lines side by side, the left one drawn as zone 2.
  static const table_car_t depart = [] {
    table_car_t gauche = page(0, kLignes / 2);
    table_car_t droite = page(700, kLignes / 2);
    gauche.insert(gauche.end(), droite.begin(), droite.end());
    std::stable_sort(gauche.begin(), gauche.end(), [](const Caractere& a, const Caractere& b) {
      return a.car_y1 != b.car_y1 ? a.car_y1 < b.car_y1 : a.car_x1 < b.car_x1;
    });
    return gauche;
  }();
  Colonnes colonnes;
  colonnes.nombre = 2;
  for (auto& z : colonnes.zones) z = {-100, -100, 1, 1};
  colonnes.zones[1] = {0, 0, 690, kLignes / 2 * kInterligne};
  colonnes.zones[0] = {695, 0, 700, kLignes / 2 * kInterligne};
  mise_en_page_et_texte(state, depart, &colonnes);
}

}  // namespace

BENCHMARK(BM_MiseEnTexte_3000Boites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MiseEnTexte_DeuxColonnes_3000Boites)->Unit(benchmark::kMillisecond);
