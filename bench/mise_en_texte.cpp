// The layout and the text build of the text assembly over a page of 3000
// boxes, in the order separation finds them, and the same page set as two
// columns stacked by column zones.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "common/program.h"
#include "correction/construction_texte.h"
#include "correction/mise_en_texte_internal.h"
#include "page_boites.h"

namespace {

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
