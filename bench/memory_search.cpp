// Speed of the exact-character memory: the nearest and the exact search of one
// image over a full memory of 15000 random records (the eight banks in the
// callers' order), a plain scan of the same bytes for comparison, the load
// of a full 15000-record file, and for files of 50,000 and 1,000,000 records
// the same two searches over the records past the banks and the copy of them
// taken from the file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "common/binary_file.h"
#include "common/diff_tables.h"
#include "common/program.h"
#include "memory/memoire_internal.h"
#include "memory/memoire_precise.h"

namespace {

constexpr int64_t kOctetsImages = static_cast<int64_t>(kEnregistrementsEnMemoire) * Image_car::kTaille;

std::string enregistrements_au_hasard(uint32_t graine, int octets_blancs_en_tete,
                                      int nombre = kEnregistrementsEnMemoire) {
  std::mt19937 alea(graine);
  std::string s(static_cast<size_t>(nombre) * Enr_precis::kTaille, '\0');
  for (int k = 0; k < nombre; ++k) {
    char* r = s.data() + static_cast<size_t>(k) * Enr_precis::kTaille;
    for (int i = octets_blancs_en_tete; i < Image_car::kTaille; ++i) r[i] = static_cast<char>(alea());
    r[400] = static_cast<char>('A' + k % 26);
  }
  return s;
}

void remplir_memoire(int octets_blancs_en_tete = 0) {
  const std::string s = enregistrements_au_hasard(12345, octets_blancs_en_tete);
  for (int k = 1; k <= kEnregistrementsEnMemoire; ++k)
    memoire_precise().poser(
        k, reinterpret_cast<const uint8_t*>(s.data()) + static_cast<size_t>(k - 1) * Enr_precis::kTaille);
}

Image_car image_au_hasard(int octets_blancs_en_tete = 0) {
  std::mt19937 alea(999);
  Image_car image;
  for (int i = octets_blancs_en_tete; i < Image_car::kTaille; ++i) image.octets[i] = static_cast<uint8_t>(alea());
  return image;
}

// The whole memory, bank after bank, as the recognition cascade walks it.
void toutes_les_banques(const Image_car& image, Caractere& car, float tol_ocr, float tol_maxi) {
  for (int b = 1; b <= kBanques; ++b) {
    recherche_proche(b, image, car, tol_ocr, tol_maxi);
    if (car.car_score <= tol_ocr) return;
  }
}

void ProcheSansAbandon(benchmark::State& state) {
  remplir_memoire();
  drapeau_extraction().demarrer();
  const Image_car image = image_au_hasard();
  for (auto _ : state) {
    Caractere car;  // car_score 3201
    toutes_les_banques(image, car, 0, 3200);
    benchmark::DoNotOptimize(car);
  }
  state.SetBytesProcessed(state.iterations() * kOctetsImages);
}
BENCHMARK(ProcheSansAbandon)->Unit(benchmark::kMicrosecond);

void ProcheTolerancesBoite40(benchmark::State& state) {
  remplir_memoire();
  drapeau_extraction().demarrer();
  const Image_car image = image_au_hasard();
  for (auto _ : state) {
    Caractere car;
    toutes_les_banques(image, car, 24, 48);
    benchmark::DoNotOptimize(car);
  }
  state.SetBytesProcessed(state.iterations() * kOctetsImages);
}
BENCHMARK(ProcheTolerancesBoite40)->Unit(benchmark::kMicrosecond);

void ExacteSansResultat(benchmark::State& state) {
  const int blancs = static_cast<int>(state.range(0));
  remplir_memoire(blancs);
  const Image_car image = image_au_hasard(blancs);
  for (auto _ : state) {
    Caractere car;
    for (int b = 1; b <= kBanques && car.car_score != 0; ++b) recherche_exacte(b, image, car);
    benchmark::DoNotOptimize(car);
  }
  state.SetBytesProcessed(state.iterations() * kOctetsImages);
}
// 0: random records; 200: every image blank in its top half, as letters are.
BENCHMARK(ExacteSansResultat)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

// The yardstick: the xor and popcount of every word of the memory against the
// image, with no test, no bookkeeping and no early exit.
__attribute__((target("popcnt"))) int64_t balayage_simple(const Memoire_precise& memoire, const uint64_t* image) {
  constexpr int kTete = Memoire_precise::kMotsTete;
  int64_t t0 = 0, t1 = 0;
  for (int k = 1; k <= kEnregistrementsEnMemoire; ++k) {
    const uint64_t* tete = memoire.tete(k);
    const uint64_t* reste = memoire.reste(k);
    for (int w = 0; w < kTete; w += 2) {
      t0 += std::popcount(tete[w] ^ image[w]);
      t1 += std::popcount(tete[w + 1] ^ image[w + 1]);
    }
    for (int w = 0; w < Memoire_precise::kMotsReste; w += 2) {
      t0 += std::popcount(reste[w] ^ image[kTete + w]);
      t1 += std::popcount(reste[w + 1] ^ image[kTete + w + 1]);
    }
  }
  return t0 + t1;
}

void BalayageSimple(benchmark::State& state) {
  remplir_memoire();
  const Image_car image = image_au_hasard();
  uint64_t mots[Memoire_precise::kMotsImage];
  std::memcpy(mots, image.octets.data(), sizeof mots);
  for (auto _ : state) benchmark::DoNotOptimize(balayage_simple(memoire_precise(), mots));
  state.SetBytesProcessed(state.iterations() * kOctetsImages);
}
BENCHMARK(BalayageSimple)->Unit(benchmark::kMicrosecond);

// A scratch program folder whose ocr.zub holds `nombre` random records,
// written a block at a time so that a large file needs no room of its own;
// empty when it cannot be made.
std::string dossier_avec_memoire(int nombre, uint32_t graine) {
  constexpr int kBloc = 10000;
  std::string dossier = (std::filesystem::temp_directory_path() / "scrivok-bench-XXXXXX").string();
  if (!::mkdtemp(dossier.data())) return {};
  dossier += "/";
  std::ofstream f(dossier + "ocr.zub", std::ios::binary);
  for (int k = 0; k < nombre; k += kBloc) {
    const std::string s = enregistrements_au_hasard(graine + static_cast<uint32_t>(k), 0, std::min(kBloc, nombre - k));
    f.write(s.data(), static_cast<std::streamsize>(s.size()));
  }
  return dossier;
}

void ChargementComplet(benchmark::State& state) {
  const std::string dossier = dossier_avec_memoire(kEnregistrementsEnMemoire, 4242);
  if (dossier.empty()) {
    state.SkipWithError("mkdtemp");
    return;
  }
  definir_dossier_programme(dossier);
  etat_memoire().fichiers = jeu_fichiers::du_jeu(0);
  for (auto _ : state) charger_memoire_precise();
  state.SetBytesProcessed(state.iterations() * kEnregistrementsEnMemoire * Enr_precis::kTaille);
  std::error_code ec;
  std::filesystem::remove_all(dossier, ec);
}
BENCHMARK(ChargementComplet)->Unit(benchmark::kMillisecond);

// Files of 50,000 and 1,000,000 records, open as number 1 as a recognition
// run holds it: the searches over the first 15,000 records past the banks,
// as many as the banks hold, and over all of them (35,000 and 985,000), whose
// time a record should not depend on the file's length; and the copy of them
// taken from the file. Each file is made once for the whole run.
constexpr int kPetitFichier = 50000;
constexpr int kGrandFichier = 1000000;

class Fichiers_hors_banques {
 public:
  ~Fichiers_hors_banques() {
    fichiers_ouverts().close_all();
    std::error_code ec;
    for (const std::string& d : dossiers_)
      if (!d.empty()) std::filesystem::remove_all(d, ec);
  }
  // The path of a file of `nombre` records, made at the first call; empty when it cannot be made.
  std::string fichier(int nombre) {
    std::string& d = nombre == kGrandFichier ? dossiers_[1] : dossiers_[0];
    if (d.empty()) d = dossier_avec_memoire(nombre, 777);
    return d.empty() ? d : d + "ocr.zub";
  }

