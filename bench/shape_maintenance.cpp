// The memory editors' long runs through the windows' own commands, offscreen,
// with the layer's real yield, in a temporary program folder: "+" of the
// character editor over 15000 records, the purge of the shape file, the
// removal of doubles, and how soon a run ends once "Arrêter" is hidden.
// Each has a baseline: a plain loop over the same data in memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/program.h"
#include "common/records.h"
#include "dossier_temporaire.h"
#include "formes_hasard.h"
#include "memory/memoire_precise.h"
#include "memory_editors/editer_fenetre.h"
#include "memory_editors/forme_fenetre.h"
#include "memory_editors/multific.h"
#include "page/reglages_extraction.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/testing.h"
#include "recognition/analyse_forme.h"
#include "recognition/forme.h"

namespace {

namespace script = platform::testing;

constexpr int kEnregistrements = 15000;
constexpr int kEmplacementsOccupes = 5000;
constexpr int kCompresses = 500;
// Slots are numbered from 1 to this value, while the vectors built below often count from 0: slot
// s of the file is then element s - 1.
constexpr int kEmplacements = Enr_forme::kDernierEmplacement;

class Dossier : public Dossier_temporaire {
 public:
  Dossier() : Dossier_temporaire("formes") {}
};

using formes_hasard::code_hasard;
using formes_hasard::ecrire;
using formes_hasard::grille_hasard;
using formes_hasard::image_de;
using formes_hasard::octets_de;

// ---------------------------------------------------------------- "+"

struct Fichiers_plus {
  std::string precis, formes, compresses;
  std::vector<Image_car> images;
};

// 15000 records against 5000 occupied slots and 500 compressed shapes. With
// `reconnus`, record k's grid and text are those of slot k mod 5000 + 1.
Fichiers_plus fichiers_plus(bool reconnus) {
  // A fixed seed for each case keeps the data identical from run to run. The order of the draws
  // matters too: slots first, then compressed shapes, then records.
  std::mt19937 h(reconnus ? 11 : 12);
  Fichiers_plus f;
  std::vector<Enr_forme> slots(kEmplacementsOccupes);
  for (Enr_forme& e : slots) {
    e.grille = grille_hasard(h);
    e.code.poser(code_hasard(h));
    f.formes += octets_de(e);
  }
  for (int i = 0; i < kCompresses; ++i) {
    Enr_compresse c;
    c.signature = signature_forme::depuis(grille_hasard(h));
    c.code.poser(code_hasard(h));
    f.compresses += octets_de(c);
  }
  for (int k = 0; k < kEnregistrements; ++k) {
    Enr_precis r;
    if (reconnus) {
      // Record 12000, for example, takes element 2000, which is slot 2001, with 12000 / 5000 = 2
      // as the second argument of image_de. Each slot thus serves three records.
      const Enr_forme& e = slots[static_cast<size_t>(k % kEmplacementsOccupes)];
      r.image = image_de(e.grille, k / kEmplacementsOccupes);
      r.code = e.code;
    } else {
      // A grid drawn afresh belongs to no slot on purpose, which is why plus expects all 15000
      // records to be left.
      r.image = image_de(grille_hasard(h), k);
      r.code.poser(code_hasard(h));
    }
    f.images.push_back(r.image);
    f.precis += octets_de(r);
  }
  return f;
}

// Each iteration rebuilds folder, files, shared state and window, because a run with recognised
// records empties ocr.zub. Only the click on "+" is meant to be measured.
void plus(benchmark::State& state, bool reconnus) {
  const Fichiers_plus donnees = fichiers_plus(reconnus);
  for (auto _ : state) {
    state.PauseTiming();
    Dossier dossier;
    etat_memoire() = Etat_memoire{};
    reglages_extraction() = Reglages_extraction();  // "Tolérance forme 0%" ticked
    ecrire(dossier.fichier("ocr.zub"), donnees.precis);
    ecrire(dossier.fichier("forme.zub"), donnees.formes);
    ecrire(dossier.fichier("forme.cmp"), donnees.compresses);
    // These two calls come after the files are written, so that the shape memory is set up from
    // this folder and not from the previous iteration's.
    derniere_forme();
    memoire_formes().invalider();
    editer& e = forms::editer();
    e.Show();
    script::activate(e);
    script::Dialogs d;
    // The answer has to be queued before the click, since the click returns only when the run is
    // over.
    d.answer_message(platform::vbYes);
    state.ResumeTiming();
    script::click(e.Command1);
    state.PauseTiming();
    // The file size tells how many records remain: 0 when all are recognised, 15000 when none is.
    // Any other count marks the benchmark as failed, so a fast but wrong run is not reported as a
    // result.
    const auto restants = std::filesystem::file_size(dossier.fichier("ocr.zub")) / Enr_precis::kTaille;
    if (restants != (reconnus ? 0u : static_cast<uintmax_t>(kEnregistrements)))
      state.SkipWithError("the records left are not those expected");
    forms::detruire_fenetres_memoire();
    state.ResumeTiming();
  }
}
void BM_plus_aucun_reconnu(benchmark::State& state) { plus(state, false); }
void BM_plus_tous_reconnus(benchmark::State& state) { plus(state, true); }
BENCHMARK(BM_plus_aucun_reconnu)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_plus_tous_reconnus)->Unit(benchmark::kMillisecond)->Iterations(3);

