// Find and replace over a 30000-character text:
// - "&Précédent" with no earlier occurrence, in one backward scan, beside the
//   method that tries every start position with a forward search;
// - "&Tout remp." of 2000 occurrences in memory, written once, beside the same
//   loop writing the results box at each replacement.
#include <benchmark/benchmark.h>

#include <string>

#include "application_banc.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "rtf/recherche_rtf.h"

namespace {

constexpr int kLongueur = 30000;
constexpr int kOccurrences = 2000;

// Words of text with no "zq" in it.
std::string texte_sans() {
  std::string t;
  const char* mots[] = {"le ", "texte ", "reconnu ", "dans ", "la ", "page\r\n"};
  for (int k = 0; static_cast<int>(t.size()) < kLongueur; ++k) t += mots[k % 6];
  t.resize(kLongueur);
  return t;
}

// kOccurrences of "mot" spread over the text.
std::string texte_avec() {
  std::string t = texte_sans();
  const int pas = kLongueur / kOccurrences;
  for (int k = 0; k < kOccurrences; ++k) t.replace(static_cast<size_t>(k * pas), 3, "mot");
  return t;
}

void PrecedentSansOccurrence(benchmark::State& etat) {
  const std::string t = texte_sans();
  for (auto _ : etat) benchmark::DoNotOptimize(chercher_arriere(t, "zq", kLongueur, false));
}
BENCHMARK(PrecedentSansOccurrence)->Unit(benchmark::kMillisecond);

void PrecedentChaqueDepart(benchmark::State& etat) {
  const std::string t = texte_sans();
  for (auto _ : etat) {
    int trouve = 0;
    for (int i = kLongueur; i >= 1 && trouve == 0; --i) {
      const int p = chercher_avant(t, "zq", i, false);
      if (p != 0 && p <= kLongueur) trouve = p;
    }
    benchmark::DoNotOptimize(trouve);
  }
}
BENCHMARK(PrecedentChaqueDepart)->Unit(benchmark::kMillisecond)->Iterations(1);

void ToutRemplacer(benchmark::State& etat) {
  application_banc("bench_rtf_recherche");
  platform::Form f;
  platform::TextBox boite(f, true);
  const std::string t = texte_avec();
  for (auto _ : etat) {
    const Tout_remplace r = remplacer_tout(t, 1, "MOT", "terme", false);
    boite.set_Text(r.texte);
    benchmark::DoNotOptimize(r.modifications.size());
  }
}
BENCHMARK(ToutRemplacer)->Unit(benchmark::kMillisecond);

// The loop as the window would run it: the results box written at each
// replacement, then searched again from the start.
void ToutRemplacerDansLaBoite(benchmark::State& etat) {
  application_banc("bench_rtf_recherche");
  platform::Form f;
  platform::TextBox boite(f, true);
  const std::string t = texte_avec();
  for (auto _ : etat) {
    boite.set_Text(t);
    int p = 1;
    while (p != 0) {
      std::string s = boite.Text();
      s.replace(static_cast<size_t>(p - 1), 3, "terme");
      boite.set_Text(s);
      p = chercher_avant(boite.Text(), "MOT", 1, false);
    }
  }
}
BENCHMARK(ToutRemplacerDansLaBoite)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
