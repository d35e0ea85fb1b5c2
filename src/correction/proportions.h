#pragma once
// Per-run stroke proportions: the last half of the look-alike relabelling.
// Where the neighbour rules compare a box with the boxes next to it, this
// pass measures the thin strokes of a whole run of boxes (the usual width of
// l, i, t and I, the usual heights of l and of i and I) and relabels a stroke
// that is stouter than the run's strokes: with the height of an l it is a t,
// with the height of an i an r; a c or C as tall as an l and stouter than
// one is a t.
//
// A run is a stretch of rows in index order (the order separation found the
// boxes in, as the out-of-alignment step left it, not the reading order); a
// run ends after row d when x1 of row d + 1 is smaller than x1 of row d.
#include <vector>

#include "common/records.h"

// The measures of one run, over its single boxes (no second to fifth code).
// Means and proportions are 32-bit floats; 0 where there is nothing to
// measure.
struct Mesures_serie {
  int n_fins = 0;    // boxes coded l, i, t or I: the thin group
  float l_fins = 0;  // mean width (x2 - x1) of the thin group
  int n_l = 0;
  float h_l = 0;  // mean height (y2 - y1) of the l boxes
  int n_i = 0;
  float h_i = 0;  // mean height of the i and I boxes
  float p_l = 0;  // h_l / l_fins: the proportion of a typical l
  float p_i = 0;  // h_i / l_fins
};

// The first row of each run of rows 0 to n - 1, ascending; empty when n <= 0.
std::vector<int> debuts_series(const table_car_t& table, int n);

// The measures of rows debut to fin - 1. A thin group of zero total width
// has no proportions: p_l and p_i stay 0.
Mesures_serie mesurer_serie(const table_car_t& table, int debut, int fin);

// Relabels the first codes of rows 0 to n - 1 (n cut to the table's size),
// run by run. A box of zero width or zero height has no proportion and is
// never relabelled; a run whose thin group has zero total width is left as
// it is. Shows nothing, does not yield and cannot be stopped.
void equivoques_par_ligne(table_car_t& table, int n);