// The baseline for the case where nothing is recognised: the same 15000 analyses called directly,
// without window, dialogs or rewriting of ocr.zub.
void BM_plus_reference_analyse_forme(benchmark::State& state) {
  const Fichiers_plus donnees = fichiers_plus(false);
  Dossier dossier;
  etat_memoire() = Etat_memoire{};
  ecrire(dossier.fichier("forme.zub"), donnees.formes);
  ecrire(dossier.fichier("forme.cmp"), donnees.compresses);
  derniere_forme();
  memoire_formes().invalider();
  std::vector<std::vector<std::string>> lignes;
  // The images are turned into lines before the loop, so the baseline times the analysis alone.
  for (const Image_car& im : donnees.images) lignes.push_back(im.lignes());
  const Options_extraction options;  // "Tolérance forme 0%" ticked
  for (auto _ : state) {
    for (const auto& l : lignes) {
      Caractere car;
      // Both starting values are set again for each record, because forme_trouvee is shared and
      // would otherwise carry over from the record before.
      car.car_score = 1;
      forme_trouvee() = 21000;
      analyse_forme(l, car, 0, options, false);
      benchmark::DoNotOptimize(car.car_score);
    }
  }
}
BENCHMARK(BM_plus_reference_analyse_forme)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---------------------------------------------------------------- purge

// The shape file of a purge: `occupes` slots of 1..19999, chosen at random
// when fewer than all, with random codes.
std::string fichier_purge(int occupes) {
  std::mt19937 h(21);
  // Shuffling the slot indices and taking the first `occupes` of them gives distinct places, so
  // exactly that many slots are filled. `occupes` must not exceed kEmplacements.
  std::vector<int> places(kEmplacements);
  for (int s = 0; s < kEmplacements; ++s) places[static_cast<size_t>(s)] = s;
  std::shuffle(places.begin(), places.end(), h);
  std::vector<Enr_forme> slots(kEmplacements);
  // Unused slots need the blank grid set explicitly, as the empty record they are compared with
  // later is built the same way.
  for (Enr_forme& e : slots) e.grille.cases.fill(kCaseVide);
  for (int i = 0; i < occupes; ++i) {
    Enr_forme& e = slots[static_cast<size_t>(places[static_cast<size_t>(i)])];
    e.grille = grille_hasard(h);
    e.code.poser(code_hasard(h));
  }
  std::string octets;
  for (const Enr_forme& e : slots) octets += octets_de(e);
  return octets;
}

// Gathers the records that differ from the empty one, whatever their slot. Comparing two such sets
// accepts any reordering but reveals a lost, altered or duplicated record, which is what executer
// checks. An incomplete record at the end is ignored.
std::multiset<std::string> occupes(const std::string& fichier) {
  Enr_forme vide;
  vide.grille.cases.fill(kCaseVide);
  const std::string v = octets_de(vide);
  std::multiset<std::string> m;
  for (size_t p = 0; p + Enr_forme::kTaille <= fichier.size(); p += Enr_forme::kTaille)
    if (fichier.compare(p, Enr_forme::kTaille, v) != 0) m.insert(fichier.substr(p, Enr_forme::kTaille));
  return m;
}

using formes_hasard::lire;

