// The extraction of 10 compressed shapes out of a compressed shape file of
// 200 MB (5.4 million records), from its start and from its end: the time,
// and the process's peak memory (run one benchmark per process to read it).
// Baseline: copying the file once with the system's copy.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/records.h"
#include "dossier_temporaire.h"
#include "memory/memoire_precise.h"
#include "memory_editors/forme_compression.h"

namespace {

constexpr int64_t kOctetsFichier = 200LL * 1000 * 1000;
constexpr int64_t kEnregistrements = kOctetsFichier / Enr_compresse::kTaille;
constexpr int64_t kExtraits = 10;

class Dossier : public Dossier_temporaire {
 public:
  Dossier() : Dossier_temporaire("extraction") {}
};

// The compressed file written a megabyte at a time, so that making it does
// not count in the peak.
void ecrire_compresse(const std::string& chemin) {
  Enr_compresse e;
  e.signature.octets.fill(0x5A);
  e.code.poser("e");
  const std::string enr(reinterpret_cast<const char*>(&e), sizeof e);
  std::string morceau;
  for (int i = 0; i < 28000; ++i) morceau += enr;
  std::ofstream f(chemin, std::ios::binary);
  for (int64_t n = 0; n < kEnregistrements;) {
    const int64_t k = std::min<int64_t>(28000, kEnregistrements - n);
    f.write(morceau.data(), static_cast<std::streamsize>(k * Enr_compresse::kTaille));
    n += k;
  }
}

double pic_mo() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void extraction(benchmark::State& state, int64_t premier) {
  for (auto _ : state) {
    state.PauseTiming();
    Dossier dossier;
    etat_memoire() = Etat_memoire{};
    ecrire_compresse(dossier.fichier("forme.cmp"));
    state.ResumeTiming();
    const Bilan_extraction b = extraire_compresses(premier, premier + kExtraits - 1, " ");
    state.PauseTiming();
    if (b.extraits != kExtraits || !b.remplace) state.SkipWithError("not extracted");
    state.ResumeTiming();
  }
  state.counters["pic_Mo"] = pic_mo();
}

void BM_extraction_10_debut(benchmark::State& state) { extraction(state, 1); }
void BM_extraction_10_fin(benchmark::State& state) { extraction(state, kEnregistrements - kExtraits + 1); }
BENCHMARK(BM_extraction_10_debut)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_extraction_10_fin)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_copie_reference(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Dossier dossier;
    ecrire_compresse(dossier.fichier("forme.cmp"));
    state.ResumeTiming();
    std::filesystem::copy_file(dossier.fichier("forme.cmp"), dossier.fichier("copie"));
  }
  state.counters["pic_Mo"] = pic_mo();
}
BENCHMARK(BM_copie_reference)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
