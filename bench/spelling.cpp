// The dictionary spelling pass over a page of 3000 characters against the
// shipped French dictionary (345,502 entries; a generated one of 300,000
// entries when the build has not made it), at each level, the delay of a
// stop during the strongest level, and the reading of the dictionary that
// every pass starts with.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>

#include "common/cp1252.h"
#include "correction/spelling/orthographe.h"
#include "page_orthographe.h"

namespace {

constexpr size_t kLongueurPage = 3000;

std::string page() { return page_orthographe(kLongueurPage); }

// The same page with one letter in three replaced at random: few positions
// find a match, so most are looked up twice (on their own, then joined).
std::string page_bruitee() {
  std::string texte = page();
  std::mt19937 alea(777);
  for (auto& c : texte)
    if (c >= 'a' && c <= 'z' && alea() % 3 == 0) c = static_cast<char>('a' + alea() % 26);
  return texte;
}

// The same page as a recognition that could not read some characters leaves
// it: one character in twelve, letters and marks alike, is a "?". A "?" may
// stand for nearly any character, so few entries are rejected early.
std::string page_interrogations() {
  std::string texte = page();
  std::mt19937 alea(4242);
  for (auto& c : texte)
    if (c != '\r' && c != '\n' && c != ' ' && alea() % 12 == 0) c = '?';
  return texte;
}

void BM_PasseInterrogations(benchmark::State& state) {
  const int niveau = static_cast<int>(state.range(0));
  const std::string texte = page_interrogations();
  Poste_orthographe poste;
  for (auto _ : state) benchmark::DoNotOptimize(corriger_orthographe(niveau, texte, dico(), poste));
}
BENCHMARK(BM_PasseInterrogations)->Arg(35)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PasseBruitee(benchmark::State& state) {
  const int niveau = static_cast<int>(state.range(0));
  const std::string texte = page_bruitee();
  Poste_orthographe poste;
  for (auto _ : state) benchmark::DoNotOptimize(corriger_orthographe(niveau, texte, dico(), poste));
}
BENCHMARK(BM_PasseBruitee)->Arg(35)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Passe(benchmark::State& state) {
  const int niveau = static_cast<int>(state.range(0));
  const std::string texte = page();
  Poste_orthographe poste;
  for (auto _ : state) benchmark::DoNotOptimize(corriger_orthographe(niveau, texte, dico(), poste));
  state.counters["entrees"] = static_cast<double>(dico().taille());
}
BENCHMARK(BM_Passe)->Arg(2)->Arg(5)->Arg(10)->Arg(15)->Arg(20)->Arg(25)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Passe)->Arg(35)->Arg(50)->Arg(75)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

// How long a stop asked at a random moment of a level-100 pass takes to end
// it: the host raises the flag after a given number of yields and the time
// from then to the pass's return is measured (the longest of the runs).
class Poste_orthographe_arret : public Poste_orthographe {
 public:
  explicit Poste_orthographe_arret(long cessions) : reste_(cessions) {}
  void ceder() override {
    if (--reste_ == 0) demande_ = std::chrono::steady_clock::now();
  }
  bool arret_demande() override { return reste_ <= 0; }
  std::chrono::steady_clock::time_point demande_{};

 private:
  long reste_;
};

void BM_DelaiArret(benchmark::State& state) {
  const std::string texte = page();
  std::mt19937 alea(99);
  double pire = 0;
  for (auto _ : state) {
    Poste_orthographe_arret poste(1 + static_cast<long>(alea() % 5000));
    benchmark::DoNotOptimize(corriger_orthographe(100, texte, dico(), poste));
    const auto fin = std::chrono::steady_clock::now();
    if (poste.demande_ != std::chrono::steady_clock::time_point{})
      pire = std::max(pire, std::chrono::duration<double, std::milli>(fin - poste.demande_).count());
  }
  state.counters["pire_ms"] = pire;
}
BENCHMARK(BM_DelaiArret)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_LectureDico(benchmark::State& state) {
  const std::string contenu = contenu_dico();
  for (auto _ : state) benchmark::DoNotOptimize(Dico_orthographe::depuis_contenu(contenu));
}
BENCHMARK(BM_LectureDico)->Unit(benchmark::kMillisecond);

}  // namespace
