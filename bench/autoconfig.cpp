// Speed of the auto-configuration on the 300 dpi page kind: the ink-colour
// census of a 600 x 150 zone and of the whole page beside one plain pass of
// the same pixels into a hash set; one trial (binarisation, separation,
// recognition) of a zone of some 40 characters against the font's records
// and against a full 15000-record memory, beside the main stages on the same
// page with the zone as the only extraction zone; the whole search with a
// no-op yield, the usual ladder and the longest one (a memory that knows
// nothing, every colour tried); and how soon the search returns after
// "&Quitter" is clicked during a trial.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "../tests/e2e/pages.h"
#include "autoconfig/binarisation_auto.h"
#include "autoconfig/essai_auto.h"
#include "autoconfig/recensement_couleurs.h"
#include "autoconfig/recherche_auto.h"
#include "autoconfig/separation_auto.h"
#include "autoconfig/sortie_auto.h"
#include "common/binary_file.h"
#include "common/diff_tables.h"
#include "common/program.h"
#include "common/progress.h"
#include "memory/memoire_precise.h"
#include "page/etat_extraction.h"
#include "page/reglages_extraction.h"
#include "platform/application.h"
#include "recognition/binarisation.h"
#include "recognition/separation.h"
#include "recognition/sortie_caracteres.h"

namespace {

namespace fs = std::filesystem;

// The text of the end-to-end pages, in the font they are drawn in.
std::string texte() {
  const std::string ici = __FILE__;
  return e2e::lire_texte_utf8(ici.substr(0, ici.rfind('/')) + "/../tests/e2e/data/texte_fr.txt");
}
platform::FontSpec police() {
  platform::FontSpec p;
  p.name = "DejaVu Sans";
  p.size = 20;
  p.antialias = false;
  return p;
}

// The 300 dpi page, bilevel (two colours) or on grey paper (many). Drawing
// text needs the window layer's application object.
const platform::Picture& page(bool grise) {
  static int argc = 1;
  static char nom[] = "bench_autoconfig";
  static char* argv[] = {nom, nullptr};
  static platform::Application application(argc, argv);
  static const platform::Picture nette = e2e::faire_page_scan(texte(), police()).image;
  static const platform::Picture grisee = e2e::faire_page_scan(texte(), police(), {.papier_gris = true}).image;
  return grise ? grisee : nette;
}

// Zones in page pixels: the census's, and two lines of text for the trials.
constexpr Rectangle_page kZoneRecensement{236, 220, 836, 370};
constexpr Rectangle_page kZoneEssai{236, 220, 1236, 470};
constexpr Taille_tuile kTuile{36, 35};

// A program folder of its own, with the byte tables the searches read.
struct Dossier {
  Dossier() {
    char modele[] = "/tmp/bench_autoconfigXXXXXX";
    chemin = mkdtemp(modele);
    definir_dossier_programme(chemin + "/");
    construire_tables_differences();
  }
  ~Dossier() {
    std::error_code ec;
    fs::remove_all(chemin, ec);
  }
  std::string chemin;
};
Dossier& dossier() {
  static Dossier d;
  return d;
}

// The font's records: every character of the trial zone, separated once,
// with a code; `remplir` adds random records up to 15000.
void ecrire_memoire(bool pleine) {
  const Pixel_view v = view_of(page(false));
  Entree_binarisation_auto b{
      v, {0, 0, static_cast<double>(v.width - 1), static_cast<double>(v.height - 1)}, kTuile, {0, 0, 0, 40}, 100};
  const std::string carte = binariser_auto(b);
  table_car_t table;
  Entree_separation_auto e;
  e.largeur_page = v.width;
  e.hauteur_page = v.height;
  const Resultat_separation_auto s = separer_auto(carte, e, table);
  std::string octets;
  std::unordered_set<std::string> vus;
  for (int32_t t = 0; t < s.caracteres && vus.size() < 400; ++t) {
    const std::string image = s.enregistrements.substr(static_cast<size_t>(t) * 400, 400);
    if (!vus.insert(image).second) continue;
    octets += image;
    octets += static_cast<char>('a' + vus.size() % 26);
    octets += std::string(4, '\0');
  }
  std::mt19937 alea(12345);
  while (pleine && octets.size() < static_cast<size_t>(kEnregistrementsEnMemoire) * Enr_precis::kTaille) {
    for (int i = 0; i < Image_car::kTaille; ++i) octets += static_cast<char>(alea());
    octets += 'Z';
    octets += std::string(4, '\0');
  }
  Binary_file f;
  std::error_code ec;
  fs::remove(chemin_programme("ocr.zub"), ec);
  f.open(chemin_programme("ocr.zub"));
  f.write(1, octets);
  f.close();
  charger_memoire_precise();
}

void BM_Recensement(benchmark::State& state, Rectangle_page zone) {
  const Pixel_view v = view_of(page(true));
  size_t couleurs = 0;
  for (auto _ : state) couleurs = recensement_couleurs(v, zone, kTuile).liste.size();
  state.counters["couleurs"] = static_cast<double>(couleurs);
}
void BM_RecensementReference(benchmark::State& state, Rectangle_page zone) {
  const Pixel_view v = view_of(page(true));
  for (auto _ : state) {
    std::unordered_set<int32_t> vues;
    for (int y = std::max(0, static_cast<int>(zone.y1)); y <= std::min(v.height - 1, static_cast<int>(zone.y2)); ++y)
      for (int x = std::max(0, static_cast<int>(zone.x1)); x <= std::min(v.width - 1, static_cast<int>(zone.x2)); ++x)
        vues.insert(v.colour(x, y));
    benchmark::DoNotOptimize(vues.size());
  }
}
constexpr Rectangle_page kPageEntiere{0, 0, 1e9, 1e9};
BENCHMARK_CAPTURE(BM_Recensement, zone_600x150, kZoneRecensement)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RecensementReference, zone_600x150, kZoneRecensement)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Recensement, page_entiere, kPageEntiere)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RecensementReference, page_entiere, kPageEntiere)->Unit(benchmark::kMillisecond);

