#pragma once
// Characters and memory files for the tests of the recognition cascade and of
// the stage that runs it.
#include <string>
#include <utility>
#include <vector>

#include "common/binary_file.h"
#include "common/buffered_file.h"
#include "common/records.h"
#include "memory/memoire_precise.h"
#include "recognition/cascade.h"
#include "recognition/forme.h"
#include "recognition/variantes.h"
#include "support/fixtures.h"

namespace cascade_test {

// Rows r1..r2 and columns c1..c2 (1-based, inclusive) inked on `l`.
inline Lignes_image& bloc(Lignes_image& l, int r1, int r2, int c1, int c2) {
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c) l[r - 1][c - 1] = '!';
  return l;
}

inline Lignes_image vide() { return Lignes_image(Image_car::kLignes, std::string(Image_car::kColonnes, ' ')); }

// An L whose strokes start on even rows, so that every variant changes it.
inline Lignes_image lettre_l() {
  Lignes_image l = vide();
  bloc(l, 6, 30, 11, 14);
  bloc(l, 27, 30, 11, 31);
  return l;
}

// The image with `n` (up to 60) more ink cells on rows 38 and 39, far from
// the letter and from what its variants change.
inline Image_car avec_ecarts(const Lignes_image& l, int n) {
  Image_car i = Image_car::depuis_lignes(l);
  for (int k = 0; k < n; ++k) i.poser(50 + k % 30, 37 + k / 30, true);
  return i;
}

struct Enr {
  Image_car image;
  std::string code;  // up to 5 bytes (precise) or 10 (script); empty = free
};

// `total` records of the exact-character file, all free but those given at
// their record numbers (1-based).
inline std::string fichier_precis(int total, const std::vector<std::pair<int, Enr>>& enregistrements) {
  std::string s(static_cast<size_t>(total) * Enr_precis::kTaille, '\0');
  for (const auto& [k, e] : enregistrements) {
    Enr_precis r;
    r.image = e.image;
    r.code.poser(e.code);
    s.replace(static_cast<size_t>(k - 1) * Enr_precis::kTaille, Enr_precis::kTaille, reinterpret_cast<const char*>(&r),
              sizeof r);
  }
  return s;
}

inline std::string fichier_script(const std::vector<Enr>& enregistrements) {
  std::string s;
  for (const Enr& e : enregistrements) {
    Enr_script r;
    r.image = e.image;
    r.texte.poser(e.code);
    s.append(reinterpret_cast<const char*>(&r), sizeof r);
  }
  return s;
}

// The shape file holding the standard reading of `l` under `code` in slot 1.
inline void ecrire_forme(const std::string& chemin, const Lignes_image& l, const std::string& code) {
  Enr_forme f;
  f.grille = lire_grille(l);
  f.code.poser(code);
  fixtures::write_file(chemin, std::string(reinterpret_cast<const char*>(&f), sizeof f));
  formes_modifiees();
}

// The codes of a row up to the first 0, as text.
inline std::string codes(const Caractere& c) {
  std::string s;
  for (const int16_t k : c.car_codes) {
    if (!k) break;
    s += static_cast<char>(k);
  }
  return s;
}

}  // namespace cascade_test
