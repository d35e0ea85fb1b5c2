// Speed of the page transforms on a full page of 2550 x 3300 pixels, with
// the options window's rows of tiles 18 pixels high and its progress bar.
#include <benchmark/benchmark.h>

#include "page/transformations.h"
#include "page_pleine.h"

namespace {

// pixels: the inner height of the rotation panel's viewer at 96 dpi.
constexpr int kHauteurTuile = 18;

void BM_transformation(benchmark::State& state) {
  const auto t = static_cast<Transformation>(state.range(0));
  const platform::Picture& page = page_pleine();
  for (auto _ : state) {
    Progression barre{0, [](int v) { benchmark::DoNotOptimize(v); }};
    platform::Picture r = transformer_page(page, t, kHauteurTuile, &barre);
    benchmark::DoNotOptimize(r.row(0));
  }
  state.SetItemsProcessed(state.iterations() * page.width() * page.height());
}

BENCHMARK(BM_transformation)
    ->ArgName("transform")
    ->Arg(static_cast<int>(Transformation::QuartGauche))
    ->Arg(static_cast<int>(Transformation::QuartDroite))
    ->Arg(static_cast<int>(Transformation::DemiTour))
    ->Arg(static_cast<int>(Transformation::MiroirVertical))
    ->Arg(static_cast<int>(Transformation::MiroirHorizontal))
    ->Arg(static_cast<int>(Transformation::InversionCouleurs))
    ->Unit(benchmark::kMillisecond);

}  // namespace
