// The correction dictionary commands over a dictionary of the size shipped
// (the French word list, about 345,000 entries): adding a 300,000-line word
// file, sending a long text, removing text, and decoding the whole file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/langue.h"
#include "common/program.h"
#include "common/text_file.h"
#include "correction/dictionary/ajout_fichier.h"
#include "correction/dictionary/envoi_dico.h"
#include "correction/dictionary/ligne_dico.h"
#include "correction/dictionary/suppression_dico.h"
#include "dictionnaires.h"

namespace {

using dictionnaires::mot;
using dictionnaires::Oui;
using dictionnaires::texte;
using Dossier = dictionnaires::Dico_livre;

// The folder is built on the first call and shared by every benchmark here until the process ends.
// Building it also sets the program folder and the correction language, so a benchmark must call
// this before running a command.
Dossier& dossier() {
  static Dossier d("dico");
  return d;
}

constexpr long kLignesFichier = 300000;

void BM_AjoutFichier300000LignesNouvelles(benchmark::State& state) {
  Dossier& d = dossier();
  std::string fichier;
  // Five base-26 letters give 11,881,376 combinations, so the 300,000 words are all distinct, from
  // "neufaaaaa" on.
  for (long i = 0; i < kLignesFichier; ++i) fichier += mot(i, "neuf") + "\r\n";
  const std::string chemin = d.fichier("mots.txt");
  rewrite_atomically(chemin, chemin + ".tmp", fichier);
  for (auto _ : state) {
    // The words of the pass before would otherwise already be in the dictionary, and this pass
    // would measure known words. The rewrite stays outside the timing.
    state.PauseTiming();
    d.remettre();
    state.ResumeTiming();
    Oui oui;
    Suivi_ajout_fichier suivi;
    const auto b = ajouter_fichier_dico(chemin, oui, suivi);
    benchmark::DoNotOptimize(b.ajoutes);
    state.counters["ajoutes"] = static_cast<double>(b.ajoutes);
    state.counters["lots"] = b.lots;
  }
  // This is the count taken when the folder was built, so the words added above are not in it.
  state.counters["dico"] = static_cast<double>(d.entrees());
}
BENCHMARK(BM_AjoutFichier300000LignesNouvelles)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AjoutFichier300000LignesConnues(benchmark::State& state) {
  Dossier& d = dossier();
  std::string fichier;
  long n = 0;
  parcourir_dico(d.contenu(), [&](std::string_view, std::string_view e) {
    fichier.append(e).append("\r\n");
    return ++n < kLignesFichier;
  });
  const std::string chemin = d.fichier("connus.txt");
  rewrite_atomically(chemin, chemin + ".tmp", fichier);
  for (auto _ : state) {
    Oui oui;
    Suivi_ajout_fichier suivi;
    const auto b = ajouter_fichier_dico(chemin, oui, suivi);
    benchmark::DoNotOptimize(b.ajoutes);
  }
}
BENCHMARK(BM_AjoutFichier300000LignesConnues)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EnvoiTexteEntier(benchmark::State& state) {
  Dossier& d = dossier();
  // A line holds 12 words: 60 lines make 720 words and 2000 lines make 24,000.
  const std::string t = texte(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    d.remettre();
    state.ResumeTiming();
    Oui oui;
    Suivi_envoi suivi;
    const auto b = envoyer_texte_dico(t, oui, suivi);
    state.counters["ecrits"] = static_cast<double>(b.enregistres);
  }
}
BENCHMARK(BM_EnvoiTexteEntier)->Arg(60)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_EnvoiSelection(benchmark::State& state) {
  Dossier& d = dossier();
  const std::string t = texte(state.range(0));
  for (auto _ : state) {
    // Each pass must meet the same words as new ones, so the dictionary is put back untimed.
    state.PauseTiming();
    d.remettre();
    state.ResumeTiming();
    Oui oui;
    benchmark::DoNotOptimize(envoyer_selection_dico(t, oui).enregistres);
  }
}
BENCHMARK(BM_EnvoiSelection)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_SuppressionTexte(benchmark::State& state) {
  // The removal works on the dictionary of the scratch program folder.
  dossier();
  std::string t;
  // The prefix differs from those of the words the other benchmarks add, so the search is for
  // words not found.
  for (long i = 0; i < state.range(0); ++i) t += mot(i, "absent") + "\r\n";
  for (auto _ : state) {
    Oui oui;
    benchmark::DoNotOptimize(supprimer_texte_dico(t, oui, nullptr).reecrit);
  }
}
BENCHMARK(BM_SuppressionTexte)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_DecodageDico(benchmark::State& state) {
  // The reference stays valid because the folder is static, and decoding from memory keeps disk
  // reads out of the timing.
  const std::string& c = dossier().contenu();
  for (auto _ : state) benchmark::DoNotOptimize(entrees_dico(c).size());
  // One pass decodes the whole content, so passes times size gives the throughput.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.size()));
}
BENCHMARK(BM_DecodageDico)->Unit(benchmark::kMillisecond);

}  // namespace
