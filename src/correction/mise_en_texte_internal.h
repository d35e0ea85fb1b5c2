#pragma once
// The steps of the text assembly, one by one, for the driver and the tests.
// Each works on rows 0 to n - 1 of the table (n no larger than its size).
#include <cstdint>
#include <vector>

#include "common/records.h"
#include "correction/chaine_correction.h"
#include "correction/mise_en_texte.h"

// A row takes part in the moves, the sort and the line detection when one of
// its first five codes is a printable character (above 31).
bool est_imprimable(const Caractere& c);
// haut_mini[i] for i in a .. n - 1: the highest top (smallest car_y1) of the
// printable rows i .. n - 1, INT32_MAX when there is none; haut_mini holds
// n + 1 entries, the last one INT32_MAX. A scan for rows that begin above a
// bottom can stop where haut_mini passes it.
void hauts_minimaux(const table_car_t& table, int a, int n, std::vector<int32_t>& haut_mini);
// The first code stands for a character: neither 0 (a mark joined to its
// letter) nor 255 (not recognised).
bool premier_code_present(const Caractere& c);

// Every row of the table back to rank = index and no line start.
void initialiser_ordre(table_car_t& table);

// Stacks the boxes of the column zones below the boxes outside them, zone 1
// first; each zone's left edge goes to x = 0. Runs whatever the count; the
// driver calls it only when the count is not 0.
void mise_en_colonne(table_car_t& table, int n, const Colonnes& colonnes);
// After the stacking, rows 0 to n - 1 are put in the order separation would
// have met the stacked boxes (top, then left), whole rows moving. The later
// steps take row order for page order: left in separation order, the rows of
// two columns side by side stay interleaved line by line, and the
// out-of-alignment moves then mix a column whose lines now lie far apart.
void ordonner_apres_colonnes(table_car_t& table, int n);

// Moves a row that separation found after a box it stands left of and
// entirely below (a letter found after the apostrophe to its right) in front
// of that box. A move carries the whole row but its rank and line flag,
// which stay with the index. False when a stop was seen.
bool hors_alignement(table_car_t& table, int n, Texte_resultat& resultat);

// Orders the reading ranks so that, on a line, a box to the left is read
// first. False when a stop was seen.
bool tri_caracteres(table_car_t& table, int n, Texte_resultat& resultat);

// Sets car_ligne on the row of each rank whose top lies below the bottom of
// every printable box read since the current line began. False when a stop
// was seen.
bool tri_lignes(table_car_t& table, int n);

// rang[r] = the row whose car_ordre is r, for r in 0 .. n - 1; -1 where no
// row of 0 .. n - 1 holds that rank.
std::vector<int> rangs_lecture(const table_car_t& table, int n);

// Row b, ranked after row a, is read just before a: b takes a's rank, a the
// next one, and the rows ranked between them move one rank on, so the ranks
// stay a permutation. `rang` (as rangs_lecture gives it) follows.
void lire_avant(table_car_t& table, std::vector<int>& rang, int b, int a);

// ecarts[r]: background pixels between the box of rank r and the box of rank
// r + 1 (x1 of the second - x2 of the first - 1; negative when they overlap
// or the second lies to the left), or -1 when either has no first code
// present or r is the last rank.
std::vector<double> table_ecarts(const table_car_t& table, int n);
