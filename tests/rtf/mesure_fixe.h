#pragma once
// Fixed metrics for the editor's layout, so that every place can be worked
// out by hand: at p pixels a character is p wide ("W" ten times that, a space
// half of it, bold one pixel more) and every line is p + 2 high.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "rtf/disposition.h"
#include "rtf/document_rtf.h"
#include "rtf/mesure_rtf.h"

namespace essai_rtf {

class Mesure_fixe : public Mesure {
 public:
  Dimensions mesurer(const Police_mesure& p, std::string_view texte) override {
    ++appels;
    int largeur = 0;
    for (const char c : texte) largeur += largeur_de(p, static_cast<unsigned char>(c));
    return {largeur, p.pixels + 2};
  }
  static int largeur_de(const Police_mesure& p, unsigned char c) {
    const int base = c == 'W' ? 10 * p.pixels : c == ' ' ? p.pixels / 2 : p.pixels;
    return base + (p.gras ? 1 : 0);
  }
  int appels = 0;
};

// The zoom at which a size of t points is drawn at t pixels: t x z x 1.1
// points are t pixels at 96 dpi.
inline constexpr double kZoomPixels = 0.75 / 1.1;

// A frame where sizes are pixels, stops are pixels from the left edge and
// indents are spaces of 10 pixels (5 wide each).
inline Cadre_marche cadre(double largeur, bool sans_coupure = false) {
  Cadre_marche c;
  c.echelle = kZoomPixels;
  c.points_retrait = 7.5;
  c.echelle_tabs = 1;
  c.largeur_zone = largeur;
  c.sans_coupure = sans_coupure;
  return c;
}

// A document of `texte` with every cell at 10 points, face 0.
inline Document_rtf document(const std::string& texte, float taille = 10) {
  Document_rtf d;
  Cellule_rtf defaut;
  defaut.taille = taille;
  reinitialiser_document(d, texte, defaut);
  return d;
}

// Sizes (position, size), indents (paragraph, level) and the stops of
// paragraph 0, from the first, put on `d`.
inline void appliquer_forme(Document_rtf& d, const std::vector<std::pair<int, float>>& tailles,
                            const std::vector<std::pair<int, int>>& decalages = {},
                            const std::vector<int16_t>& arrets = {}) {
  for (auto [p, t] : tailles) d.cellules[static_cast<size_t>(p)].taille = t;
  for (auto [l, n] : decalages) d.set_decalage(l, static_cast<int16_t>(n));
  for (size_t k = 0; k < arrets.size(); ++k) d.set_tabulation(0, static_cast<int>(k) + 1, arrets[k]);
}

}  // namespace essai_rtf
