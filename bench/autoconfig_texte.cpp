// The auto-configuration's trial text: the assembly of a whole page of 3000
// boxes, the two replacement tables over a 3000-character text (with and
// without a pair of rules that undo each other), and the four trial spelling
// passes over a 300-character sample against the shipped dictionary, beside
// the main 100 % pass on the same sample, with the delay of a stop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>

#include "autoconfig/mise_en_texte_auto.h"
#include "autoconfig/orthographe_auto.h"
#include "autoconfig/remplacements_auto.h"
#include "common/cp1252.h"
#include "correction/spelling/orthographe.h"
#include "page_boites.h"
#include "page_orthographe.h"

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

constexpr size_t kLongueurEchantillon = 300;

// The sample cut back to its last whole word.
const std::string& echantillon() {
  static const std::string texte = [] {
    std::string t = page_orthographe(kLongueurEchantillon);
    const size_t fin = t.find_last_of(" \xA4\n");
    return fin == std::string::npos ? t : t.substr(0, fin);
  }();
  return texte;
}

using Passe_essai = std::string (*)(std::string, const Dico_orthographe&, Poste_essai&);

void passe_essai(benchmark::State& state, Passe_essai passe) {
  Poste_essai poste;
  std::string resultat;
  for (auto _ : state) benchmark::DoNotOptimize(resultat = passe(echantillon(), dico(), poste));
  state.counters["caracteres"] = static_cast<double>(echantillon().size());
  state.counters["resultat"] = static_cast<double>(resultat.size());
}

void BM_Orthographe25Auto(benchmark::State& state) { passe_essai(state, orthographe_25_auto); }
void BM_Orthographe50Auto(benchmark::State& state) { passe_essai(state, orthographe_50_auto); }
void BM_Orthographe75Auto(benchmark::State& state) { passe_essai(state, orthographe_75_auto); }
void BM_Orthographe100Auto(benchmark::State& state) { passe_essai(state, orthographe_100_auto); }
BENCHMARK(BM_Orthographe25Auto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Orthographe50Auto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Orthographe75Auto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Orthographe100Auto)->Unit(benchmark::kMillisecond);

void BM_QuatrePassesAuto(benchmark::State& state) {
  Poste_essai poste;
  for (auto _ : state)
    for (Passe_essai p : {orthographe_100_auto, orthographe_25_auto, orthographe_50_auto, orthographe_75_auto})
      benchmark::DoNotOptimize(p(echantillon(), dico(), poste));
}
BENCHMARK(BM_QuatrePassesAuto)->Unit(benchmark::kMillisecond);

// The main pass of the same level on the same sample.
void BM_Orthographe100(benchmark::State& state) {
  Poste_orthographe poste;
  for (auto _ : state) benchmark::DoNotOptimize(orthographe_100(echantillon(), dico(), poste));
}
BENCHMARK(BM_Orthographe100)->Unit(benchmark::kMillisecond);

// How long a stop takes to end a 100 % trial pass: a click is seen at the
// next yield, so the longest time between two yields, then the time from the
// yield that raises the flag to the pass's return (the longest of the runs).
class Poste_essai_arret : public Poste_essai {
 public:
  explicit Poste_essai_arret(long cessions) : reste_(cessions) {}
  void ceder() override {
    const auto maintenant = std::chrono::steady_clock::now();
    if (precedente_ != std::chrono::steady_clock::time_point{})
      ecart_maxi_ = std::max(ecart_maxi_, std::chrono::duration<double, std::milli>(maintenant - precedente_).count());
    precedente_ = maintenant;
    if (--reste_ == 0) demande_ = maintenant;
  }
  bool arret_demande() override { return reste_ <= 0; }
  std::chrono::steady_clock::time_point demande_{};
  double ecart_maxi_ = 0;

 private:
  long reste_;
  std::chrono::steady_clock::time_point precedente_{};
};

void BM_DelaiArretAuto(benchmark::State& state) {
  std::mt19937 alea(99);
  double pire = 0, entre_cessions = 0;
  for (auto _ : state) {
    Poste_essai_arret poste(1 + static_cast<long>(alea() % 2000));
    benchmark::DoNotOptimize(orthographe_100_auto(echantillon(), dico(), poste));
    const auto fin = std::chrono::steady_clock::now();
    entre_cessions = std::max(entre_cessions, poste.ecart_maxi_);
    if (poste.demande_ != std::chrono::steady_clock::time_point{})
      pire = std::max(pire, std::chrono::duration<double, std::milli>(fin - poste.demande_).count());
  }
  state.counters["entre_cessions_ms"] = entre_cessions;
  state.counters["apres_cession_ms"] = pire;
}
BENCHMARK(BM_DelaiArretAuto)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
