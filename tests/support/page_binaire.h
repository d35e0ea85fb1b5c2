#pragma once
// Binarised pages drawn as text art, for the tests of the two character
// separations (the extraction's and the trial's): the page as OCR.tmp holds
// it, the record an ink block gives, the glue options and the box of a row of
// the character table.
//
// Header only, in its own namespace so that a test brings its names in with
// one using-directive.
#include <algorithm>
#include <string>
#include <vector>

#include "common/records.h"

namespace fixtures::separation {

// A binarised page, W = its width.
struct Page_binaire {
  int largeur = 0;
  int hauteur = 0;
  std::string octets;  // OCR.tmp as binarisation leaves it: W x (H + 1) + 80 bytes
};

// The page of a text art ("#" = ink), W = the longest row.
inline Page_binaire page_de(const std::vector<std::string>& art) {
  Page_binaire p;
  p.hauteur = static_cast<int>(art.size());
  for (const auto& l : art) p.largeur = std::max(p.largeur, static_cast<int>(l.size()));
  p.octets.assign(static_cast<size_t>(p.largeur) * (p.hauteur + 1) + 80, '\0');
  for (int y = 0; y < p.hauteur; ++y)
    for (int x = 0; x < static_cast<int>(art[y].size()); ++x)
      if (art[y][x] == '#') p.octets[static_cast<size_t>(y) * p.largeur + x] = 1;
  return p;
}

// An empty page of w x h, made without its art so that a tall page stays cheap.
inline Page_binaire page_vide(int w, int h) {
  Page_binaire p;
  p.largeur = w;
  p.hauteur = h;
  p.octets.assign(static_cast<size_t>(w) * (h + 1) + 80, '\0');
  return p;
}

// Inks the solid rectangle of w x h whose top-left pixel is (x, y), from 0.
inline void encrer(Page_binaire& p, int x, int y, int w, int h) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) p.octets[static_cast<size_t>(j) * p.largeur + i] = 1;
}

// The image an ink block rows [r0, r1] x columns [c0, c1] of the grid gives.
inline Image_car bloc(int r0, int r1, int c0, int c1) {
  Image_car img;
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) img.poser(c, r, true);
  return img;
}

// The glue filter ("Coller") of h x v pixels alone.
inline Options_extraction coller(int h, int v) {
  Options_extraction o;
  o.filtre_aucun = 0;
  o.filtre_coller = -1;
  o.largeur_filtre = h;
  o.hauteur_filtre = v;
  return o;
}

// The box a row of the character table holds (car_x1 .. car_y2).
struct Boite_table {
  int x1, y1, x2, y2;
  bool operator==(const Boite_table&) const = default;
};
inline Boite_table boite(const Caractere& c) { return {c.car_x1, c.car_y1, c.car_x2, c.car_y2}; }

}  // namespace fixtures::separation
