// Speed of the recognition run: a page of 2000 characters recognised with the
// default options against the exact-character memory of one learnt font
// (2000 records), against a full memory of 15000 records and one of 50,000
// (35,000 past the banks), and, as the upper bound, a page of characters that
// no record is near enough to, so that every character walks all eight banks
// (and the records past them).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "common/diff_tables.h"
#include "common/program.h"
#include "memory/memoire_precise.h"
#include "page/etat_extraction.h"
#include "page/reglages_extraction.h"
#include "recognition/separation.h"
#include "recognition/sortie_caracteres.h"

namespace {

constexpr int kGlyphes = 80;
constexpr int kCaracteresPage = 2000;

// A glyph of one font: three thick strokes in a 30 x 40 box.
Image_car glyphe(int g) {
  std::mt19937 alea(1000 + g);
  Image_car i;
  for (int trait = 0; trait < 3; ++trait) {
    const bool vertical = alea() % 2;
    const int x0 = static_cast<int>(alea() % 26), y0 = static_cast<int>(alea() % 36);
    const int longueur = 10 + static_cast<int>(alea() % 20);
    for (int k = 0; k < longueur; ++k)
      for (int e = 0; e < 4; ++e) {
        const int x = vertical ? x0 + e : x0 + k, y = vertical ? y0 + k : y0 + e;
        if (x < 30 && y < 40) i.poser(x, y, true);
      }
  }
  return i;
}

// The glyph with `n` cells flipped near its strokes, as print noise does.
Image_car bruite(const Image_car& g, int n, std::mt19937& alea) {
  Image_car i = g;
  for (int k = 0; k < n; ++k) {
    const int x = static_cast<int>(alea() % 32), y = static_cast<int>(alea() % 40);
    i.poser(x, y, !i.encre(x, y));
  }
  return i;
}

void ecrire(const std::string& chemin, const std::string& octets) {
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

class Banc {
 public:
  Banc(int enregistrements, int bruit_page) {
    dossier_ = std::filesystem::temp_directory_path() / ("scrivok_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier_);
    definir_dossier_programme(dossier_.string() + "/");
    construire_tables_differences();
    reglages_extraction().appliquer(Options_extraction{});
    reglages_extraction().definir(valeur::kAfficherDeroulement, 0);

    std::mt19937 alea(7);
    std::string precis;
    for (int k = 0; k < enregistrements; ++k) {
      Enr_precis r;
      r.image = bruite(glyphe(k % kGlyphes), static_cast<int>(alea() % 12), alea);
      r.code.poser(std::string(1, static_cast<char>('!' + k % kGlyphes)));
      precis.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    ecrire(chemin_programme("ocr.zub"), precis);
    charger_memoire_precise();

    std::string page;
    for (int t = 0; t < kCaracteresPage; ++t) {
      const Image_car i = bruite(glyphe(static_cast<int>(alea() % kGlyphes)), bruit_page, alea);
      page.append(reinterpret_cast<const char*>(i.octets.data()), i.octets.size());
      Caractere& c = table_car()[t];
      c.car_x1 = 0;
      c.car_y1 = 0;
      c.car_x2 = 30;
      c.car_y2 = 40;
    }
    ecrire(chemin_programme("OCR1.tmp"), page);
    drapeau_extraction().demarrer();
  }
  ~Banc() {
    drapeau_extraction().arreter();
    std::error_code ec;
    std::filesystem::remove_all(dossier_, ec);
  }

 private:
  std::filesystem::path dossier_;
};

void executer(benchmark::State& state, int enregistrements, int bruit_page) {
  Banc banc(enregistrements, bruit_page);
  for (auto _ : state) {
    sortie_caracteres(etat_extraction(), reglages_extraction());
    benchmark::DoNotOptimize(table_car()[0]);
  }
  state.SetItemsProcessed(state.iterations() * kCaracteresPage);
  int exacts = 0, proches = 0;
  for (int t = 0; t < kCaracteresPage; ++t) {
    const float score = table_car()[t].car_score;
    if (score == 0) ++exacts;
    else if (score < Caractere::kRienTrouve) ++proches;
  }
  // Characters found at distance 0 and at some other distance.
  state.counters["exacts"] = exacts;
  state.counters["proches"] = proches;
}

void PageContreUnePolice(benchmark::State& state) { executer(state, 2000, 4); }
BENCHMARK(PageContreUnePolice)->Unit(benchmark::kMillisecond);

void PageContreMemoirePleine(benchmark::State& state) { executer(state, 15000, 4); }
BENCHMARK(PageContreMemoirePleine)->Unit(benchmark::kMillisecond);

// Noise far beyond the tolerances: every character walks all 15000 records.
void PageInconnueContreMemoirePleine(benchmark::State& state) { executer(state, 15000, 200); }
BENCHMARK(PageInconnueContreMemoirePleine)->Unit(benchmark::kMillisecond);

void PageContreMemoire50000(benchmark::State& state) { executer(state, 50000, 4); }
BENCHMARK(PageContreMemoire50000)->Unit(benchmark::kMillisecond);

void PageInconnueContreMemoire50000(benchmark::State& state) { executer(state, 50000, 200); }
BENCHMARK(PageInconnueContreMemoire50000)->Unit(benchmark::kMillisecond);

}  // namespace
