#pragma once
// Character tables made to measure for the layout from extraction.
#include <string>
#include <vector>

#include "common/records.h"
#include "rtf/document_rtf.h"

namespace essai_rtf {

// A line of boxes: each character other than a space gets a box `largeur`
// wide and `hauteur` high standing on `bas`, the next one `pas` further; a
// space moves on by `espace`. The first box begins a line.
struct Ligne {
  std::string texte;
  int x;
  int bas;
  int hauteur;
  int largeur;
  int pas = 0;  // 0: the width + 2
  int espace = 10;
};

inline table_car_t table_de(const std::vector<Ligne>& lignes) {
  table_car_t t;
  for (const Ligne& l : lignes) {
    int x = l.x;
    bool debut = true;
    for (const char c : l.texte) {
      if (c == ' ') {
        x += l.espace;
        continue;
      }
      Caractere b;
      b.car_x1 = x;
      b.car_x2 = x + l.largeur;
      b.car_y1 = l.bas - l.hauteur;
      b.car_y2 = l.bas;
      b.car_codes[0] = static_cast<uint8_t>(c);
      b.car_ordre = static_cast<int32_t>(t.size());
      b.car_ligne = debut ? 1 : 0;
      debut = false;
      t.push_back(b);
      x += l.pas ? l.pas : l.largeur + 2;
    }
  }
  t.resize(kCellulesMin);  // the rest of the table is empty, as after a short page
  return t;
}

}  // namespace essai_rtf
