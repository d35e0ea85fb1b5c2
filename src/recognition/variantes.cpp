#include "recognition/variantes.h"

#include "common/records.h"

namespace {

constexpr int kLignes = Image_car::kLignes;
constexpr int kColonnes = Image_car::kColonnes;
constexpr char kEncre = '!';
constexpr char kFond = ' ';
// Rows (1-based, inclusive) of the top and bottom bands that the slants move.
constexpr int kFinBandeHaute = 10;
constexpr int kDebutBandeBasse = 31;
// Columns a slanted band moves by.
constexpr int kDecalage = 2;

// Cell (r, c), both 1-based; anything outside the image is background.
bool encre(const Lignes_image& l, int r, int c) {
  if (r < 1 || r > static_cast<int>(l.size()) || r > kLignes || c < 1 || c > kColonnes) return false;
  const std::string& ligne = l[r - 1];
  return c <= static_cast<int>(ligne.size()) && ligne[c - 1] == kEncre;
}

template <class F>
Lignes_image construire(F&& cellule) {
  Lignes_image out(kLignes, std::string(kColonnes, kFond));
  for (int r = 1; r <= kLignes; ++r)
    for (int c = 1; c <= kColonnes; ++c)
      if (cellule(r, c)) out[r - 1][c - 1] = kEncre;
  return out;
}

// Row r of a band moved by `d` columns (negative: to the left); the columns
// that come in are background.
bool deplace(const Lignes_image& l, int r, int c, int d) { return encre(l, r, c - d); }

}  // namespace

Lignes_image lignes_normalisees(const Lignes_image& l) {
  return construire([&](int r, int c) { return encre(l, r, c); });
}

Lignes_image variante(int v, const Lignes_image& l) {
  switch (v) {
    case 1: return construire([&](int r, int c) { return encre(l, r, c) || encre(l, r + 1, c); });
    case 2: return construire([&](int r, int c) { return encre(l, r, c) && encre(l, r + 1, c); });
    case 3:
    case 4:
      // Row 2k - 1 of the pair, then column 2j - 1 of the pair.
      return construire([&](int r, int c) { return encre(l, r - (r + 1) % 2, c - (c + 1) % 2); });
    case 5:
      // Row 2k of the pair, then column 2j.
      return construire([&](int r, int c) { return encre(l, r + r % 2, c + c % 2); });
    case 6:
      return construire([&](int r, int c) {
        if (r <= kFinBandeHaute) return deplace(l, r, c, -kDecalage);
        if (r >= kDebutBandeBasse) return deplace(l, r, c, kDecalage);
        return encre(l, r, c);
      });
    case 7:
      return construire([&](int r, int c) {
        if (r <= kFinBandeHaute) return deplace(l, r, c, kDecalage);
        if (r >= kDebutBandeBasse) return c <= kColonnes - kDecalage && encre(l, r, c);
        return encre(l, r, c);
      });
    default: return lignes_normalisees(l);
  }
}

bool variante_si_differente(int v) { return v == 1 || v == 2 || v == 3 || v == 5; }
