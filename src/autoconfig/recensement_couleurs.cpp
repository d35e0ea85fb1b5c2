#include "autoconfig/recensement_couleurs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// The census merges with tolerances t = 1 .. 255 on each channel.
constexpr int kToleranceMaxi = 255;
// OCR.jauge1 shows the tolerance in % of 255.
constexpr double kUnitesParPourcent = 2.55;
// Colours remembered to tell a change of colour.
constexpr int kDerniersLus = 4;
// What a read outside the picture gives.
constexpr int32_t kHorsImage = -1;
// A colour value has at most this many decimal digits (16777215).
constexpr int kChiffresMaxi = 8;

// A key whose numeric order is the text order of the decimal text of c: each
// digit d as d + 1 in base 11, left-aligned over eight places, 0 past the end
// (a text sorts before any text it begins).
uint32_t cle_texte(int32_t c) {
  std::array<int, kChiffresMaxi> chiffres{};
  int n = 0;
  auto v = static_cast<uint32_t>(c);
  do {
    chiffres[n++] = static_cast<int>(v % 10);
    v /= 10;
  } while (v != 0 && n < kChiffresMaxi);
  uint32_t cle = 0;
  for (int i = 0; i < kChiffresMaxi; ++i) {
    const uint32_t chiffre = i < n ? static_cast<uint32_t>(chiffres[n - 1 - i] + 1) : 0;
    cle = cle * 11 + chiffre;
  }
  return cle;
}

struct Composantes {
  int r, g, b;
};
Composantes composantes(int32_t v) { return {v % 256, (v / 256) % 256, (v / 65536) % 256}; }

// Red and green within t, blue strictly within t.
bool voisines(int32_t a, int32_t b, int t) {
  const Composantes x = composantes(a);
  const Composantes y = composantes(b);
  return std::abs(x.r - y.r) <= t && std::abs(x.g - y.g) <= t && std::abs(x.b - y.b) < t;
}

}  // namespace

bool avant_en_texte(int32_t a, int32_t b) { return cle_texte(a) < cle_texte(b); }

void fusionner_couleurs(std::vector<int32_t>& c, std::optional<int>& tolerance) {
  // The pairwise removal of duplicates keeps the last of equal entries of a
  // sorted list: the distinct entries in order.
  std::vector<std::pair<uint32_t, int32_t>> cles(c.size());
  for (size_t i = 0; i < c.size(); ++i) cles[i] = {cle_texte(c[i]), c[i]};
  std::sort(cles.begin(), cles.end());
  cles.erase(std::unique(cles.begin(), cles.end()), cles.end());
  c.resize(cles.size());
  for (size_t i = 0; i < cles.size(); ++i) c[i] = cles[i].second;

  for (int t = 1; t <= kToleranceMaxi && static_cast<int>(c.size()) > kCouleursMaxi; ++t) {
    // Entry k is removed when it is close to entry k + 1, which then takes
    // its place and is compared with its own next neighbour.
    size_t restantes = c.size();
    size_t ecrites = 0;
    int32_t courante = c[0];
    for (size_t j = 1; j < c.size(); ++j) {
      if (restantes > kCouleursMaxi && voisines(courante, c[j], t)) {
        --restantes;
        tolerance = static_cast<int>(std::nearbyint(t / kUnitesParPourcent));
      } else {
        c[ecrites++] = courante;
      }
      courante = c[j];
    }
    c[ecrites++] = courante;
    c.resize(ecrites);
  }
}

Resultat_recensement recensement_couleurs(const Pixel_view& page, const Rectangle_page& zone, Taille_tuile tuile,
                                          const std::function<void(int, int)>& montrer_tuile) {
  Resultat_recensement r;
  const int tw = std::max(1, tuile.largeur);
  const int th = std::max(1, tuile.hauteur);
  const int w = page.empty() ? 0 : page.width;
  const int h = page.empty() ? 0 : page.height;
  std::vector<int32_t> couleurs;
  couleurs.reserve(kEntreesAvantFusion + 1);
  std::array<int32_t, kDerniersLus> derniers;
  derniers.fill(kHorsImage);
  const auto lire = [&](int32_t c, bool dans_zone) {
    if (c != derniers[0] && c != derniers[1] && c != derniers[2] && c != derniers[3]) {
      if (dans_zone && c != kHorsImage) {
        couleurs.push_back(c);
        if (static_cast<int>(couleurs.size()) > kEntreesAvantFusion) fusionner_couleurs(couleurs, r.tolerance);
      }
    }
    derniers[3] = derniers[2];
    derniers[2] = derniers[1];
    derniers[1] = derniers[0];
    derniers[0] = c;
  };
  for (int y0 = 0; y0 <= h; y0 += th) {
    if (y0 + th < zone.y1 || y0 > zone.y2) continue;
    for (int x0 = 0; x0 <= w; x0 += tw) {
      if (x0 + tw < zone.x1 || x0 > zone.x2) continue;
      if (montrer_tuile) montrer_tuile(x0, y0);
      for (int y = y0; y < y0 + th; ++y) {
        const bool ligne_dans_image = y < h;
        const bool ligne_dans_zone = y >= zone.y1 && y <= zone.y2;
        const uint32_t* ligne = ligne_dans_image ? page.row(y) : nullptr;
        for (int x = x0; x < x0 + tw; ++x) {
          lire(ligne && x < w ? couleur_de_mot(ligne[x]) : kHorsImage, ligne_dans_zone && x >= zone.x1 && x <= zone.x2);
        }
      }
    }
  }
  fusionner_couleurs(couleurs, r.tolerance);
  r.liste.reserve(couleurs.size());
  for (const int32_t c : couleurs) r.liste.push_back(std::to_string(c));
  return r;
}
