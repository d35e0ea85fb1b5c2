#include "common/diff_tables.h"

#include <bit>

std::array<int16_t, 65536> diff_bits{};
std::array<int16_t, 65536> diff_cellules{};

namespace {
// Cell states that count as different: 0 against 1 or 3, 1 against 0 or 3,
// 3 against 0 or 1. A 2 (indifferent) on either side never counts.
bool cellules_differentes(int x, int y) { return x != y && x != 2 && y != 2; }
}  // namespace

void construire_tables_differences() {
  for (int a = 0; a < 256; ++a) {
    for (int b = a + 1; b < 256; ++b) {
      const auto d = static_cast<int16_t>(std::popcount(static_cast<unsigned>(a ^ b)));
      int16_t c = 0;
      for (int k = 0; k < 4; ++k)
        if (cellules_differentes((a >> (2 * k)) & 3, (b >> (2 * k)) & 3)) ++c;
      diff_bits[a * 256 + b] = diff_bits[b * 256 + a] = d;
      diff_cellules[a * 256 + b] = diff_cellules[b * 256 + a] = c;
    }
  }
}