// A run from the shape editor's menu, its closing message answered. With
// `arret_ms` above 0 a timer hides "Arrêter" then; the counter says how long
// the run took to end after it.
void executer(benchmark::State& state, const std::string& fichier, bool purge, int arret_ms) {
  // Neither command should change the set of records here: the purge only moves them, and the
  // removal of doubles is given distinct shapes.
  const std::multiset<std::string> avant = occupes(fichier);
  double apres_arret_ms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Dossier dossier;
    etat_memoire() = Etat_memoire{};
    ecrire(dossier.fichier("forme.zub"), fichier);
    ::forme& f = forms::forme();
    f.Show();
    script::activate(f);
    script::Dialogs d;
    if (!purge) d.answer_message(platform::vbOK);
    // The zero time point means that the timer has not fired yet, which is tested after the run.
    std::chrono::steady_clock::time_point arret{};
    if (arret_ms > 0)
      script::after(arret_ms, [&f, &arret] {
        arret = std::chrono::steady_clock::now();
        script::click(f.Commande2);
      });
    state.ResumeTiming();
    script::pick(purge ? f.menu_purger : f.menusupd);
    state.PauseTiming();
    if (arret_ms > 0) {
      // A run shorter than the delay would measure nothing, so it is reported as an error.
      if (arret == std::chrono::steady_clock::time_point{}) state.SkipWithError("the run ended before the stop");
      apres_arret_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - arret).count();
    }
    // This also holds for a stopped run: a stop halfway must leave every record in the file.
    if (occupes(lire(dossier.fichier("forme.zub"))) != avant) state.SkipWithError("the records changed");
    forms::detruire_fenetres_memoire();
    state.ResumeTiming();
  }
  if (arret_ms > 0) state.counters["fin_apres_arret_ms"] = apres_arret_ms / static_cast<double>(state.iterations());
}

void BM_purge_19999_occupes(benchmark::State& state) { executer(state, fichier_purge(kEmplacements), true, 0); }
void BM_purge_5000_occupes(benchmark::State& state) { executer(state, fichier_purge(5000), true, 0); }
BENCHMARK(BM_purge_19999_occupes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_purge_5000_occupes)->Unit(benchmark::kMillisecond)->Iterations(3);

// The three phases as they read, on an array of the records in memory.
void BM_purge_reference(benchmark::State& state, int n) {
  const std::string fichier = fichier_purge(n);
  Enr_forme vide;
  vide.grille.cases.fill(kCaseVide);
  const auto est_vide = [&vide](const Enr_forme& e) { return std::memcmp(&e, &vide, sizeof e) == 0; };
  // Packs the code's bytes into one number, first byte highest and letters in upper case, so
  // comparing numbers compares codes without regard to case. The bytes "ab" and three spaces give
  // 0x4142202020.
  const auto clef = [](const Enr_forme& e) {
    uint64_t k = 0;
    for (uint8_t b : e.code.octets) k = (k << 8) | cp1252::upper(b);
    return k;
  };
  int64_t echanges = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // One element more than the file holds, because the search for an occupied slot below runs up
    // to and including index kEmplacements.
    std::vector<Enr_forme> r(kEmplacements + 1);
    std::memcpy(r.data(), fichier.data(), fichier.size());
    state.ResumeTiming();
    // Phase one: a record whose code has no byte above the space becomes entirely empty, grid
    // included. Without this, est_vide, which compares the whole record, would miss it.
    for (Enr_forme& e : r)
      if (std::all_of(e.code.octets.begin(), e.code.octets.end(), [](uint8_t b) { return b < 33; })) e = vide;
    // Phase two packs the occupied slots to the front. With A, empty, empty, B, the hole at 1
    // takes B from 3, giving A, B, empty, empty; at 2 nothing is left to move and the loop ends.
    for (int t = 0; t < kEmplacements; ++t) {
      if (!est_vide(r[static_cast<size_t>(t)])) continue;
      int u = t + 1;
      while (u <= kEmplacements && r[static_cast<size_t>(u)].code.libre()) ++u;
      if (u > kEmplacements) break;
      std::swap(r[static_cast<size_t>(t)], r[static_cast<size_t>(u)]);
    }
    // Phase three sorts by exchange. `precedent` is the key placed last, starting at five spaces,
    // and no key still to be placed is below it. Keys B, A, A become A, B, A on the first pass,
    // then A, A, B after one more exchange.
    uint64_t precedent = 0x2020202020ULL;
    int borne = kEmplacements - 1;
    bool premier = true;
    for (int i = 0; i < kEmplacements; ++i) {
      // A record with the key just placed is already where it belongs, so a group of equal codes
      // costs no further scans.
      if (clef(r[static_cast<size_t>(i)]) == precedent) continue;
      bool trouve = false;
      bool fini = false;
      int dernier = 0;
      for (int q = i + 1; q <= borne; ++q) {
        if (est_vide(r[static_cast<size_t>(q)])) continue;
        dernier = q;
        trouve = true;
        if (est_vide(r[static_cast<size_t>(i)]) || clef(r[static_cast<size_t>(q)]) < clef(r[static_cast<size_t>(i)])) {
          std::swap(r[static_cast<size_t>(i)], r[static_cast<size_t>(q)]);
          ++echanges;
          // Nothing smaller than `precedent` remains, so once position i holds that key the rest
          // of the scan cannot improve it.
          if (clef(r[static_cast<size_t>(i)]) == precedent) {
            fini = true;
            break;
          }
        }
      }
      if (fini) continue;
      // The first complete scan finds the last occupied slot, and later scans stop there instead
      // of crossing the empty tail. With 5000 occupied slots this spares some 15000 steps a scan.
      if (premier) {
        borne = dernier;
        premier = false;
      }
      // No occupied slot follows i, so the order is complete.
      if (!trouve) break;
      precedent = clef(r[static_cast<size_t>(i)]);
    }
    benchmark::DoNotOptimize(r.data());
  }
  // The exchanges add up over all iterations and are divided to give those of one purge.
  state.counters["echanges"] = static_cast<double>(echanges) / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(BM_purge_reference, 19999_occupes, kEmplacements)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_purge_reference, 5000_occupes, 5000)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---------------------------------------------------------------- doubles

