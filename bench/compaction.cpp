// The two compactions of the writing aid, and the making of the word base the
// program ships.
// - The word base: the shipped base (run in the program folder; a synthetic
//   base of the same size without it) compacted, beside a plain baseline that
//   reads the three files, stable-sorts the lines with their records and
//   writes them back, without sharing blocks.
// - The image store: 200 MB, 1000 pictures of 100 bytes to 2 MB, 100 of them
//   deleted, compacted into a new store, beside std::filesystem::copy_file of
//   the same store (with and without its flush to the disk, which the commit
//   of the new store needs) and the original's move of the bytes in place,
//   in pieces of at most 1000 bytes and never longer than the deleted picture.
// - The generator of the shipped base, timed once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/text_file.h"
#include "writing_aid/base_mots.h"
#include "writing_aid/bibliotheque_images.h"
#include "writing_aid/compactage_base.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kEntrees = 366000;
constexpr int kImages = 1000;
constexpr int kImagesSupprimees = 100;
constexpr int64_t kImageMaximale = 2 << 20;  // bytes
constexpr int64_t kPieceOriginale = 1000;    // bytes

fs::path executable() {
  char exe[PATH_MAX] = {};
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  return fs::path(std::string(exe, n > 0 ? static_cast<size_t>(n) : 0));
}

fs::path temporaire(const std::string& nom) {
  const fs::path d = fs::temp_directory_path() / ("scrivok-bench-" + nom);
  fs::create_directories(d);
  return d;
}

// The three files of the base to compact, kept aside and copied in before each run.
const Contenus_base& base_source() {
  static const Contenus_base b = [] {
    Contenus_base c;
    if (read_whole_file(kFichierMots, c.mots) && read_whole_file(kFichierFiches, c.fiches) &&
        read_whole_file(kFichierBlocs, c.blocs))
      return c;
    // Words in base 26, each with a definition of one of 5000 texts and some synonyms.
    std::mt19937 alea(5);
    for (size_t i = 0; i < kEntrees; ++i) {
      std::string m;
      for (size_t v = alea() % 400000, k = 0; k < 6; ++k, v /= 26) m += static_cast<char>('a' + v % 26);
      c.mots += m + "\r\n";
      Fiche_mot f;
      const std::string def = bloc_definition(m.substr(0, 3), "texte " + std::to_string(alea() % 5000));
      f.adresse_definition = static_cast<uint32_t>(c.blocs.size() + 1);
      f.longueur_definition = static_cast<uint16_t>(def.size());
      c.blocs += def;
      const std::string syn = i % 20 == 0 ? "synonyme\r\nautre" : "";
      f.adresse_synonymes = static_cast<uint32_t>(c.blocs.size() + 1);
      f.longueur_synonymes = static_cast<uint16_t>(syn.size());
      c.blocs += syn;
      f.type_mot = static_cast<uint8_t>(1 + alea() % 5);
      c.fiches += encoder_fiche(f);
    }
    return c;
  }();
  return b;
}

std::string preparer_base() {
  const std::string d = temporaire("base").string() + "/";
  const Contenus_base& b = base_source();
  for (const auto& [nom, contenu] :
       {std::pair{kFichierMots, &b.mots}, {kFichierFiches, &b.fiches}, {kFichierBlocs, &b.blocs}})
    rewrite_atomically(d + nom, d + nom + ".tmp", *contenu);
  return d;
}

void BM_CompactageBase(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const std::string d = preparer_base();
    state.ResumeTiming();
    const Resultat_compactage r = compacter_base_mots(d);
    benchmark::DoNotOptimize(r.mots);
    state.counters["entrees"] = static_cast<double>(r.mots);
  }
}
BENCHMARK(BM_CompactageBase)->Unit(benchmark::kMillisecond)->Iterations(3);

// Read, sort the lines with their records, write back: no check, no sharing.
void BM_CompactageBaseSimple(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const std::string d = preparer_base();
    state.ResumeTiming();
    std::string mots, fiches, blocs;
    read_whole_file(d + kFichierMots, mots);
    read_whole_file(d + kFichierFiches, fiches);
    read_whole_file(d + kFichierBlocs, blocs);
    const std::vector<std::string> lignes = split_lines(mots);
    std::vector<uint32_t> ordre(lignes.size());
    for (uint32_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
    std::stable_sort(ordre.begin(), ordre.end(), [&lignes](uint32_t a, uint32_t b) {
      return cp1252::comparer_ordre_liste(lignes[a], lignes[b]) < 0;
    });
    std::string m, f;
    for (uint32_t i : ordre) {
      m += lignes[i] + "\r\n";
      f.append(fiches, static_cast<size_t>(i) * Fiche_mot::kTaille, Fiche_mot::kTaille);
    }
    rewrite_atomically(d + kFichierMots, d + "ortho1.tmp", m);
    rewrite_atomically(d + kFichierFiches, d + "ortho2.tmp", f);
    rewrite_atomically(d + kFichierBlocs, d + "ortho3.tmp", blocs);
  }
}
BENCHMARK(BM_CompactageBaseSimple)->Unit(benchmark::kMillisecond)->Iterations(3);

