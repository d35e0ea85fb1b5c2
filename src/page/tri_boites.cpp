/*
 * Remembers the boxes of separated characters by record number and rebuilds the table from them in
 * reading order. noter() has to be called while rows still follow the records;
 * preparer_nouvelle_reconnaissance() later restores the rows, sorts them and returns the row of
 * each record.
 */
#include "page/tri_boites.h"

#include <cmath>
#include <utility>

#include "common/binary_file.h"

namespace {

bool vide(const Caractere& c) { return c.car_y1 == 0 || c.car_x1 == 0; }

}  // namespace

void Boites_separation::noter(const table_car_t& table, int n) {
  par_enregistrement.clear();
  lignes.clear();
  for (int r = 0; r < n && r < static_cast<int>(table.size()); ++r)
    par_enregistrement.push_back({table[r].car_x1, table[r].car_y1, table[r].car_x2, table[r].car_y2});
}

Boites_separation& boites_separation() {
  static Boites_separation b;
  return b;
}

void trier_lignes(table_car_t& table, int n, std::vector<int32_t>& enregistrement_de_ligne) {
  if (n > static_cast<int>(table.size())) n = static_cast<int>(table.size());
  const auto echanger = [&](int i, int j) {
    std::swap(table[i], table[j]);
    std::swap(enregistrement_de_ligne[i], enregistrement_de_ligne[j]);
  };
  // Passes repeat until one makes no exchange. Tops 30, 10, 20 become 10, 30, 20, then 10, 20, 30
  // within the first pass; the second only confirms the order.
  bool echange = true;
  while (echange) {
    echange = false;
    for (int i = 0; i < n; ++i) {
      if (vide(table[i])) continue;
      for (int j = i + 1; j < n; ++j) {
        if (vide(table[j])) continue;
        if (table[j].car_y1 < table[i].car_y1) {
          echanger(i, j);
          echange = true;
        }
        // After an exchange just above, row j holds the former row i, whose top is larger, so this
        // test cannot undo it.
        if (table[j].car_y1 == table[i].car_y1 && table[j].car_x1 < table[i].car_x1) {
          echanger(i, j);
          echange = true;
        }
      }
    }
  }
}

std::vector<int32_t> preparer_nouvelle_reconnaissance(table_car_t& table, const Boites_separation& boites, int n) {
  if (n < 0) n = 0;
  if (static_cast<int>(table.size()) < n) table.resize(n);
  std::vector<int32_t> enregistrement_de_ligne(n);
  for (int r = 0; r < n; ++r) {
    enregistrement_de_ligne[r] = r;
    if (r >= static_cast<int>(boites.par_enregistrement.size())) continue;
    const Boite_car& b = boites.par_enregistrement[r];
    Caractere c;
    c.car_x1 = b.x1;
    c.car_y1 = b.y1;
    c.car_x2 = b.x2;
    c.car_y2 = b.y2;
    table[r] = c;
  }
  trier_lignes(table, n, enregistrement_de_ligne);
  std::vector<int32_t> lignes(n);
  // Inverts the link carried by the sort: rows holding records {2, 0, 1} give lignes {1, 2, 0}, so
  // record 0 is found at row 1.
  for (int ligne = 0; ligne < n; ++ligne) lignes[enregistrement_de_ligne[ligne]] = ligne;
  return lignes;
}

int caracteres_stockes(const std::string& chemin_ocr1) {
  Binary_file f;
  if (!f.open(chemin_ocr1, Binary_file::Mode::LectureEcriture)) return 0;
  const int64_t longueur = f.length();
  if (longueur <= 0) return 0;
  // A partial record at the end is settled by the rounding: 1000 bytes give 2.5, hence 2, and 1400
  // give 3.5, hence 4.
  return static_cast<int>(std::nearbyint(static_cast<double>(longueur) / Image_car::kTaille));
}
