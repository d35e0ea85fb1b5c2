#pragma once
// One group of ink pixels as separation builds it from a binarised map: the
// 8-connected fill from a seed through a bounded list of positions, the glue
// of nearby fragments, the box and the scaling into an 80 x 40 Image_car.
// Shared by the main separation and the auto-configuration's trial one.
//
// The map is a byte array addressed by 1-based positions (map[p] is the byte
// at position p), rows `largeur` bytes long; 1 = ink. Every pixel taken is
// cleared in the map at once, so the map itself is the visited set. The
// caller guards the map: reads reach a row above and below any position up to
// the scan limit, and 80 bytes past it.
#include <array>
#include <cstdint>
#include <vector>

#include "common/pixel_view.h"
#include "common/records.h"

class Groupe_encre {
 public:
  // List places 0..32000.
  static constexpr int kDerniereEntree = 32000;
  // A group holds at most this many fragments: the first and four glued ones.
  static constexpr int kFragmentsMax = 5;

  // `limite`: the scan limit N (reads start only below it); `peinture`, when
  // it has pixels, has each pixel taken painted red.
  Groupe_encre(std::vector<uint8_t>& carte, int64_t limite, int64_t largeur, Mutable_pixel_view peinture = {});

  // Takes the seed q and fills its group; then glues up to four fragments
  // within the window h x v (h, v > 0) while `coller` holds, filling each.
  void construire(int64_t q, bool coller, int h, int v);

  // The last place used: the point count less one (until a compaction).
  int queue() const { return queue_; }
  int fragments() const { return fragments_; }
  int64_t position(int i) const { return file_[static_cast<size_t>(i)]; }

  // The box over places 0..queue: x from 1 (column + 1), y from 0; it starts
  // from (largeur_depart, hauteur_depart, 0, 0).
  Caractere boite(int32_t largeur_depart, int32_t hauteur_depart) const;
  // The group scaled into the grid: f = 80 / (w + 1) when w / 2 > h, else
  // 40 / (h + 1); each pixel covers a block of about f + 1 cells a side,
  // anchored at the box's top-left corner; row 0 and column 0 of the grid are
  // never set, nor cells past row 39 or column 79.
  Image_car image(const Caractere& boite);

 private:
  void stocker(int64_t p);
  void remplir();
  bool coller(int h, int v);

  // Row and column of a 1-based position: (p - 1) / w and (p - 1) % w,
  // through a multiplication by 1 / w, set right by one step: a division per
  // pixel would cost more than the rest of the fill.
  struct Rangee_colonne {
    int64_t rangee;
    int64_t colonne;
  };
  Rangee_colonne situer(int64_t p) const {
    const int64_t n = p - 1;
    int64_t q = static_cast<int64_t>(static_cast<double>(n) * inverse_w_);
    int64_t r = n - q * w_;
    if (r < 0) {
      --q;
      r += w_;
    } else if (r >= w_) {
      ++q;
      r -= w_;
    }
    return {q, r};
  }

  std::vector<uint8_t>& b_;
  const int64_t n_;
  const int64_t w_;
  const double inverse_w_;
  const Mutable_pixel_view peinture_;
  std::vector<int64_t> file_;
  int tete_ = -1;
  int queue_ = 0;
  int fragments_ = 0;

  // Scaling scratch, reused from group to group.
  using Ligne_image = std::array<uint8_t, Image_car::kOctetsLigne>;
  std::vector<uint64_t> lignes_de_dy_;
  std::vector<Ligne_image> colonnes_de_dx_;
  std::vector<Ligne_image> encre_de_dy_;
};
