#pragma once
// The reading-order step of the trial text assembly, for the tests.
#include "common/records.h"

struct Bilan_ordre {
  int passes = 0;        // passes begun, the last one making no move
  int deplacements = 0;  // boxes brought in front of another, over all passes
};

// Puts rows 0 to n - 1 into reading order through their car_ordre, which
// must hold a permutation of 0 to n - 1: a printable box that comes later in
// the order but starts further left and is not wholly below a box is brought
// in front of it. The pass starts again from the first row after more than
// n / 10 moves, and after any pass that moved a box.
Bilan_ordre ordre_lecture_auto(table_car_t& table, int n);
