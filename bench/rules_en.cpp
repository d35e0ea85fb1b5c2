// The English rule steps of the correction chain, run twice as the text
// assembly runs them, over a 30,000-character page of recognised text.
#include <benchmark/benchmark.h>

#include <string>

#include "common/cp1252.h"
#include "correction/rules_en/chaine_ang.h"

namespace {

constexpr std::size_t kLongueurPage = 30000;  // characters

// A page as the recogniser gives it: lines joined by CR LF, doubtful gaps
// "¤", and misreadings the tables mend, many times over.
std::string page(std::string_view paragraphe_utf8) {
  const std::string paragraphe = cp1252::from_utf8(paragraphe_utf8);
  std::string texte;
  while (texte.size() < kLongueurPage) texte += (texte.empty() ? "" : "\r\n") + paragraphe;
  texte.resize(kLongueurPage);
  return texte;
}

const char* const kErrone =
    "Tbe r0ad t0 the v8ry end, But it is 1ong. l! said¤that 2oo men came at 5o o/o of the speed^ They "
    "were ca]m and f1ne, Then left. The nation$ are b]c and a . . . b, Mi$sion and tab]cs, vDt t!on, "
    "a e1 b, x -1es y, The CDN and a1 0n the r0ute, Yes, Maybe, 3o days and I2 nights.";

const char* const kPropre =
    "The road to the very end is long. He said that two hundred men came at half of the speed. They "
    "were calm and fine, then left. The nations are able and the mission of the tables is plain.";

// French text read with the English chain: every small accented vowel costs
// a sweep of the last table, the worst case of its one-letter rules.
const char* const kAccents =
    "Été à Noël, la fenêtre où l'élève a vu un rêve : déjà très égaré, il a été créé après "
    "le dîner, côté forêt, près du château, à l'école même.";

void chaine_deux_fois(benchmark::State& state, const char* paragraphe) {
  const std::string depart = page(paragraphe);
  for (auto _ : state) {
    std::string texte = depart;
    for (int passage = 0; passage < 2; ++passage)
      for (const Etape_chaine& etape : etapes_regles_ang()) etape.executer(texte);
    benchmark::DoNotOptimize(texte);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(depart.size()));
}

void BM_ChaineAngDeuxFois_TexteErrone(benchmark::State& state) { chaine_deux_fois(state, kErrone); }
void BM_ChaineAngDeuxFois_TextePropre(benchmark::State& state) { chaine_deux_fois(state, kPropre); }
void BM_ChaineAngDeuxFois_TexteAccentue(benchmark::State& state) { chaine_deux_fois(state, kAccents); }

BENCHMARK(BM_ChaineAngDeuxFois_TexteErrone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChaineAngDeuxFois_TextePropre)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChaineAngDeuxFois_TexteAccentue)->Unit(benchmark::kMillisecond);

}  // namespace
