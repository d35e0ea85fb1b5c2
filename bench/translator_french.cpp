// One correction pass of the English-to-French run (determiner agreement,
// article gender, contractions, then conjugation with its elision, both
// options ticked) over a French text as the word loop leaves it, beside the
// stages' literal reference.
//
// The text is tests/e2e/data/texte_fr.txt with each determiner of the
// agreement's table swapped for its counterpart and each verb form of the
// shipped english4.zub put back to its infinitive, repeated to 3,000 and
// 32,000 characters. The lists are the shipped ones, or 20,000 synthetic
// expressions. Run in the program folder (tools/bench.sh translator_french),
// where the shipped word files stand.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <random>
#include <unordered_map>

#include "../tests/translator/french/reference_fr.h"
#include "common/binary_file.h"
#include "common/cp1252.h"
#include "fenetre_banc_trad.h"
#include "translator/contexte_trad.h"
#include "translator/french/conjugaisons_fr.h"
#include "translator/french/etapes_fr.h"
#include "translator/french/index_expressions_fr.h"

namespace fs = std::filesystem;

namespace {

const fs::path kTexte = fs::path(SCRIVOK_SOURCE_DIR) / "tests/e2e/data/texte_fr.txt";
// Synthetic expressions.
constexpr int kExpressionsSynthetiques = 20000;

// Each whole word of `t` that `remplacer` knows (in capitals) replaced,
// its first letter's case kept.
std::string remplacer_mots(const std::string& t, const std::unordered_map<std::string, std::string>& remplacer) {
  std::string r;
  for (size_t i = 0; i < t.size();) {
    if (!lettre_trad(t[i])) {
      r += t[i++];
      continue;
    }
    size_t j = i;
    while (j < t.size() && lettre_trad(t[j])) ++j;
    const std::string mot = t.substr(i, j - i);
    const auto it = remplacer.find(cp1252::upper(mot));
    if (it == remplacer.end()) {
      r += mot;
    } else {
      std::string n = it->second;
      if (cp1252::upper(static_cast<uint8_t>(mot[0])) == static_cast<uint8_t>(mot[0]))
        n[0] = static_cast<char>(cp1252::upper(static_cast<uint8_t>(n[0])));
      r += n;
    }
    i = j;
  }
  return r;
}

// The text as the word loop leaves it, `taille` characters long (cut after a word).
std::string texte_brut(size_t taille) {
  std::string utf8;
  if (!read_whole_file(kTexte.string(), utf8)) return {};
  std::string t = cp1252::from_utf8(utf8);
  while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
  // The determiners of the agreement, each for the first alternative of the
  // first phase that searches it.
  std::unordered_map<std::string, std::string> contraires;
  for (const auto& phase : tables_fr::kPhasesAccord)
    for (std::string_view d : phase.cherches)
      if (!d.empty())
        contraires.try_emplace(cp1252::upper(d.substr(0, d.size() - 1)),
                               std::string(phase.alternatives[0].substr(0, phase.alternatives[0].size() - 1)));
  t = remplacer_mots(t, contraires);
  std::unordered_map<std::string, std::string> infinitifs;
  if (auto lecteur = Lecteur_conjug::ouvrir("english4.zub")) {
    Etape_conjug e;
    while (lecteur->suivante(e))
      if (e.enregistrement)
        for (const std::string& f : e.enr.formes)
          if (!f.empty()) infinitifs.try_emplace(cp1252::upper(f), e.enr.infinitif);
  }
  t = remplacer_mots(t, infinitifs);
  std::string r;
  while (r.size() < taille) r += t + ' ';
  r.resize(taille);
  const size_t fin = r.rfind(' ');
  if (fin != std::string::npos) r.resize(fin);
  return r;
}

const std::string& texte(size_t taille) {
  static std::map<size_t, std::string> textes;
  auto it = textes.find(taille);
  if (it == textes.end()) it = textes.emplace(taille, texte_brut(taille)).first;
  return it->second;
}

std::shared_ptr<const Listes_trad> listes_livrees() {
  static const auto l = charger_listes_trad("./", Noms_fichiers_trad{});
  return l;
}

// Expressions of the text's words and of made-up ones, with determiners.
std::shared_ptr<const Listes_trad> listes_synthetiques() {
  static const auto l = [] {
    std::vector<std::string> mots;
    const std::string& t = texte(32000);
    for (size_t i = 0; i < t.size();) {
      size_t j = i;
      while (j < t.size() && lettre_trad(t[j])) ++j;
      if (j > i) mots.push_back(cp1252::lower(t.substr(i, j - i)));
      i = j + 1;
    }
    std::sort(mots.begin(), mots.end());
    mots.erase(std::unique(mots.begin(), mots.end()), mots.end());
    std::mt19937 hasard(20000);
    const char* const dets[] = {"le", "la", "les", "un", "une", "des", "du", "de", "ce", "cette", "mon", "sa"};
    const auto mot = [&]() -> std::string {
      if (hasard() % 2) return mots[hasard() % mots.size()];
      std::string m;
      for (int k = 0, n = 4 + static_cast<int>(hasard() % 6); k < n; ++k) m += static_cast<char>('a' + hasard() % 26);
      return m;
    };
    std::vector<Trad_enr> expressions;
    for (int i = 0; i < kExpressionsSynthetiques; ++i) {
      std::string f = std::string(dets[hasard() % std::size(dets)]) + ' ' + mot();
      for (int k = 0, n = static_cast<int>(hasard() % 3); k < n; ++k) f += ' ' + mot();
      expressions.push_back({f, "x"});
    }
    return construire_listes(expressions, {});
  }();
  return l;
}

using Etape = void (*)(Contexte_trad&);
struct Jeu {
  Etape accord, genre, contractions, conjugaison;
};
const Jeu kRapide = {accord_determinant, genre_article, contractions_fr, conjugaison_fr};
const Jeu kLitteral = {reference_fr::accord_determinant, reference_fr::genre_article, reference_fr::contractions_fr,
                       reference_fr::conjugaison_fr};

std::string passe(const Jeu& jeu, const std::shared_ptr<const Listes_trad>& listes, const std::string& t) {
  Fenetre_banc fenetre;
  Boites_trad boites;
  Etat_traducteur etat;
  Contexte_trad c(fenetre, boites, listes, "./", etat);
  boites.francais.ecrire(t);
  jeu.accord(c);
  jeu.genre(c);
  jeu.contractions(c);
  jeu.conjugaison(c);
  return boites.francais.texte();
}

// state.range(0): the text's size; range(1): 0 the shipped lists, 1 the
// synthetic ones; range(2): 0 the stages, 1 the literal reference.
void BM_PasseCorrection(benchmark::State& state) {
  const std::string& t = texte(static_cast<size_t>(state.range(0)));
  const auto listes = state.range(1) ? listes_synthetiques() : listes_livrees();
  if (t.empty() || !fs::exists("english4.zub")) {
    state.SkipWithError("run in the program folder, beside english4.zub, with the source tree's test data");
    return;
  }
  const Jeu& jeu = state.range(2) ? kLitteral : kRapide;
  // range(3): 1 times the first pass over a list set, whose index (and every
  // answer it keeps) is made during the pass; 0 the later passes.
  const bool premiere = state.range(3) != 0;
  index_expressions_fr(listes);
  std::string sortie;
  for (auto _ : state) {
    auto l = listes;
    if (premiere) {
      state.PauseTiming();
      l = std::make_shared<const Listes_trad>(*listes);
      state.ResumeTiming();
    }
    sortie = passe(jeu, l, t);
  }
  if (state.range(2) && sortie != passe(kRapide, listes, t)) state.SkipWithError("the stages and the reference differ");
  state.counters["caracteres"] = static_cast<double>(t.size());
  state.counters["expressions"] = static_cast<double>(listes->Lt1.taille());
  state.SetLabel(std::string(state.range(1) ? "synthetic lists" : "shipped lists") +
                 (state.range(2) ? ", literal reference"
                  : premiere     ? ", stages, first pass"
                                 : ", stages"));
}
BENCHMARK(BM_PasseCorrection)
    ->ArgsProduct({{3000, 32000}, {0, 1}, {0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);
BENCHMARK(BM_PasseCorrection)
    ->ArgsProduct({{3000, 32000}, {0, 1}, {1}, {0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// english4.zub read as each of two stages reads it once per call.
void BM_LectureConjugaisons(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Conjugaisons_fr::lire("english4.zub"));
}
BENCHMARK(BM_LectureConjugaisons)->Unit(benchmark::kMillisecond);

// The index of a list set, made once per set.
void BM_IndexExpressions(benchmark::State& state) {
  const auto listes = state.range(0) ? listes_synthetiques() : listes_livrees();
  for (auto _ : state) benchmark::DoNotOptimize(Index_expressions_fr(listes->Lt1));
  state.counters["expressions"] = static_cast<double>(listes->Lt1.taille());
}
BENCHMARK(BM_IndexExpressions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
