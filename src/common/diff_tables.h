#pragma once
// The two byte-pair tables that turn the comparison of two bytes into one read.
// Index: first byte x 256 + second byte. Built once at start-up, never written again.
#include <array>
#include <cstdint>

// Number of differing bits of the two bytes (popcount of a xor b), 0..8.
extern std::array<int16_t, 65536> diff_bits;
// The bytes read as four 2-bit shape cells, the first in the low two bits:
// the number of cell positions that differ, a cell holding 2 never counting.
extern std::array<int16_t, 65536> diff_cellules;

// Fills both tables; the diagonal stays 0.
void construire_tables_differences();