// The window's side of a search over the page, with a no-op yield.
class Poste_banc : public Poste_auto {
 public:
  explicit Poste_banc(bool grise) : grise_(grise) {}
  Pixel_view copie() override { return view_of(page(grise_)); }
  Rectangle_page zone() override { return kZoneEssai; }
  Taille_tuile tuile() override { return kTuile; }
  void ceder() override {}

 private:
  bool grise_;
};

void reglages_de_depart(Reglages_extraction& r) {
  r = Reglages_extraction();
  for (int k = 0; k < 3; ++k) r.definir_texte_encre(k, "0");
  r.definir(valeur::kToleranceCouleur, 40);
}

void BM_Essai(benchmark::State& state, bool pleine) {
  dossier();
  ecrire_memoire(pleine);
  Reglages_extraction& r = reglages_extraction();
  reglages_de_depart(r);
  Poste_banc poste(false);
  drapeau_extraction().demarrer();
  Essai_programme etapes(r, etat_auto());
  Resultat_essai e;
  for (auto _ : state) e = etapes.essai(poste);
  drapeau_extraction().arreter();
  state.counters["caracteres"] = e.caracteres;
  state.counters["inconnus"] = static_cast<double>(std::count(e.texte.begin(), e.texte.end(), '?'));
}
BENCHMARK_CAPTURE(BM_Essai, memoire_police, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Essai, memoire_15000, true)->Unit(benchmark::kMillisecond);

// The main stages on the same page, the trial zone as the only extraction zone.
void BM_EtapesPrincipales(benchmark::State& state, bool pleine) {
  dossier();
  ecrire_memoire(pleine);
  Reglages_extraction& r = reglages_extraction();
  reglages_de_depart(r);
  const Pixel_view v = view_of(page(false));
  Parametres_binarisation p;
  p.encre = {0, 0, 0, 40};
  p.zones.nb_extraction = 1;
  p.zones.extraction[0] = {kZoneEssai.x1, kZoneEssai.y1, kZoneEssai.x2 - kZoneEssai.x1, kZoneEssai.y2 - kZoneEssai.y1};
  Avancement silence;
  drapeau_extraction().demarrer();
  int32_t caracteres = 0;
  for (auto _ : state) {
    Page_binarisee b = binariser(v, p, silence);
    Entree_separation e;
    e.options = r.options();
    e.image.width = b.largeur_travail;
    e.image.height = b.hauteur_travail;
    e.table_car = &table_car();
    caracteres = separation_caracteres(e, &b.octets).caracteres;
    sortie_caracteres(etat_extraction(), reglages_extraction());
  }
  drapeau_extraction().arreter();
  state.counters["caracteres"] = caracteres;
}
BENCHMARK_CAPTURE(BM_EtapesPrincipales, memoire_police, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EtapesPrincipales, memoire_15000, true)->Unit(benchmark::kMillisecond);

