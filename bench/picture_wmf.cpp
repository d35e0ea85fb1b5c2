// Opening a metafile whose records leave blocks in libwmf's list: 100,000
// states saved and never restored (600 KB), refused from its records, beside
// the costliest such file still handed to libwmf (just under the bound), a
// drawing program's metafile of 5,000 saved, clipped and restored states and
// a page of text, 50 lines of 60 characters.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tests/support/sample_images.h"
#include "platform/picture.h"

namespace {

using sample_images::metafile_of;
using sample_images::wmf_record;

std::string times(int n, const std::string& records) {
  std::string out;
  for (int i = 0; i < n; ++i) out += records;
  return out;
}

const std::string kSave = wmf_record(0x001E, {});
const std::string kRestore = wmf_record(0x0127, {0xFFFF});
const std::string kClip = wmf_record(0x0416, {15, 30, 2, 3});
const std::string kRectangle = wmf_record(0x041B, {15, 30, 2, 3});
// A 16-pixel Arial, selected.
const std::string kFont =
    wmf_record(0x02FB, {-16, 0, 0, 0, 400, 0, 0, 0, 'A' | ('r' << 8), 'i' | ('a' << 8), 'l'}) + wmf_record(0x012D, {0});

// Line `l` of a page: 60 characters at 20 pixels a line.
std::string page_line(int l) {
  std::vector<int> p = {20 + 20 * l, 30, 60, 0};
  p.insert(p.end(), 30, 'A' | ('b' << 8));
  return wmf_record(0x0A32, p);
}

void open(benchmark::State& state, const std::string& file, bool opens) {
  for (auto _ : state) {
    platform::Picture p;
    if (p.load_from_bytes(file) != opens) state.SkipWithError("not as expected");
    benchmark::DoNotOptimize(p.width());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
}

void BM_metafile_100000_saves_refused(benchmark::State& state) {
  static const std::string file = metafile_of(times(100'000, kSave), 0, 0, 40, 20);
  open(state, file, false);
}
void BM_metafile_22000_saves_opened(benchmark::State& state) {
  static const std::string file = metafile_of(times(22'000, kSave), 0, 0, 40, 20);
  open(state, file, true);
}
void BM_metafile_page_of_text_opened(benchmark::State& state) {
  static const std::string file = [] {
    std::string r = wmf_record(0x020B, {0, 0}) + wmf_record(0x020C, {1100, 800}) + kFont;
    for (int l = 0; l < 50; ++l) r += page_line(l);
    return metafile_of(r, 0, 0, 800, 1100);
  }();
  open(state, file, true);
}
void BM_metafile_5000_restored_states_opened(benchmark::State& state) {
  static const std::string file = metafile_of(times(5'000, kSave + kClip + kRectangle + kRestore), 0, 0, 40, 20);
  open(state, file, true);
}

BENCHMARK(BM_metafile_100000_saves_refused)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_metafile_22000_saves_opened)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_metafile_page_of_text_opened)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_metafile_5000_restored_states_opened)->Unit(benchmark::kMillisecond);

}  // namespace
