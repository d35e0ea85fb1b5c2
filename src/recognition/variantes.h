#pragma once
// The altered copies of a character that the recognition cascade searches
// when the character as separated found nothing near enough: a thicker and a
// thinner stroke, two coarse readings in 2 x 2 blocks, a slant each way.
// Each copy is built from the character as read, never from another copy.
#include <string>
#include <vector>

// 40 strings of 80 cells, row 1 (top) first: "!" = ink, " " = background.
// Missing rows and columns read as background.
using Lignes_image = std::vector<std::string>;

// Variants 1..7, searched in this order.
inline constexpr int kNombreVariantes = 7;
// From this variant on the cascade searches with both tolerances doubled.
inline constexpr int kVarianteTolerancesDoublees = 4;

// Variant v (1..7) of `img_lignes`, always 40 x 80 of "!" and " ":
//  1 thicker: ink where the cell or the one below it is ink;
//  2 thinner: ink where the cell and the one below it are both ink;
//  3 coarse towards the top left: each pair of rows takes its upper row, then
//    each pair of columns its left column;
//  4 the image of variant 3 (the variant changes the tolerances, not the image);
//  5 coarse towards the bottom right: lower row, right column of each pair;
//  6 slant: rows 1..10 two columns to the left, rows 31..40 two to the right;
//  7 rows 1..10 two columns to the right, columns 79 and 80 of rows 31..40
//    cleared without moving them.
// The row below row 40 counts as background. Any other v gives the image as read.
Lignes_image variante(int v, const Lignes_image& img_lignes);

// Whether variant v is searched only when its image differs from the
// character's (variants 1, 2, 3 and 5); 6 and 7 are always searched, 4 by its
// tolerance.
bool variante_si_differente(int v);

// The image normalised to 40 x 80 of "!" and " ".
Lignes_image lignes_normalisees(const Lignes_image& img_lignes);
