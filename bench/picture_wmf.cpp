// Opening a metafile whose records leave blocks in libwmf's list: 100,000
// states saved and never restored (600 KB), refused from its records, beside
// the costliest such file still handed to libwmf (just under the bound), a
// drawing program's metafile of 5,000 saved, clipped and restored states and
// a page of text, 50 lines of 60 characters. Then files of a few records that
// keep libwmf busy for seconds or minutes, each opened or given up within its
// time: 200 rectangles over a frame of 5000 x 5000, a line of text in a font
// of 3000 units, a strip of 40 x 19988 with a text in a font as tall, and a
// frame of 36 million pixels (more than Qt's image reader takes by default).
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

// Opened or given up, whichever it is: the outcome is the benchmark's label.
void open_either(benchmark::State& state, const std::string& file) {
  for (auto _ : state) {
    platform::Picture p;
    state.SetLabel(p.load_from_bytes(file) ? "opened" : std::string("refused: ") + platform::describe(p.load_error()));
    benchmark::DoNotOptimize(p.width());
  }
}

// w x h units at 96 to the inch, one unit a pixel: the window, no pen, a
// solid red brush, then `records`.
std::string drawing(int w, int h, const std::string& records) {
  const std::string r = wmf_record(0x020B, {0, 0}) + wmf_record(0x020C, {h, w}) + wmf_record(0x02FA, {5, 0, 0, 0, 0}) +
                        wmf_record(0x012D, {0}) + wmf_record(0x02FC, {0, 0x00FF, 0x0000, 0}) + wmf_record(0x012D, {1});
  return metafile_of(r + records, 0, 0, w, h, 3);
}

// n characters "AbAb…" at (x, y) in an Arial `height` units high.
std::string text_in_font(int height, int x, int y, int n) {
  std::vector<int> line = {y, x, n, 0};
  line.insert(line.end(), static_cast<size_t>((n + 1) / 2), 'A' | ('b' << 8));
  return wmf_record(0x02FB, {-height, 0, 0, 0, 400, 0, 0, 0, 'A' | ('r' << 8), 'i' | ('a' << 8), 'l'}) +
         wmf_record(0x012D, {2}) + wmf_record(0x0A32, line);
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

void BM_metafile_200_rectangles_over_5000_by_5000(benchmark::State& state) {
  static const std::string file = drawing(5000, 5000, times(200, wmf_record(0x041B, {5000, 5000, 0, 0})));
  open_either(state, file);
}
void BM_metafile_one_rectangle_over_5000_by_5000(benchmark::State& state) {
  static const std::string file = drawing(5000, 5000, wmf_record(0x041B, {5000, 5000, 0, 0}));
  open_either(state, file);
}
void BM_metafile_40_letters_of_3000_units(benchmark::State& state) {
  static const std::string file = drawing(5000, 5000, text_in_font(3000, 10, 10, 40));
  open_either(state, file);
}
void BM_metafile_strip_40_by_19988(benchmark::State& state) {
  static const std::string file = drawing(40, 19988, text_in_font(19988, 0, 0, 20));
  open_either(state, file);
}
void BM_metafile_frame_of_36_million_pixels(benchmark::State& state) {
  static const std::string file = drawing(6000, 6000, wmf_record(0x041B, {20, 20, 0, 0}));
  open_either(state, file);
}

BENCHMARK(BM_metafile_100000_saves_refused)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_metafile_22000_saves_opened)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_metafile_page_of_text_opened)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_metafile_5000_restored_states_opened)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_metafile_200_rectangles_over_5000_by_5000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_metafile_one_rectangle_over_5000_by_5000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_metafile_40_letters_of_3000_units)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_metafile_strip_40_by_19988)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_metafile_frame_of_36_million_pixels)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
