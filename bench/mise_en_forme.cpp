// Case restoration over a 30,000-character result text with a 30,000-entry
// dictionary, the dictionary file read from the disk as in a real run; and,
// beside it, the rule file and the replacement list over the same page.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/cp1252.h"
#include "common/program.h"
#include "common/progress.h"
#include "correction/dictionary/ligne_dico.h"
#include "correction/fichier_regles.h"
#include "correction/mise_en_forme.h"
#include "correction/remplacements.h"

namespace {

constexpr std::size_t kLongueurTexte = 30000;  // characters
constexpr int kEntreesDico = 30000;

std::string page(std::string_view paragraphe_utf8) {
  const std::string paragraphe = cp1252::from_utf8(paragraphe_utf8);
  std::string texte;
  while (texte.size() < kLongueurTexte) texte += (texte.empty() ? "" : "\r\n") + paragraphe;
  texte.resize(kLongueurTexte);
  return texte;
}

// Words whose case the recogniser got wrong: every one of them mixes
// capitals and small letters, so the dictionary is consulted for each.
const char* const kMixte =
    "LE cHAT dE la Voisine eST rEvenu. iL A mAngé tOUt le PoISson : LA VOisine EsT fâChée! ELLE "
    "dit QuE le ChAt N'a PAS de Maître, et Que Ce N'eSt pAS la PREmière fOis. AlOrs ELle Le ChAsse.";
// Words in one case: the dictionary is never needed.
const char* const kMinuscules =
    "le chat de la voisine est revenu. il a mangé tout le poisson : la voisine est fâchée! elle "
    "dit que le chat n'a pas de maître, et que ce n'est pas la première fois. alors elle le chasse.";

// A dictionary of single words and word groups, written as the dictionary
// writers write it (each line sharing its start with the line before).
std::string dictionnaire() {
  std::string fichier, precedente;
  for (int i = 0; i < kEntreesDico; ++i) {
    std::string entree = "mot" + std::to_string(i * 7919 % 100000);
    if (i % 3 == 0) entree = "le " + entree + " de la voisine";
    if (i % 3 == 1) entree += " est";
    fichier += encoder_ligne_dico(precedente, entree) + "\r\n";
    precedente = entree;
  }
  return fichier;
}

class Dossier {
 public:
  Dossier() {
    chemin_ = (std::filesystem::temp_directory_path() / ("bench_mise_en_forme_" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(chemin_);
    precedent_ = dossier_programme();
    definir_dossier_programme(chemin_);
  }
  ~Dossier() {
    definir_dossier_programme(precedent_);
    std::filesystem::remove_all(chemin_);
  }
  std::string fichier(const std::string& nom) const { return chemin_ + "/" + nom; }
  void ecrire(const std::string& nom, const std::string& contenu) const {
    std::ofstream(fichier(nom), std::ios::binary) << contenu;
  }

 private:
  std::string chemin_, precedent_;
};

void mise_en_forme_page(benchmark::State& state, const char* paragraphe) {
  const Dossier dossier;
  dossier.ecrire("dico.zub", dictionnaire());
  const std::string depart = page(paragraphe);
  drapeau_extraction().demarrer();
  Avancement silencieux;
  int affichages = 0;
  Affichage_mise_en_forme affichage;
  affichage.montrer = [&](const std::string&) { ++affichages; };
  for (auto _ : state) {
    std::string texte = depart;
    mise_en_forme(texte, dossier.fichier("dico.zub"), silencieux, affichage);
    benchmark::DoNotOptimize(texte);
  }
  drapeau_extraction().arreter();
  state.counters["affichages"] = benchmark::Counter(affichages, benchmark::Counter::kAvgIterations);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(depart.size()));
}

void BM_MiseEnForme_MotsMixtes(benchmark::State& state) { mise_en_forme_page(state, kMixte); }
void BM_MiseEnForme_MotsMinuscules(benchmark::State& state) { mise_en_forme_page(state, kMinuscules); }
BENCHMARK(BM_MiseEnForme_MotsMixtes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MiseEnForme_MotsMinuscules)->Unit(benchmark::kMillisecond);

// A rule file of twenty whole-word records (the mode that scans most), ten
// of whose words the page holds many times, and a list of twenty
// replacements, over the same page.
void BM_FichierRegles_MotsEntiers(benchmark::State& state) {
  const Dossier dossier;
  std::string regles;
  for (const char* mot : {"le", "chat", "de", "la", "voisine", "est", "il", "a", "tout", "que"})
    regles += std::string(mot) + "\r\n" + mot + "s\r\n4\r\n";
  for (int i = 0; i < 10; ++i) regles += "mot" + std::to_string(i) + "\r\nmot\r\n4\r\n";
  dossier.ecrire("corect_f.qvx", regles);
  const std::string depart = page(kMinuscules);
  for (auto _ : state) {
    std::string texte = depart;
    appliquer_fichier_regles(texte, 1);
    benchmark::DoNotOptimize(texte);
  }
}
BENCHMARK(BM_FichierRegles_MotsEntiers)->Unit(benchmark::kMillisecond);

void BM_Remplacements(benchmark::State& state) {
  const Dossier dossier;
  std::string liste;
  for (int i = 0; i < 20; ++i) liste += "la v" + std::to_string(i) + "=la V\r\n";
  liste += "chat=chien\r\n";
  dossier.ecrire("rempls_f.zub", liste);
  const std::string depart = page(kMinuscules);
  for (auto _ : state) {
    std::string texte = depart;
    appliquer_remplacements(texte, 1);
    benchmark::DoNotOptimize(texte);
  }
}
BENCHMARK(BM_Remplacements)->Unit(benchmark::kMillisecond);

}  // namespace
