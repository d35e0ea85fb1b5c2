/*
 * Checks two tables over pairs of bytes, looked up at a * 256 + b: one counts differing bits, the
 * other differing two-bit cells. The suite fills them once before its first test, and the tests
 * only read them.
 */
#include "common/diff_tables.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

class DiffTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { construire_tables_differences(); }
  static int bits(int a, int b) { return diff_bits[a * 256 + b]; }
  static int cells(int a, int b) { return diff_cellules[a * 256 + b]; }
};

TEST_F(DiffTables, BitsArePopcountOfXorForEveryPair) {
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b) ASSERT_EQ(bits(a, b), std::popcount(static_cast<unsigned>(a ^ b))) << a << "," << b;
}

TEST_F(DiffTables, CellsAreSymmetricAndZeroOnTheDiagonal) {
  for (int a = 0; a < 256; ++a) {
    EXPECT_EQ(cells(a, a), 0);
    for (int b = 0; b < 256; ++b) ASSERT_EQ(cells(a, b), cells(b, a)) << a << "," << b;
  }
}

TEST_F(DiffTables, NamedPairs) {
  struct Case {
    int a, b, bits, cells;
    const char* pourquoi;
  };
  // Cells are read from the low bits up. 27 against 0 differs in four bits, but only its cells 3
  // and 1 count, hence 4 and 2.
  const Case cases[] = {
      {0, 255, 8, 4, "cells 0,0,0,0 against 3,3,3,3"},
      {255, 0, 8, 4, "symmetric"},
      {27, 0, 4, 2, "27 = cells 3,2,1,0: the 2 does not count, the last is equal"},
      {1, 3, 1, 1, "cell 1 against cell 3 differs"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bits(c.a, c.b), c.bits) << c.pourquoi;
    EXPECT_EQ(cells(c.a, c.b), c.cells) << c.pourquoi;
  }
  for (int b = 0; b < 256; ++b) EXPECT_EQ(cells(170, b), 0) << "170 is four indifferent cells, against " << b;
}

}  // namespace
