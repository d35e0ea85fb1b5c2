#pragma once
// The steps of the layout from extraction, for tests and benchmarks.
#include <vector>

#include "common/records.h"

// The rows of the table kept for the layout, in reading order: ranks 0 to N
// (N the highest row with a first code), every row at rank 0 and rows 0 to N
// at the later ranks, in row order within a rank; a row is kept when it begins
// a line, or when it has a code and is not a narrow letter, the figure 1 or a
// mark alone. `debuts` gets, per kept row, whether it begins a line.
std::vector<int> boites_gardees(const table_car_t& table, std::vector<bool>* debuts = nullptr);
// The same list by the scan as first described: for each rank from 0 to N,
// every row of that rank in row order. Quadratic; kept as the reference.
std::vector<int> boites_gardees_rang_par_rang(const table_car_t& table);