std::string fichier_doubles() {
  std::mt19937 h(31);
  std::string octets;
  for (int s = 1; s <= kEmplacements; ++s) {
    Enr_forme e;
    e.grille = grille_hasard(h);
    e.code.poser(code_hasard(h));
    octets += octets_de(e);
  }
  return octets;
}

void BM_doubles_19999_distincts(benchmark::State& state) { executer(state, fichier_doubles(), false, 0); }
BENCHMARK(BM_doubles_19999_distincts)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same quadratic pass over packed grids in memory: every occupied slot
// against every other, a 2 of the covering slot matching anything.
void BM_doubles_reference(benchmark::State& state) {
  const std::string fichier = fichier_doubles();
  // Element 0 stays unused, so indices are the slot numbers.
  std::vector<Grille_paquet> paquets(kEmplacements + 1);
  std::vector<Grille_paquet> masques(kEmplacements + 1);
  for (int s = 1; s <= kEmplacements; ++s) {
    Enr_forme e;
    std::memcpy(&e, fichier.data() + static_cast<size_t>(s - 1) * Enr_forme::kTaille, sizeof e);
    paquets[static_cast<size_t>(s)] = Grille_paquet::depuis(e.grille);
    for (int k = 0; k < 4; ++k) {
      const uint64_t w = paquets[static_cast<size_t>(s)].mots[k];
      // Each cell takes two bits. A pair holding 2 has its high bit set and its low bit clear, and
      // `deux` marks its low bit. For the bits 1001, a 2 above a 1, `deux` is 0100 and the mask
      // 0011, so only the lower cell is compared.
      const uint64_t deux = (w >> 1) & ~w & 0x5555555555555555ULL;
      masques[static_cast<size_t>(s)].mots[k] = ~(deux | (deux << 1));
    }
  }
  for (auto _ : state) {
    int couverts = 0;
    for (int o = 1; o <= kEmplacements; ++o)
      for (int u = 1; u <= kEmplacements; ++u) {
        if (u == o) continue;
        const auto& pu = paquets[static_cast<size_t>(u)];
        const auto& po = paquets[static_cast<size_t>(o)];
        const auto& m = masques[static_cast<size_t>(u)];
        bool couvre = true;
        // The comparison ends at the first word that differs, which on random grids is usually the
        // first one.
        for (int k = 0; k < 4 && couvre; ++k) couvre = ((pu.mots[k] ^ po.mots[k]) & m.mots[k]) == 0;
        if (couvre) {
          ++couverts;
          // One covering slot is enough, so a slot is counted at most once.
          break;
        }
      }
    benchmark::DoNotOptimize(couverts);
  }
}
BENCHMARK(BM_doubles_reference)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---------------------------------------------------------------- stop

void BM_arret_purge(benchmark::State& state) { executer(state, fichier_purge(kEmplacements), true, 200); }
void BM_arret_doubles(benchmark::State& state) { executer(state, fichier_doubles(), false, 200); }
BENCHMARK(BM_arret_purge)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_arret_doubles)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// A main of its own is needed because the windows require an application object before any
// benchmark runs.
int main(int argc, char** argv) {
  // Set before the application is created, since Qt chooses its platform then. The final 0 keeps a
  // value already present in the environment, so the windows can still be shown on a real screen.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::Application app(argc, argv);
  // The windows' dialogs take scripted answers; one that was not scripted is said.
  script::set_failure_reporter([](const std::string& m) { std::fprintf(stderr, "%s\n", m.c_str()); });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
