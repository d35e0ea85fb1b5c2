#pragma once
// Look-alike characters: once separated, the ovals D, O, 0 and o, the strokes
// ! | I l ' , ` and the letters i, l, f and r, a mark that is an apostrophe or
// a comma, a full stop and an o are hard to tell apart by their image alone.
// This step of the text assembly relabels the first code of such boxes from
// their height (and, for the full stop, their width) compared with the boxes
// next to them in reading order, then runs the per-run stroke proportions
// (proportions.h).
//
// Reads the boxes, car_codes 1 to 5 and car_ordre of rows 0 to n - 1; writes
// only first codes. No box gains or loses a code and no row moves.
#include "common/records.h"

// Relabels rows 0 to n - 1 (n cut to the table's size). For each reading
// rank k from 1, the box read at k - 1 (the lowest row of that rank whose
// first code is not 0) and the box read at k (the lowest row of that rank)
// are compared; when the earlier one is a letter the eye passes over (c, i,
// l, o, s, u, v, w, x, z and some capitals), the boxes two and three back
// are compared with the box at k as well. A code changed at one rank is what
// every later rule and rank sees.
//
// Shows "Caractères équivoques" and 0 through avancement(), yields through
// ceder() once per rank and tests extraction_en_cours(): a stop ends the step
// there (false) without the per-run pass, the codes changed so far stay. The
// bar only grows, to floor(100 k / n) after rank k. True when every rank and
// the per-run pass were done.
bool caracteres_equivoques(table_car_t& table, int n);
