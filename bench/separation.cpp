// Speed of separation and shape analysis: an A4 page at 300 dpi holding 3000
// characters cut into records (in memory, and through the scratch files), and
// the shape analysis of one character against a full shape file of 19999
// slots and a compressed file of 5000 records.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/binary_file.h"
#include "common/program.h"
#include "memory/memoire_precise.h"
#include "recognition/analyse_forme.h"
#include "recognition/forme.h"
#include "recognition/separation.h"

namespace {

// A4 at 300 dots per inch.
constexpr int kLargeur = 2480;
constexpr int kHauteur = 3508;
// 50 lines of 60 letters give the 3000 characters. With the steps used below, the last column ends
// at 60 + 59 * 39 + 24 = 2385 and the last line at 80 + 49 * 68 + 34 = 3446, both inside the 2480
// x 3508 page.
constexpr int kLignes = 50;
constexpr int kParLigne = 60;

// Letters 24 x 34 pixels: rings with a stroke 3 pixels thick, every fifth an
// "i" (a stem with a dot one row above it, within the glue window).
std::string page_a4() {
  // One byte per pixel, row after row, 1 for ink. A blank row and 80 more zero bytes follow the
  // image. encrer checks no bounds, so a change of the steps or counts must keep the letters on
  // the page.
  std::string p(static_cast<size_t>(kLargeur) * (kHauteur + 1) + 80, '\0');
  const auto encrer = [&](int x, int y) { p[static_cast<size_t>(y) * kLargeur + x] = 1; };
  for (int l = 0; l < kLignes; ++l)
    for (int k = 0; k < kParLigne; ++k) {
      const int x0 = 60 + k * 39;
      const int y0 = 80 + l * 68;
      if (k % 5 == 4) {
        for (int y = 0; y < 4; ++y)
          for (int x = 0; x < 4; ++x) encrer(x0 + 10 + x, y0 + y);
        for (int y = 5; y < 34; ++y)
          for (int x = 0; x < 4; ++x) encrer(x0 + 10 + x, y0 + y);
        continue;
      }
      for (int y = 0; y < 34; ++y)
        for (int x = 0; x < 24; ++x)
          if (x < 3 || x >= 21 || y < 3 || y >= 31) encrer(x0 + x, y0 + y);
    }
  return p;
}

// A temporary folder made the program's own for as long as the object lives. It must exist before
// the code under test looks for its files, and it is deleted with its contents at the end.
class Dossier {
 public:
  Dossier() {
    // mkdtemp writes the final name over the six X's, so this has to be a writable array and not a
    // pointer to a literal.
    char modele[] = "/tmp/bench_separationXXXXXX";
    chemin_ = mkdtemp(modele);
    // Callers append file names directly to the path, hence the closing slash.
    chemin_ += "/";
    definir_dossier_programme(chemin_);
  }
  ~Dossier() { std::filesystem::remove_all(chemin_); }
  const std::string& chemin() const { return chemin_; }

