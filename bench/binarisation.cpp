// Speed of binarisation and of the And/Or filter on an A4 page at 300 dpi
// (2480 x 3508 pixels): black strokes of text with grey edges on white, read
// straight from the picture's pixel buffer; and the writing of OCR.tmp.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

#include "common/pixel_view.h"
#include "common/program.h"
#include "common/progress.h"
#include "recognition/binarisation.h"
#include "recognition/filtre_et_ou.h"

namespace {

// A4 is 210 x 297 mm: 210 / 25.4 * 300 gives 2480 and 297 / 25.4 * 300 gives 3508, both rounded.
constexpr int kLargeurA4 = 2480;
constexpr int kHauteurA4 = 3508;

// Lines of "characters" (small black boxes with a grey rim) with margins.
std::vector<uint32_t> page_a4() {
  std::vector<uint32_t> p(static_cast<size_t>(kLargeurA4) * kHauteurA4, mot_de_couleur(0xFFFFFF));
  // The fixed seed draws the same page in every run, so timings can be compared from one run to
  // the next.
  std::mt19937 alea(2024);
  // Boxes are at most 34 rows high (20 + 14), so the 60-row pitch leaves at least 26 white rows
  // between lines.
  for (int ligne = 300; ligne + 40 < kHauteurA4 - 300; ligne += 60)
    for (int x = 250; x + 30 < kLargeurA4 - 250;) {
      // Widths run from 8 to 27, within the 30 columns the loop condition reserves, so a box stays
      // clear of the right margin.
      const int l = 8 + static_cast<int>(alea() % 20);
      const int h = 20 + static_cast<int>(alea() % 15);
      for (int y = ligne; y < ligne + h; ++y)
        for (int i = x; i < x + l; ++i) {
          const bool bord = y == ligne || y == ligne + h - 1 || i == x || i == x + l - 1;
          p[static_cast<size_t>(y) * kLargeurA4 + i] = mot_de_couleur(bord ? 0x808080 : 0);
        }
      x += l + 4 + static_cast<int>(alea() % 12);
    }
  return p;
}

const std::vector<uint32_t>& page() {
  static const std::vector<uint32_t> p = page_a4();
  return p;
}

Pixel_view vue() { return {page().data(), kLargeurA4, kHauteurA4, kLargeurA4}; }

Parametres_binarisation parametres(bool avec_zones, int taille) {
  Parametres_binarisation p;
  p.taille_image = taille;
  p.encre = {0, 0, 0, 40};
  if (avec_zones) {
    // Two columns of text and a header band, less a picture and a page number.
    p.zones.extraction[0] = {200, 250, 1050, 3000};
    // Zones are x, y, width, height: the first column ends at 200 + 1050 = 1250, exactly where
    // this one starts.
    p.zones.extraction[1] = {1250, 250, 1050, 3000};
    p.zones.extraction[2] = {200, 100, 2100, 120};
    p.zones.nb_extraction = 3;
    p.zones.exclusion[0] = {400, 1000, 600, 500};
    // Spans x 1150 to 1350, across the border of both columns, and y from 3200, so it cuts into
    // their last 50 rows (they end at 3250).
    p.zones.exclusion[1] = {1150, 3200, 200, 80};
    p.zones.nb_exclusion = 2;
  }
  return p;
}

void Binarisation(benchmark::State& state) {
  const Parametres_binarisation p = parametres(state.range(0) != 0, static_cast<int>(state.range(1)));
  Avancement silencieux;
  for (auto _ : state) {
    Page_binarisee r = binariser(vue(), p, silencieux);
    benchmark::DoNotOptimize(r.octets.data());
  }
  // Counts the pixels of the source page whatever the zones or the size, so the rates of the three
  // cases share one base.
  state.SetItemsProcessed(state.iterations() * kLargeurA4 * kHauteurA4);
}
BENCHMARK(Binarisation)
    ->ArgNames({"zones", "taille"})
    ->Args({0, 100})
    ->Args({1, 100})
    ->Args({1, 50})
    ->Unit(benchmark::kMillisecond);

void EcritureOcrTmp(benchmark::State& state) {
  const auto dossier = std::filesystem::temp_directory_path() / "scrivok_bench_binarisation";
  std::filesystem::create_directories(dossier);
  definir_dossier_programme(dossier.string());
  Avancement silencieux;
  // Binarised once, before the loop, so that only the writing is timed.
  const Page_binarisee r = binariser(vue(), parametres(true, 100), silencieux);
  for (auto _ : state) benchmark::DoNotOptimize(ecrire_ocr_tmp(r));
  std::filesystem::remove_all(dossier);
}
BENCHMARK(EcritureOcrTmp)->Unit(benchmark::kMillisecond);

void FiltreEtOu(benchmark::State& state) {
  const Parametres_filtre p{state.range(0) ? Choix_filtre::Et : Choix_filtre::Ou, 6, 6};
  drapeau_extraction().demarrer();
  Avancement silencieux;
  for (auto _ : state) {
    state.PauseTiming();
    // The filter receives a writable buffer: a fresh copy keeps the shared page intact and gives
    // each iteration the same input. Copying its 35 MB or so stays outside the timing.
    std::vector<uint32_t> copie = page();
    state.ResumeTiming();
    filtre_et_ou({copie.data(), kLargeurA4, kHauteurA4, kLargeurA4}, p, silencieux);
    benchmark::DoNotOptimize(copie.data());
  }
  drapeau_extraction().arreter();
}
BENCHMARK(FiltreEtOu)->ArgName("et")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
