// The readers of the program folder's line files and the editor's text
// insertion over files far larger than they need, for time and peak memory
// (run one benchmark at a time under /usr/bin/time -v). The files are made
// beforehand in the folder $SCRIVOK_BANC_FICHIERS:
//   multific.zub  11 set lines, then 300 MB of lines of 1000 bytes
//   aide.ini      header, 120, 340, 1000000, then 1,000,000 "Page : 05"
//   macro.ini     one macro whose first parameter is 10 MB
//   texte.txt     500 MB (sparse: truncate -s 500M)
// bench/lecture_fichiers.sh makes them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "application_banc.h"
#include "common/program.h"
#include "help/aide_ini.h"
#include "macros/fichier_macros.h"
#include "platform/testing.h"
#include "rtf/rtf.h"
#include "shell/startup/fichiers_demarrage.h"

namespace {

bool dossier_pret(benchmark::State& state) {
  const char* d = std::getenv("SCRIVOK_BANC_FICHIERS");
  if (!d) {
    state.SkipWithError("SCRIVOK_BANC_FICHIERS names no folder (see bench/lecture_fichiers.sh)");
    return false;
  }
  definir_dossier_programme(d);
  return true;
}

void BM_multific_demarrage(benchmark::State& state) {
  if (!dossier_pret(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(shell::charger_jeux());
}
BENCHMARK(BM_multific_demarrage)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_aide_ini(benchmark::State& state) {
  if (!dossier_pret(state)) return;
  for (auto _ : state) {
    const auto f = lire_aide_ini(chemin_programme(kFichierAide));
    state.counters["historique"] = f ? static_cast<double>(f->historique.size()) : -1;
  }
}
BENCHMARK(BM_aide_ini)->Iterations(1)->Unit(benchmark::kMillisecond);

// What the macro window reads: the names, then the macro chosen.
void BM_macro_ini(benchmark::State& state) {
  if (!dossier_pret(state)) return;
  for (auto _ : state) {
    const auto lignes = macros::lire_fichier_macros();
    const auto noms = macros::noms_macros(lignes.value_or(macros::Lignes{}));
    benchmark::DoNotOptimize(macros::lire_macro(lignes.value_or(macros::Lignes{}), 0));
    state.counters["macros"] = static_cast<double>(noms.size());
  }
}
BENCHMARK(BM_macro_ini)->Iterations(1)->Unit(benchmark::kMillisecond);

// "Insertion > Texte" of the editor, the file chosen in the open dialog.
void inserer(benchmark::State& state, const std::string& nom) {
  application_banc("bench_lecture_fichiers");
  platform::testing::set_failure_reporter([](const std::string&) {});
  platform::testing::Dialogs dialogues;
  dialogues.answer_message(platform::vbNo);
  rtf& w = forms::rtf();
  w.Show();
  for (auto _ : state) {
    dialogues.answer_open(nom);
    dialogues.answer_message(platform::vbOK);
    platform::testing::pick(w.inserrer_texte);
  }
  forms::detruire_rtf();
}

void BM_insertion_500_mo(benchmark::State& state) {
  if (!dossier_pret(state)) return;
  inserer(state, chemin_programme("texte.txt"));
}
BENCHMARK(BM_insertion_500_mo)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_insertion_dev_zero(benchmark::State& state) { inserer(state, "/dev/zero"); }
BENCHMARK(BM_insertion_dev_zero)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