// Counts the trials of a search, the sample's reading at the start included.
class Compteur : public Etapes_auto {
 public:
  explicit Compteur(Etapes_auto& e) : e_(e) {}
  int essais = 0;
  Resultat_essai essai(Poste_auto& p) override {
    ++essais;
    return e_.essai(p);
  }
  Resultat_essai lecture_depart(Poste_auto& p) override {
    ++essais;
    return e_.lecture_depart(p);
  }
  std::string mise_en_texte(const Resultat_essai& r) override { return e_.mise_en_texte(r); }
  std::optional<std::string> orthographe(int n, const std::string& t, Poste_auto& p) override {
    return e_.orthographe(n, t, p);
  }

 private:
  Etapes_auto& e_;
};

// Whole searches from the usual start, one per iteration; the trials of the last.
int rechercher(benchmark::State& state, bool grise) {
  Reglages_extraction& r = reglages_extraction();
  Poste_banc poste(grise);
  int essais = 0;
  for (auto _ : state) {
    reglages_de_depart(r);
    etat_auto() = Etat_auto{};
    Essai_programme programme(r, etat_auto());
    Compteur c(programme);
    executer_recherche(etat_auto(), r, poste, c);
    essais = c.essais;
  }
  return essais;
}

void BM_Recherche(benchmark::State& state, bool connue) {
  dossier();
  if (connue) {
    ecrire_memoire(false);
  } else {
    std::error_code ec;
    fs::remove(chemin_programme("ocr.zub"), ec);
    charger_memoire_precise();
  }
  state.counters["essais"] = rechercher(state, !connue);
}
BENCHMARK_CAPTURE(BM_Recherche, echelle_habituelle, true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Recherche, rien_trouve, false)->Unit(benchmark::kMillisecond)->Iterations(1);

// The usual ladder against the font's records in a memory grown to `octets`
// bytes past them (zeros, written sparse): the records past the 15000th are
// read once a search and only the coded ones kept, so the search costs what
// it costs with the font's records alone. Peak memory of the process, in MB.
void BM_RechercheGrandeMemoire(benchmark::State& state, int64_t octets) {
  dossier();
  ecrire_memoire(false);
  {
    Binary_file f;
    f.open(chemin_programme("ocr.zub"));
    f.write(octets, std::string(1, '\0'));
  }
  const int essais = rechercher(state, false);
  std::error_code ec;
  fs::remove(chemin_programme("ocr.zub"), ec);
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  state.counters["essais"] = essais;
  state.counters["pic_mo"] = static_cast<double>(u.ru_maxrss) / 1024.0;
}
BENCHMARK_CAPTURE(BM_RechercheGrandeMemoire, memoire_100_mo, int64_t{100} << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_RechercheGrandeMemoire, memoire_2_go_creuse, int64_t{2} << 30)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// "&Quitter" clicked at a yield of a nearest search, inside a trial: the time
// until the search has returned.
void BM_ArretPendantUnEssai(benchmark::State& state) {
  dossier();
  ecrire_memoire(true);
  Reglages_extraction& r = reglages_extraction();
  Poste_banc poste(false);
  double pire = 0;
  for (auto _ : state) {
    reglages_de_depart(r);
    etat_auto() = Etat_auto{};
    Essai_programme programme(r, etat_auto());
    int cessions = 0;
    std::chrono::steady_clock::time_point clic{};
    definir_ceder([&] {
      if (++cessions == 50) {
        clic = std::chrono::steady_clock::now();
        quitter_auto(etat_auto(), r, poste);
      }
    });
    executer_recherche(etat_auto(), r, poste, programme);
    definir_ceder({});
    if (clic != std::chrono::steady_clock::time_point{})
      pire = std::max(pire, std::chrono::duration<double>(std::chrono::steady_clock::now() - clic).count());
  }
  state.counters["secondes_apres_le_clic"] = pire;
}
BENCHMARK(BM_ArretPendantUnEssai)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
