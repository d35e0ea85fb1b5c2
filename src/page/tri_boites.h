#pragma once
// The boxes of the separated characters, kept so that recognising a page
// again gives every record of OCR1.tmp its own box.
//
// Separation writes one row of table_car per record (row r = record r). Text
// assembly later moves whole rows, so by the next recognition the rows no
// longer follow the record order. Before recognising again, the rows are
// rebuilt from the boxes separation wrote, put in reading order (top, then
// left) by moving whole rows, and each record's row is looked up through the
// link the sort carried along: recognition of record r writes its score and
// codes at row lignes[r], beside r's own box.
#include <cstdint>
#include <string>
#include <vector>

#include "common/records.h"

struct Boite_car {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // pixels of the work picture; 0 = empty
  bool operator==(const Boite_car&) const = default;
};

// Boxes as separation wrote them, by record number from 0, and where each
// record's row stands now.
struct Boites_separation {
  std::vector<Boite_car> par_enregistrement;
  // The row of table_car that holds record r after the last sort; empty
  // while the rows follow the record order (right after separation).
  std::vector<int32_t> lignes;
  // Separation calls this once it has filled table_car (rows 0..n-1 = records).
  void noter(const table_car_t& table, int n);
  // The row recognition writes record r at.
  int ligne(int r) const { return r >= 0 && r < static_cast<int>(lignes.size()) ? lignes[r] : r; }
};
Boites_separation& boites_separation();

// Sorts rows 0..n-1 of `table` by top, then left, by the passes of exchanges
// that the program has always used (ties keep the order those passes give).
// A row whose top or left is 0 is empty: never compared, never moved. Whole
// rows move, each with its entry of `enregistrement_de_ligne` (the record a
// row stands for), which must have at least n entries.
void trier_lignes(table_car_t& table, int n, std::vector<int32_t>& enregistrement_de_ligne);

// Prepares a new recognition of the n stored records: rows 0..n-1 rebuilt
// from `boites` (score 3201, no codes; a record without a kept box keeps the
// row it has), then sorted. Returns, for each record r, the row that holds
// its box. The table grows to n rows when it is shorter.
std::vector<int32_t> preparer_nouvelle_reconnaissance(table_car_t& table, const Boites_separation& boites, int n);

// The number of characters OCR1.tmp holds: its length / 400, rounded half to
// even. Opening it creates a missing file, empty (0 characters then).
int caracteres_stockes(const std::string& chemin_ocr1);
