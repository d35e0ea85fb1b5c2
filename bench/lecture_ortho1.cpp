// The readers of the word base over word lists no real base holds, for time
// and peak memory (run one benchmark at a time under /usr/bin/time -v, e.g.
// --benchmark_filter=BM_instantane_ligne_10_mo): a list of 366,000 words
// with one 10 MB line among them, and a file of 300 MB (sparse after its
// first words). The files are made in a temporary folder at the first run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "common/text_file.h"
#include "writing_aid/base_mots.h"
#include "writing_aid/compactage_base.h"
#include "writing_aid/instantane_base.h"

namespace {

namespace fs = std::filesystem;

// A folder holding a base whose word list is `mots`, then `taille` bytes long.
std::string dossier(const std::string& nom, const std::string& mots, uintmax_t taille) {
  const std::string d = (fs::temp_directory_path() / ("scrivok-bench-ortho1-" + nom) / "").string();
  if (fs::exists(d + kFichierMots) && fs::file_size(d + kFichierMots) == taille) return d;
  fs::create_directories(d);
  replace_file(d + kFichierMots, mots);
  fs::resize_file(d + kFichierMots, taille);
  replace_file(d + kFichierFiches, std::string(14, '\x01'));
  replace_file(d + kFichierBlocs, "x");
  return d;
}

const std::string& ligne_10_mo() {
  static const std::string d = [] {
    std::string mots;
    for (long i = 0; i < 366000; ++i) {
      for (long v = i, c = 0; c < 8; ++c, v /= 26) mots += static_cast<char>('a' + v % 26);
      mots += "\r\n";
      if (i == 1000) mots += std::string(10 << 20, 'x') + "\r\n";
    }
    return dossier("ligne", mots, mots.size());
  }();
  return d;
}

const std::string& fichier_300_mo() {
  static const std::string d = dossier("300", "un\r\ndeux\r\n", 300u << 20);
  return d;
}

void BM_instantane_ligne_10_mo(benchmark::State& state) {
  const std::string& d = ligne_10_mo();
  for (auto _ : state) state.counters["lignes"] = instantane_base(d)->nb_lignes();
}
BENCHMARK(BM_instantane_ligne_10_mo)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_instantane_300_mo(benchmark::State& state) {
  const std::string& d = fichier_300_mo();
  for (auto _ : state) state.counters["lisible"] = instantane_base(d)->lisible();
}
BENCHMARK(BM_instantane_300_mo)->Iterations(1)->Unit(benchmark::kMillisecond);

// What recording a word reads first: the whole list, to rewrite it longer.
void BM_ajout_300_mo(benchmark::State& state) {
  const std::string& d = fichier_300_mo();
  for (auto _ : state) state.counters["etat"] = static_cast<double>(ajouter_mot(d, {"trois"}).etat);
}
BENCHMARK(BM_ajout_300_mo)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_compactage_300_mo(benchmark::State& state) {
  const std::string& d = fichier_300_mo();
  for (auto _ : state) state.counters["etat"] = static_cast<double>(compacter_base_mots(d).etat);
}
BENCHMARK(BM_compactage_300_mo)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
