// The auto-configuration's trial text: the assembly of a whole page of 3000
// boxes, the two replacement tables over a 3000-character text (with and
// without a pair of rules that undo each other).
#include <benchmark/benchmark.h>

#include <string>

#include "autoconfig/mise_en_texte_auto.h"
#include "autoconfig/remplacements_auto.h"
#include "common/cp1252.h"
#include "page_boites.h"

namespace {

constexpr size_t kLongueurTexte = 3000;
constexpr int kLignesTable = 32001;

void mise_en_texte(benchmark::State& state, const table_car_t& depart) {
  const int n = static_cast<int>(depart.size());
  for (auto _ : state) {
    state.PauseTiming();
    table_car_t t = depart;
    t.resize(kLignesTable);
    state.ResumeTiming();
    benchmark::DoNotOptimize(mise_en_texte_auto(t, n, false, 100));
  }
  state.counters["boites"] = n;
}

// The page's random letters hold one "dll", which the confusion table turns
// between "d'l" and "dIl" until the rule engine's cut-off.
void BM_MiseEnTexteAuto_3000Boites(benchmark::State& state) { mise_en_texte(state, page()); }
BENCHMARK(BM_MiseEnTexteAuto_3000Boites)->Unit(benchmark::kMillisecond);

// The same page with every "d" read as "b": no pair of rules turns.
void BM_MiseEnTexteAuto_3000Boites_SansPaire(benchmark::State& state) {
  table_car_t t = page();
  for (Caractere& c : t)
    if (c.car_codes[0] == 'd') c.car_codes[0] = 'b';
  mise_en_texte(state, t);
}
BENCHMARK(BM_MiseEnTexteAuto_3000Boites_SansPaire)->Unit(benchmark::kMillisecond);

// A trial text as the assembly writes it, with misreadings both tables mend.
std::string texte_essai(std::string_view ajout_utf8) {
  const std::string paragraphe = cp1252::from_utf8(
      "L,ESPRIT dc la nuit¤cst ciair. Paris. il picut sur ia villc, ct l,avion part' "
      "Une vOiture 2o07 r0bc t0ut cHat eiie a dit¤qu'il viendra\r\n");
  std::string texte = cp1252::from_utf8(ajout_utf8);
  while (texte.size() < kLongueurTexte) texte += paragraphe;
  texte.resize(kLongueurTexte);
  return texte;
}

void remplacements(benchmark::State& state, const std::string& texte) {
  for (auto _ : state) benchmark::DoNotOptimize(casse_auto(confusions_auto(texte)));
  state.counters["caracteres"] = static_cast<double>(texte.size());
}

void BM_RemplacementsAuto(benchmark::State& state) { remplacements(state, texte_essai("")); }
BENCHMARK(BM_RemplacementsAuto)->Unit(benchmark::kMillisecond);

// "dll" turns between "d'l" and "dIl" until the rule engine's cut-off.
void BM_RemplacementsAuto_PaireQuiSeDefait(benchmark::State& state) { remplacements(state, texte_essai("le dll ")); }
BENCHMARK(BM_RemplacementsAuto_PaireQuiSeDefait)->Unit(benchmark::kMillisecond);

}  // namespace
