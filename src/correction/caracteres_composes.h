#pragma once
// Composed characters: separation cuts the dot of an i or a j, the accents,
// the two points of a colon and the point under ? and ! into boxes of their
// own, recognised as whatever small character they resemble. This step of the
// text assembly joins each such mark to the box it belongs to: the base's
// code becomes the composed character and the mark's first code becomes 0,
// so the mark drops out of the reading order, the lines and the text. It also
// removes stray apostrophe, comma and grave-accent pieces lying on an s.
//
// Only car_codes 1 to 5 are read and only those are written; the boxes are
// never moved, merged or enlarged.
#include "common/records.h"

// Joins the marks of rows 0 to n - 1 (n is cut to the table's size; 0 or less
// does nothing but the caption). Each row in index order is tried as a mark
// against every row as a base, with the codes the rows hold at that moment;
// a mark may be joined to several bases, a base may be joined again by a
// later mark (the last join decides its code).
//
// Shows "Caractères composés" and 0 through avancement(), yields through
// ceder() after each row and tests extraction_en_cours(): a stop ends the
// step there (false), the joins made so far stay. The bar only grows, to
// floor(i * 100 / n) after row i. True when every row was tried.
bool caracteres_composes(table_car_t& table, int n);
