// A longest common subsequence by the bit-parallel recurrence (one machine
// word holds 64 columns of the table): the rows, one per code, are taken
// from the last code to the first over the text read backwards, so that row
// i tells, for every j, how many of codes i.. can match characters j.. of
// the text. The walk from the first code and the first character then keeps
// to a longest matching, passing over a code rather than a character
// whenever either will do, so that the characters are taken as early as they
// can be. Rows are kept every `pas` codes only and rebuilt a block at a time
// on the walk.
#include "rtf/appariement.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "common/cp1252.h"

namespace {

using Mot = uint64_t;
constexpr int kBits = 64;

class Table_lcs {
 public:
  Table_lcs(std::string_view codes, std::string_view texte)
      : codes_(codes),
        n_(static_cast<int>(texte.size())),
        m_(static_cast<int>(codes.size())),
        mots_((n_ + kBits - 1) / kBits),
        pas_(std::max(1, static_cast<int>(std::sqrt(static_cast<double>(m_))))) {
    // Bit k of a row stands for the text's character n - 1 - k.
    for (int k = 0; k < n_; ++k) {
      const uint8_t c = cp1252::upper(static_cast<uint8_t>(texte[static_cast<size_t>(n_ - 1 - k)]));
      std::vector<Mot>& masque = masques_[c];
      if (masque.empty()) masque.assign(static_cast<size_t>(mots_), 0);
      masque[static_cast<size_t>(k / kBits)] |= Mot{1} << (k % kBits);
    }
    std::vector<Mot> ligne(static_cast<size_t>(mots_), ~Mot{0});
    reperes_.resize(static_cast<size_t>(m_ / pas_) + 1);
    reperes_fin_ = ligne;
    for (int i = m_ - 1; i >= 0; --i) {
      avancer(ligne, i);
      if (i % pas_ == 0) reperes_[static_cast<size_t>(i / pas_)] = ligne;
    }
  }

  // Row i (0 to m): codes i.. against the text.
  const std::vector<Mot>& ligne(int i) {
    if (i < bas_ || i > haut_) {
      // The block holds both ends, so that the walk reads rows i and i + 1
      // from one block.
      bas_ = i / pas_ * pas_;
      haut_ = std::min(bas_ + pas_, m_);
      bloc_lignes_.resize(static_cast<size_t>(haut_ - bas_) + 1);
      std::vector<Mot> l = haut_ == m_ ? reperes_fin_ : reperes_[static_cast<size_t>(haut_ / pas_)];
      bloc_lignes_.back() = l;
      for (int r = haut_ - 1; r >= bas_; --r) {
        avancer(l, r);
        bloc_lignes_[static_cast<size_t>(r - bas_)] = l;
      }
    }
    return bloc_lignes_[static_cast<size_t>(i - bas_)];
  }

  // How many of codes i.. match characters j.. at most.
  int longueur(int i, int j) {
    const std::vector<Mot>& l = ligne(i);
    const int bits = n_ - j;
    int uns = 0;
    for (int w = 0; w < bits / kBits; ++w) uns += std::popcount(l[static_cast<size_t>(w)]);
    if (bits % kBits != 0)
      uns += std::popcount(l[static_cast<size_t>(bits / kBits)] & ((Mot{1} << (bits % kBits)) - 1));
    return bits - uns;
  }
  // Whether character j adds to the matches of codes i.. (a clear bit).
  bool compte(int i, int j) {
    const int k = n_ - 1 - j;
    return ((ligne(i)[static_cast<size_t>(k / kBits)] >> (k % kBits)) & 1) == 0;
  }

 private:
  // The row of code i from the row of code i + 1.
  void avancer(std::vector<Mot>& v, int i) const {
    const std::vector<Mot>& masque = masques_[cp1252::upper(static_cast<uint8_t>(codes_[static_cast<size_t>(i)]))];
    if (masque.empty()) return;
    Mot retenue = 0;
    for (size_t w = 0; w < v.size(); ++w) {
      const Mot u = v[w] & masque[w];
      const Mot somme = v[w] + u + retenue;
      retenue = (somme < v[w] || (retenue && somme == v[w])) ? 1 : 0;
      v[w] = somme | (v[w] & ~masque[w]);
    }
  }

  std::string_view codes_;
  int n_;
  int m_;
  int mots_;
  int pas_;
  std::array<std::vector<Mot>, 256> masques_;
  std::vector<std::vector<Mot>> reperes_;      // row i * pas_ at index i
  std::vector<Mot> reperes_fin_;               // row m: no code left
  std::vector<std::vector<Mot>> bloc_lignes_;  // rows bas_ to haut_
  int bas_ = 1;
  int haut_ = 0;
};

}  // namespace

std::vector<int> apparier_codes(std::string_view codes, std::string_view texte) {
  const int m = static_cast<int>(codes.size());
  const int n = static_cast<int>(texte.size());
  std::vector<int> places(static_cast<size_t>(m), -1);
  if (m == 0 || n == 0) return places;
  Table_lcs t(codes, texte);
  int i = 0;
  int j = 0;
  int reste = t.longueur(0, 0);          // codes i.. against characters j..
  int reste_suivant = t.longueur(1, 0);  // codes i + 1.. against characters j..
  while (reste > 0) {
    const int sans_car = reste - (t.compte(i, j) ? 1 : 0);
    const int suivant_sans_car = reste_suivant - (t.compte(i + 1, j) ? 1 : 0);
    if (cp1252::upper(static_cast<uint8_t>(codes[static_cast<size_t>(i)])) ==
            cp1252::upper(static_cast<uint8_t>(texte[static_cast<size_t>(j)])) &&
        reste == suivant_sans_car + 1) {
      places[static_cast<size_t>(i)] = j;
      ++i;
      ++j;
      reste = suivant_sans_car;
      reste_suivant = i < m ? t.longueur(i + 1, j) : 0;
    } else if (reste_suivant == reste) {
      // The code is not needed: a character that it cannot take is left to
      // the codes after it.
      ++i;
      reste_suivant = i < m ? t.longueur(i + 1, j) : 0;
    } else {
      // Every longest matching from here takes code i, and it is not this
      // character's: no code takes this character.
      ++j;
      reste = sans_car;
      reste_suivant = suivant_sans_car;
    }
  }
  return places;
}