 private:
  std::string chemin_;
};

// Times one separation per iteration, either in memory or from the page written to OCR.tmp. The
// inputs are built once, outside the loop.
void separer(benchmark::State& state, bool coller, bool par_fichiers) {
  const std::string page = page_a4();
  std::vector<uint32_t> pixels(static_cast<size_t>(kLargeur) * kHauteur, 0xFFFFFFFFu);
  table_car_t table(kCaracteresMax);
  int16_t active = 0;
  Entree_separation e;
  if (coller) {
    e.options.filtre_aucun = 0;
    e.options.filtre_coller = -1;
  }
  // The entry holds bare pointers to the pixels, the table and the flag, so these locals must
  // outlive every call made with it. The pixels stay white: the ink is only in the page bytes.
  e.image = {pixels.data(), kLargeur, kHauteur, kLargeur};
  e.table_car = &table;
  e.reconnaissance_active = &active;
  Dossier dossier;
  drapeau_extraction().demarrer();
  int32_t caracteres = 0;
  for (auto _ : state) {
    if (par_fichiers) {
      state.PauseTiming();
      // Each iteration starts without the previous OCR1.tmp and with a newly written page; neither
      // step counts in the time.
      std::filesystem::remove(dossier.chemin() + "OCR1.tmp");
      Binary_file f;
      f.open(dossier.chemin() + "OCR.tmp");
      f.write(1, page);
      f.close();
      state.ResumeTiming();
      caracteres = separation_caracteres(e).caracteres;
    } else {
      // A fresh copy gives each iteration the same ink. Copying these 8.7 million bytes is part of
      // the measured time.
      std::string octets = page;
      caracteres = separer_caracteres(octets, e, [](const Image_car& image, int64_t) {
                     benchmark::DoNotOptimize(image.octets[0]);
                   }).caracteres;
    }
  }
  drapeau_extraction().arreter();
  state.counters["caracteres"] = caracteres;
}

void SeparationA4(benchmark::State& state) { separer(state, false, false); }
void SeparationA4Coller(benchmark::State& state) { separer(state, true, false); }
void SeparationA4Fichiers(benchmark::State& state) { separer(state, false, true); }
BENCHMARK(SeparationA4)->Unit(benchmark::kMillisecond);
BENCHMARK(SeparationA4Coller)->Unit(benchmark::kMillisecond);
BENCHMARK(SeparationA4Fichiers)->Unit(benchmark::kMillisecond);

// A full shape memory of random grids, none equal to the character.
void ecrire_formes(const std::string& dossier) {
  // The fixed seed gives the same shapes on every run, so timings can be compared.
  std::mt19937 alea(42);
  constexpr uint8_t kEtats[3] = {kCasePleine, kCasePartielle, kCaseVide};
  std::string formes;
  for (int s = 0; s < Enr_forme::kDernierEmplacement; ++s) {
    Enr_forme f;
    for (auto& c : f.grille.cases) c = kEtats[alea() % 3];
    f.code.poser(std::string(1, static_cast<char>('a' + s % 26)));
    formes.append(reinterpret_cast<const char*>(&f), sizeof f);
  }
  Binary_file ff;
  ff.open(dossier + "forme.zub");
  ff.write(1, formes);
  std::string compresses;
  for (int i = 0; i < 5000; ++i) {
    Enr_compresse r;
    for (auto& o : r.signature.octets) o = static_cast<uint8_t>(alea());
    r.code.poser("c");
    compresses.append(reinterpret_cast<const char*>(&r), sizeof r);
  }
  Binary_file fc;
  fc.open(dossier + "forme.cmp");
  fc.write(1, compresses);
}

// Times the analysis of one ring-shaped character, with the shape memory declared full so that the
// search has all the slots to consider.
void analyser(benchmark::State& state, bool formes_adaptees) {
  Dossier dossier;
  ecrire_formes(dossier.chemin());
  etat_memoire() = Etat_memoire{};
  etat_memoire().nb_formes = Enr_forme::kDernierEmplacement;
  std::vector<std::string> image(40, std::string(80, ' '));
  for (int y = 2; y < 38; ++y)
    for (int x = 10; x < 40; ++x)
      if (x < 14 || x >= 36 || y < 6 || y >= 34) image[y][x] = '!';
  image[20][60] = '!';  // a weak cell, so that the tolerant pass runs too
  Options_extraction o;
  o.tolerance_forme_0 = 0;
  o.tolerance_maxi = 90;
  // Dropped once, before the loop: shapes kept from an earlier benchmark's folder must not serve
  // here, while later iterations may reuse what the first one read.
  memoire_formes().invalider();
  for (auto _ : state) {
    Caractere car;
    // This is shared state, so it is reset each time to keep one analysis from starting with the
    // result of the last.
    forme_trouvee() = 0;
    analyse_forme(image, car, 10, o, formes_adaptees);
    benchmark::DoNotOptimize(car.car_score);
  }
}

void AnalyseFormeStandard(benchmark::State& state) { analyser(state, false); }
void AnalyseFormeAdaptee(benchmark::State& state) { analyser(state, true); }
BENCHMARK(AnalyseFormeStandard)->Unit(benchmark::kMicrosecond);
BENCHMARK(AnalyseFormeAdaptee)->Unit(benchmark::kMicrosecond);

// The first analysis of an extraction, which reads both files.
void AnalyseFormePremiereLecture(benchmark::State& state) {
  Dossier dossier;
  ecrire_formes(dossier.chemin());
  etat_memoire() = Etat_memoire{};
  etat_memoire().nb_formes = Enr_forme::kDernierEmplacement;
  const std::vector<std::string> image(40, std::string(80, ' '));
  Options_extraction o;
  for (auto _ : state) {
    // Called in every iteration, unlike the single invalidation in analyser, so that each analysis
    // has to read the files again.
    formes_modifiees();
    Caractere car;
    analyse_forme(image, car, 10, o, false);
    benchmark::DoNotOptimize(car.car_score);
  }
}
BENCHMARK(AnalyseFormePremiereLecture)->Unit(benchmark::kMillisecond);

}  // namespace
