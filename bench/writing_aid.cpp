// The writing aid over a word base of the shipped size: the lookup of a word
// (exact, prefix only, absent), the check of a 30-word sentence, each
// near-word stage and the whole search, and the snapshot taken again after a
// change. Run in the program folder: the shipped base when it holds one,
// else a synthetic base of 366,000 entries made from Debian's French word
// list (or from generated words without it). Baselines: the literal reading
// of the original (ortho1.zub read again for every operation and every word)
// and a plain scan of the same lines held in memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/text_file.h"
#include "writing_aid/base_mots.h"
#include "writing_aid/homonymes.h"
#include "writing_aid/instantane_base.h"
#include "writing_aid/phrase.h"
#include "writing_aid/recherche_base.h"

namespace {

// The shipped base's size.
constexpr size_t kEntrees = 366000;
constexpr int kMotsPhrase = 30;

// A folder holding the three files: the program folder's when it has a base.
const std::string& dossier() {
  static const std::string d = [] {
    if (std::filesystem::exists(kFichierMots)) return (std::filesystem::current_path() / "").string();
    const std::string tmp = (std::filesystem::temp_directory_path() / "scrivok-bench-aide/").string();
    std::filesystem::create_directories(tmp);
    std::vector<std::string> mots;
    if (auto l = read_lines("/usr/share/dict/french")) {
      for (const auto& m : *l) {
        const std::string c = cp1252::from_utf8(m);
        if (!c.empty() && c.find('?') == std::string::npos) mots.push_back(c);
      }
    }
    for (long i = 0; mots.size() < kEntrees * 95 / 100; ++i) {
      std::string m;
      for (long v = i, c = 0; c < 6; ++c, v /= 26) m.insert(m.begin(), static_cast<char>('a' + v % 26));
      mots.push_back(m);
    }
    // Some spellings have several readings, as in the shipped base.
    std::mt19937 alea(3);
    for (size_t k = mots.size(); k < kEntrees; ++k) mots.push_back(mots[alea() % mots.size()]);
    std::stable_sort(mots.begin(), mots.end(),
                     [](const std::string& a, const std::string& b) { return cp1252::upper(a) < cp1252::upper(b); });
    std::string lignes, fiches, blocs;
    for (const auto& m : mots) {
      lignes += m + "\r\n";
      Fiche_mot f;
      const std::string def = bloc_definition(m, "indicatif pr\xE9sent");
      f.adresse_definition = static_cast<uint32_t>(blocs.size() + 1);
      f.longueur_definition = static_cast<uint16_t>(def.size());
      blocs += def;
      f.adresse_synonymes = static_cast<uint32_t>(blocs.size() + 1);
      f.type_mot = static_cast<uint8_t>(1 + alea() % 5);
      f.drapeaux_mot = static_cast<uint8_t>(alea() % 4);
      fiches += encoder_fiche(f);
    }
    rewrite_atomically(tmp + kFichierMots, tmp + "ortho1.tmp", lignes);
    rewrite_atomically(tmp + kFichierFiches, tmp + "ortho2.tmp", fiches);
    rewrite_atomically(tmp + kFichierBlocs, tmp + "ortho3.tmp", blocs);
    return tmp;
  }();
  return d;
}

const Base_mots& base() { return *instantane_base(dossier()); }

// Words of the base: one that is an entry, a beginning that only prefixes
// entries, and one absent.
struct Mots_cherches {
  std::string exact, prefixe, absent = "zzzqqx";
};
const Mots_cherches& mots_cherches() {
  static const Mots_cherches m = [] {
    Mots_cherches r;
    const Base_mots& b = base();
    r.exact = std::string(b.ligne(b.nb_lignes() / 2));
    for (uint32_t n = b.nb_lignes() / 3; n <= b.nb_lignes(); ++n) {
      const std::string l(b.ligne(n));
      if (l.size() < 6) continue;
      const std::string debut = l.substr(0, l.size() - 2);
      if (b.premiere_egale(cp1252::upper(debut)) == 0) {
        r.prefixe = debut;
        break;
      }
    }
    return r;
  }();
  return m;
}

const std::string& mot(int genre) {
  const Mots_cherches& m = mots_cherches();
  return genre == 0 ? m.exact : genre == 1 ? m.prefixe : m.absent;
}

std::string phrase() {
  const Base_mots& b = base();
  std::mt19937 alea(11);
  std::string s = "Le";
  for (int k = 1; k < kMotsPhrase; ++k) {
    s += ' ';
    s += b.ligne(1 + alea() % b.nb_lignes());
  }
  return s + ".";
}

// The original's reading: ortho1.zub from its first line for each lookup.
uint32_t lecture_litterale(const std::string& w) {
  const std::string W = cp1252::upper(w);
  const auto lignes = read_lines(dossier() + kFichierMots);
  if (!lignes) return 0;
  uint32_t prefixe = 0;
  for (uint32_t n = 1; n <= lignes->size(); ++n) {
    const std::string L = cp1252::upper((*lignes)[n - 1]);
    if (L == W) return n;
    if (prefixe == 0 && L.size() > W.size() && L.compare(0, W.size(), W) == 0) prefixe = n;
  }
  return prefixe;
}

const std::vector<std::string>& lignes_en_memoire() {
  static const std::vector<std::string> l = *read_lines(dossier() + kFichierMots);
  return l;
}

uint32_t balayage_simple(const std::string& w) {
  const std::string W = cp1252::upper(w);
  const auto& lignes = lignes_en_memoire();
  uint32_t prefixe = 0;
  for (uint32_t n = 1; n <= lignes.size(); ++n) {
    const std::string& l = lignes[n - 1];
    if (l.size() < W.size()) continue;
    bool egal = true;
    for (size_t k = 0; k < W.size() && egal; ++k)
      egal = cp1252::upper(static_cast<uint8_t>(l[k])) == static_cast<uint8_t>(W[k]);
    if (!egal) continue;
    if (l.size() == W.size()) return n;
    if (prefixe == 0) prefixe = n;
  }
  return prefixe;
}

void BM_Recherche(benchmark::State& state) {
  const std::string& w = mot(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(chercher_entree(*instantane_base(dossier()), w));
  state.SetLabel(cp1252::to_utf8(w));
}
BENCHMARK(BM_Recherche)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_RechercheLitterale(benchmark::State& state) {
  const std::string& w = mot(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(lecture_litterale(w));
}
BENCHMARK(BM_RechercheLitterale)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_RechercheBalayage(benchmark::State& state) {
  const std::string& w = mot(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(balayage_simple(w));
}
BENCHMARK(BM_RechercheBalayage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_VerificationPhrase(benchmark::State& state) {
  const std::string s = phrase();
  for (auto _ : state) benchmark::DoNotOptimize(conseils_phrase(s, *instantane_base(dossier())));
}
BENCHMARK(BM_VerificationPhrase)->Unit(benchmark::kMicrosecond);

// The words of the sentence, each looked up as the original's check does.
std::vector<std::string> mots_phrase() {
  std::vector<std::string> mots;
  const std::string s = phrase();
  std::string m;
  for (char c : s) {
    if (c == ' ' || c == '.') {
      if (!m.empty()) mots.push_back(m);
      m.clear();
    } else {
      m += c;
    }
  }
  return mots;
}

void BM_VerificationLitterale(benchmark::State& state) {
  const auto mots = mots_phrase();
  for (auto _ : state)
    for (const auto& m : mots) benchmark::DoNotOptimize(lecture_litterale(m));
}
BENCHMARK(BM_VerificationLitterale)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_VerificationBalayage(benchmark::State& state) {
  const auto mots = mots_phrase();
  for (auto _ : state)
    for (const auto& m : mots) benchmark::DoNotOptimize(balayage_simple(m));
}
BENCHMARK(BM_VerificationBalayage)->Unit(benchmark::kMillisecond);

// A five-letter word with l, i, o and au confusions to try.
const std::string kMotHomonymes = "liaison";

void BM_EtapeHomonymes(benchmark::State& state) {
  const int etape = static_cast<int>(state.range(0));
  size_t trouves = 0;
  for (auto _ : state) trouves = lignes_etape_homonymes(*instantane_base(dossier()), kMotHomonymes, etape).size();
  state.counters["trouves"] = static_cast<double>(trouves);
}
BENCHMARK(BM_EtapeHomonymes)->DenseRange(1, kEtapesHomonymes)->Unit(benchmark::kMicrosecond);

void BM_RechercheHomonymes(benchmark::State& state) {
  for (auto _ : state) {
    Liste_homonymes liste;
    const auto b = instantane_base(dossier());
    for (int s = 1; s <= kEtapesHomonymes; ++s)
      for (uint32_t n : lignes_etape_homonymes(*b, kMotHomonymes, s)) liste.ajouter(b->ligne(n), kMotHomonymes);
    benchmark::DoNotOptimize(liste.entrees().size());
  }
}
BENCHMARK(BM_RechercheHomonymes)->Unit(benchmark::kMillisecond);

// Stage 10 as the original runs it: every line of the file read, put in
// small letters and compared with the word.
void BM_EtapeHomonymesLitterale(benchmark::State& state) {
  const std::string& w = kMotHomonymes;
  for (auto _ : state) {
    size_t trouves = 0;
    // The lines held by name: the loop would otherwise run over a vector
    // whose optional is gone once the range is taken.
    const auto lignes = read_lines(dossier() + kFichierMots);
    for (const auto& l : *lignes) {
      const std::string L = cp1252::lower(l);
      if (L.size() != w.size() || L.front() != w.front() || L.back() != w.back()) continue;
      int d = 0;
      for (size_t k = 1; k + 1 < w.size(); ++k) d += L[k] != w[k];
      trouves += d == 1;
    }
    benchmark::DoNotOptimize(trouves);
  }
}
BENCHMARK(BM_EtapeHomonymesLitterale)->Unit(benchmark::kMillisecond);

// The snapshot taken again: a word added at the end of the base (the
// editor's way), and a compacted base read anew.
void BM_InstantaneApresAjout(benchmark::State& state) {
  std::string mots, fiches;
  read_whole_file(dossier() + kFichierMots, mots);
  read_whole_file(dossier() + kFichierFiches, fiches);
  mots += "aaaajout\r\n";
  fiches += std::string(Fiche_mot::kTaille, '\0');
  for (auto _ : state) benchmark::DoNotOptimize(Base_mots::depuis_contenus(mots, fiches));
}
BENCHMARK(BM_InstantaneApresAjout)->Unit(benchmark::kMillisecond);

void BM_InstantaneRelu(benchmark::State& state) {
  const std::string copie = (std::filesystem::temp_directory_path() / "scrivok-bench-aide-copie/").string();
  std::filesystem::create_directories(copie);
  for (const char* f : {kFichierMots, kFichierFiches})
    std::filesystem::copy_file(dossier() + f, copie + f, std::filesystem::copy_options::overwrite_existing);
  for (auto _ : state) {
    // A write of this program makes the next reader look at the files again.
    Binary_file f;
    f.open(copie + kFichierFiches);
    f.write(13, std::string(1, static_cast<char>(1 + state.iterations() % 5)));
    f.close();
    benchmark::DoNotOptimize(instantane_base(copie));
  }
}
BENCHMARK(BM_InstantaneRelu)->Unit(benchmark::kMillisecond);

}  // namespace