// The library: its index and its store, kept aside.
struct Bibliotheque {
  std::vector<std::string> index;
  fs::path stock;
};
const Bibliotheque& bibliotheque_source() {
  static const Bibliotheque b = [] {
    Bibliotheque x;
    x.stock = temporaire("images-source") / "imgbmp.zub";
    std::mt19937 alea(9);
    Binary_file f;
    f.open(x.stock.string());
    std::string octets;
    int64_t position = 1;
    for (int i = 0; i < kImages; ++i) {
      const int64_t taille = i % 100 == 7 ? kImageMaximale : 100 + static_cast<int64_t>(alea() % 400000);
      octets.assign(static_cast<size_t>(taille), static_cast<char>(i));
      f.write(position, octets);
      position += taille;
      Mots_cles m;
      m[0] = i % (kImages / kImagesSupprimees) == 3 ? "" : "image" + std::to_string(i);
      x.index.push_back(ecrire_ligne_image(m, taille));
    }
    return x;
  }();
  return b;
}

std::string preparer_bibliotheque() {
  const fs::path d = temporaire("images");
  const Bibliotheque& b = bibliotheque_source();
  fs::copy_file(b.stock, d / kFichierStockImages, fs::copy_options::overwrite_existing);
  write_lines_atomically((d / kFichierIndexImages).string(), (d / kFichierIndexImagesTmp).string(), b.index);
  return d.string() + "/";
}

void BM_CompactageImages(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const std::string d = preparer_bibliotheque();
    state.ResumeTiming();
    benchmark::DoNotOptimize(compacter_images(d));
  }
  state.counters["Mo"] = static_cast<double>(fs::file_size(bibliotheque_source().stock)) / 1e6;
}
BENCHMARK(BM_CompactageImages)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CopieStock(benchmark::State& state) {
  const fs::path vers = temporaire("images-copie") / "copie.zub";
  for (auto _ : state) fs::copy_file(bibliotheque_source().stock, vers, fs::copy_options::overwrite_existing);
}
BENCHMARK(BM_CopieStock)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same copy flushed to the disk, as a commit of the new store needs it.
void BM_CopieStockSurDisque(benchmark::State& state) {
  const fs::path vers = temporaire("images-copie") / "copie.zub";
  for (auto _ : state) {
    fs::copy_file(bibliotheque_source().stock, vers, fs::copy_options::overwrite_existing);
    Binary_file f;
    f.open(vers.string());
    benchmark::DoNotOptimize(f.flush());
  }
}
BENCHMARK(BM_CopieStockSurDisque)->Unit(benchmark::kMillisecond)->Iterations(5);

// The original: for each deleted picture, every later byte moved down in place.
void BM_CompactageImagesEnPlace(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const std::string d = preparer_bibliotheque();
    state.ResumeTiming();
    Binary_file stock;
    stock.open(d + kFichierStockImages);
    const int64_t longueur = stock.length();
    int64_t garde = 0;
    for (const std::string& l : bibliotheque_source().index) {
      const int64_t taille = taille_ligne_image(l);
      if (!ligne_image_supprimee(l)) {
        garde += taille;
        continue;
      }
      const int64_t piece = std::min(taille, kPieceOriginale);
      for (int64_t q = garde + taille + 1; q <= longueur; q += piece) stock.write(q - taille, stock.read(q, piece));
    }
  }
}
BENCHMARK(BM_CompactageImagesEnPlace)->Unit(benchmark::kMillisecond)->Iterations(1);

// The build's making of the shipped base, into a folder of its own.
void BM_GenerationBaseLivree(benchmark::State& state) {
  const fs::path generateur = executable().parent_path().parent_path() / "src/writing_aid/scrivok_generer_base_mots";
  if (!fs::exists(generateur)) {
    state.SkipWithError("no generator (hunspell-fr, libhunspell-dev or wfrench missing)");
    return;
  }
  const fs::path d = temporaire("generation");
  for (auto _ : state) {
    const std::string commande = generateur.string() +
                                 " /usr/share/dict/french /usr/share/hunspell/fr.aff /usr/share/hunspell/fr.dic "
                                 "/usr/share/mythes/thes_fr.dat " +
                                 d.string() + " > /dev/null";
    benchmark::DoNotOptimize(std::system(commande.c_str()));
  }
}
BENCHMARK(BM_GenerationBaseLivree)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
