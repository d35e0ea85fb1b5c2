// The dictionary editor's lists over a dictionary of 700,000 entries (24
// lists): the load from the file (in the editor's own order and in no order
// at all), the save through the temporary copy, one cycle of the sort and the
// refill of a list emptied by deletions.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include "common/program.h"
#include "correction/dictionary/ligne_dico.h"
#include "correction/dictionary/tri_dico_listes.h"
#include "dictionnaires.h"
#include "dossier_temporaire.h"

namespace {

constexpr long kEntrees = dictionnaires::kEntreesEditeur;
using dictionnaires::entrees_melangees;
using dictionnaires::fichier_pleines;
using dictionnaires::fichier_range;

class Dossier : public Dossier_temporaire {
 public:
  Dossier() : Dossier_temporaire("tri") {}
};

void write(const std::string& chemin, const std::string& contenu) {
  std::FILE* f = std::fopen(chemin.c_str(), "wb");
  std::fwrite(contenu.data(), 1, contenu.size(), f);
  std::fclose(f);
}

void BM_ChargementFichierRange(benchmark::State& state) {
  Dossier d;
  write(d.fichier("dico.zub"), fichier_range(entrees_melangees()));
  for (auto _ : state) {
    Listes_dico l;
    const Bilan_chargement b = charger_fichier_dico(l, d.fichier("dico.zub"), [](int) {});
    if (!b.reussi() || l.nb() != 24) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(l);
  }
  state.SetItemsProcessed(state.iterations() * kEntrees);
}
BENCHMARK(BM_ChargementFichierRange)->Unit(benchmark::kMillisecond);

void BM_ChargementFichierEnDesordre(benchmark::State& state) {
  Dossier d;
  write(d.fichier("dico.zub"), fichier_pleines(entrees_melangees()));
  for (auto _ : state) {
    Listes_dico l;
    const Bilan_chargement b = charger_fichier_dico(l, d.fichier("dico.zub"), [](int) {});
    if (!b.reussi() || l.nb() != 24) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(l);
  }
  state.SetItemsProcessed(state.iterations() * kEntrees);
}
BENCHMARK(BM_ChargementFichierEnDesordre)->Unit(benchmark::kMillisecond);

void BM_Enregistrement(benchmark::State& state) {
  Dossier d;
  Listes_dico l;
  charger_contenu_dico(l, fichier_range(entrees_melangees()));
  for (auto _ : state) {
    const Contenu_enregistrement c = preparer_enregistrement(l, [](int) {});
    if (c.rejetees != 0) state.SkipWithError("entries rejected");
    if (!remplacer_dico(l, d.fichier("dico.zub"), d.fichier("dico.tmp"), c.contenu))
      state.SkipWithError("rewrite failed");
  }
  state.SetItemsProcessed(state.iterations() * kEntrees);
}
BENCHMARK(BM_Enregistrement)->Unit(benchmark::kMillisecond);

// One cycle of the sort over 24 lists in order: 2 × 1001 × 23 moves.
void BM_CycleTri(benchmark::State& state) {
  Listes_dico l;
  charger_contenu_dico(l, fichier_range(entrees_melangees()));
  for (auto _ : state) {
    const Bilan_tri b = trier_listes(l, [] { return 0.0; });
    if (b.cycles != 1) state.SkipWithError("lists were not in order");
  }
  state.SetItemsProcessed(state.iterations() * 2 * kDeplacementsParPasse * (l.nb() - 1));
}
BENCHMARK(BM_CycleTri)->Unit(benchmark::kMillisecond);

// The first list of a full dictionary emptied, then refilled: 30000 moves
// into each of 23 lists.
void BM_Reequilibrage(benchmark::State& state) {
  Listes_dico modele;
  charger_contenu_dico(modele, fichier_range(entrees_melangees()));
  for (auto _ : state) {
    state.PauseTiming();
    Listes_dico l = modele;
    l.liste(1).vider();
    state.ResumeTiming();
    reequilibrer_listes(l);
    benchmark::DoNotOptimize(l);
  }
}
BENCHMARK(BM_Reequilibrage)->Unit(benchmark::kMillisecond);

}  // namespace