 private:
  std::string dossiers_[2];
};

Fichiers_hors_banques& fichiers_hors_banques() {
  static Fichiers_hors_banques f;
  return f;
}

// Opens the file of `nombre` records as number 1 and takes its copy; false
// when the file cannot be made.
bool ouvrir_hors_banques(int nombre) {
  const std::string chemin = fichiers_hors_banques().fichier(nombre);
  if (chemin.empty() || !fichiers_ouverts().open(1, chemin)) return false;
  hors_banques_a_jour();
  return true;
}

// The nearest search with the tolerances of a 40 x 40 box, or the exact one,
// over the first range(1) records past the banks of a file of range(0).
void RechercheHorsBanques(benchmark::State& state, bool exacte) {
  if (!ouvrir_hors_banques(static_cast<int>(state.range(0)))) return state.SkipWithError("mkdtemp");
  const Image_car image = image_au_hasard();
  const int64_t n = state.range(1);
  for (auto _ : state) {
    Caractere car;
    if (exacte) recherche_exacte_hors_banques(image, 1, n, car);
    else recherche_proche_hors_banques(image, 1, n, car, 24, 48);
    benchmark::DoNotOptimize(car);
  }
  state.SetBytesProcessed(state.iterations() * n * Image_car::kTaille);
  state.SetItemsProcessed(state.iterations() * n);
}
void tailles_hors_banques(benchmark::internal::Benchmark* b) {
  for (const int nombre : {kPetitFichier, kGrandFichier}) {
    b->Args({nombre, kEnregistrementsEnMemoire});
    b->Args({nombre, nombre - kEnregistrementsEnMemoire});
  }
}
BENCHMARK_CAPTURE(RechercheHorsBanques, proche, false)->Apply(tailles_hors_banques)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RechercheHorsBanques, exacte, true)->Apply(tailles_hors_banques)->Unit(benchmark::kMicrosecond);

// The copy taken again, as at the start of every recognition run.
void CopieHorsBanques(benchmark::State& state) {
  const int nombre = static_cast<int>(state.range(0));
  if (!ouvrir_hors_banques(nombre)) return state.SkipWithError("mkdtemp");
  const std::string chemin = fichiers_ouverts().file(1).path();
  for (auto _ : state) {
    fichiers_ouverts().open(1, chemin);
    benchmark::DoNotOptimize(hors_banques_a_jour());
  }
  state.SetBytesProcessed(state.iterations() * (nombre - kEnregistrementsEnMemoire) * Enr_precis::kTaille);
}
BENCHMARK(CopieHorsBanques)->Arg(kPetitFichier)->Arg(kGrandFichier)->Unit(benchmark::kMillisecond);

}  // namespace
