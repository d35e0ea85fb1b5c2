/*
 * Builds a turned, mirrored or inverted copy of a page and works out where its zones and its view
 * go afterwards. transformer_page() allocates the result and feeds it bands of source rows through
 * rangees(), raising the progress value after each band. For the zones, sauver_geometrie() has to
 * run while they still match the old preview; placer_zones() then maps those saved numbers onto
 * the preview of the new page. The two view functions differ only in where a half turn or a mirror
 * leaves the view.
 */
#include "page/transformations.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "common/pourcentage.h"

namespace {

// Columns of a row of tiles handled together by the quarter turns, so that
// the rows of the result they write stay in the cache.
constexpr int kBlocColonnes = 64;
// The inversion flips the three colour bytes of a 0xFFRRGGBB word, which is
// 16777215 - c for c = R + 256 G + 65536 B.
constexpr uint32_t kMasqueCouleur = 0x00FFFFFF;

// Handles source rows y0 to y1 - 1 only. Each source pixel has its own target, so bands can be
// written one after another without touching each other's pixels. lignes_sortie must hold one
// pointer per row of the result, which is w rows for a quarter turn and h rows otherwise.
void rangees(const platform::Picture& page, platform::Picture& sortie, Transformation t, int y0, int y1,
             const std::vector<uint32_t*>& lignes_sortie) {
  const int w = page.width();
  const int h = page.height();
  switch (t) {
    case Transformation::QuartGauche:
      for (int xb = 0; xb < w; xb += kBlocColonnes) {
        const int xe = std::min(w, xb + kBlocColonnes);
        for (int y = y0; y < y1; ++y) {
          const uint32_t* src = page.row(y);
          // The source column picks the output row, counted from the bottom, and the source row
          // becomes the output column. On a 100 x 50 page, pixel (10, 20) lands in row 89, column
          // 20.
          for (int x = xb; x < xe; ++x) lignes_sortie[w - 1 - x][y] = src[x];
        }
      }
      break;
    case Transformation::QuartDroite:
      for (int xb = 0; xb < w; xb += kBlocColonnes) {
        const int xe = std::min(w, xb + kBlocColonnes);
        for (int y = y0; y < y1; ++y) {
          const uint32_t* src = page.row(y);
          // The first source row becomes the last output column. On a 100 x 50 page, pixel (10,
          // 20) lands in row 10, column 29.
          const int colonne = h - 1 - y;
          for (int x = xb; x < xe; ++x) lignes_sortie[x][colonne] = src[x];
        }
      }
      break;
    case Transformation::DemiTour:
      for (int y = y0; y < y1; ++y) {
        const uint32_t* src = page.row(y);
        uint32_t* dst = lignes_sortie[h - 1 - y];
        std::reverse_copy(src, src + w, dst);
      }
      break;
    case Transformation::MiroirVertical:
      for (int y = y0; y < y1; ++y)
        std::memcpy(lignes_sortie[h - 1 - y], page.row(y), static_cast<size_t>(w) * sizeof(uint32_t));
      break;
    case Transformation::MiroirHorizontal:
      for (int y = y0; y < y1; ++y) {
        const uint32_t* src = page.row(y);
        std::reverse_copy(src, src + w, lignes_sortie[y]);
      }
      break;
    case Transformation::InversionCouleurs:
      for (int y = y0; y < y1; ++y) {
        const uint32_t* src = page.row(y);
        uint32_t* dst = lignes_sortie[y];
        // The top byte is left as it is, so 0xFF102030 becomes 0xFFEFDFCF, and a second inversion
        // gives the first picture back.
        for (int x = 0; x < w; ++x) dst[x] = src[x] ^ kMasqueCouleur;
      }
      break;
  }
}

// The limits are tested before the cast because converting a double outside the 32-bit range to
// int32_t is undefined.
int32_t entier_sature(double v) {
  const double r = std::nearbyint(v);
  constexpr double lo = std::numeric_limits<int32_t>::min();
  constexpr double hi = std::numeric_limits<int32_t>::max();
  if (!(r >= lo)) return std::numeric_limits<int32_t>::min();  // NaN too
  if (r > hi) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(r);
}

// Only left and top lose the page origin; the new preview may stand elsewhere, and placer_zone()
// adds its origin back.
Geometrie_zone sauver(const Rectangle_vue& r, const Cadre& page) {
  return {entier_sature(r.gauche - page.gauche), entier_sature(r.haut - page.haut), entier_sature(r.largeur),
          entier_sature(r.hauteur)};
}

void placer(Rectangle_vue& r, const Geometrie_zone& g, Transformation t, const Cadre& page) {
  // Returning here keeps the zone's exact fractional position; going through the saved geometry
  // would round it to whole pixels.
  if (t == Transformation::InversionCouleurs) return;
  const Rectangle_vue p = placer_zone(g, t, page);
  r.gauche = p.gauche;
  r.haut = p.haut;
  r.largeur = p.largeur;
  r.hauteur = p.hauteur;
}

int pixel(double v) { return static_cast<int>(std::nearbyint(v)); }

Cadre_page centrer(int l, int h, int pane_largeur, int pane_hauteur) {
  // Dividing by 2.0 keeps the half pixel for the rounding: a page 600 wide in a pane of 801 gives
  // 100.5, hence 100. A page larger than the pane gets a negative origin, -100 for 600 in 400.
  return {pixel((pane_largeur - l) / 2.0), pixel((pane_hauteur - h) / 2.0), l, h};
}

Cadre_page ajuster_pleine_taille(int l, int h, int pane_largeur, int pane_hauteur) {
  return ajuster_page(l, h, pane_largeur, pane_hauteur, Cadre_page{0, 0, l, h});
}

}  // namespace

platform::Picture transformer_page(const platform::Picture& page, Transformation t, int hauteur_tuile,
                                   Progression* progression) {
  const int w = page.width();
  const int h = page.height();
  if (page.empty() || w <= 0 || h <= 0) return {};
  const bool quart = est_quart_de_tour(t);
  platform::Picture sortie = quart ? platform::Picture(h, w) : platform::Picture(w, h);
  std::vector<uint32_t*> lignes(static_cast<size_t>(sortie.height()));
  for (int y = 0; y < sortie.height(); ++y) lignes[static_cast<size_t>(y)] = sortie.row(y);
  const int pas = std::max(1, hauteur_tuile);
  // The bound is inclusive so that a height divisible by the step gets one last pass with no rows,
  // which only brings the progress to 100. With h = 100, a step of 25 ends at 100, while a step of
  // 30 ends at 90. The wide counter keeps t0 + pas from overflowing with a very large step.
  for (long long t0 = 0; t0 <= h; t0 += pas) {
    const int y0 = static_cast<int>(t0);
    const int y1 = static_cast<int>(std::min<long long>(h, t0 + pas));
    if (y0 < y1) rangees(page, sortie, t, y0, y1, lignes);
    if (progression && jauge_monte(progression->valeur, pourcentage(t0, h, Arrondi_pourcentage::entier))) {
      if (progression->montrer) progression->montrer(progression->valeur);
    }
  }
  return sortie;
}

Geometrie_zones sauver_geometrie(const Zones& z, const Cadre& page) {
  Geometrie_zones g;
  g.echantillon = sauver(z.echantillon, page);
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < Zones::kEmplacements; ++i) g.emplacements[k][i] = sauver(z.emplacements[k][i], page);
  return g;
}

// The saved sizes are used unscaled, so the preview must have the same scale before and after the
// transform. For quarter turns, `page` already has its sides exchanged: its height dh corresponds
// to the old width.
Rectangle_vue placer_zone(const Geometrie_zone& g, Transformation t, const Cadre& page) {
  const double rx = g.gauche;
  const double ry = g.haut;
  const double w = g.largeur;
  const double h = g.hauteur;
  const double dl = page.gauche;
  const double dt = page.haut;
  const double dw = page.largeur;
  const double dh = page.hauteur;
  Rectangle_vue r;
  switch (t) {
    // The old distance from the left becomes the distance from the bottom. Zone (10, 5) of 20 x 8
    // on a 100 x 50 preview goes to (5, 70) of 8 x 20 on the new 50 x 100 one, since 100 - 10 - 20
    // = 70.
    case Transformation::QuartGauche: r = {dl + ry, dt + dh - rx - w, h, w}; break;
    // The old distance from the top becomes the distance from the right: the same zone goes to
    // (37, 10), since 50 - 5 - 8 = 37.
    case Transformation::QuartDroite: r = {dl + dw - ry - h, dt + rx, h, w}; break;
    case Transformation::DemiTour: r = {dl + dw - rx - w, dt + dh - ry - h, w, h}; break;
    case Transformation::MiroirVertical: r = {dl + rx, dt + dh - ry - h, w, h}; break;
    case Transformation::MiroirHorizontal: r = {dl + dw - rx - w, dt + ry, w, h}; break;
    case Transformation::InversionCouleurs: r = {dl + rx, dt + ry, w, h}; break;
  }
  return r;
}

void placer_zones(Zones& z, const Geometrie_zones& g, Transformation t, const Cadre& page) {
  placer(z.echantillon, g.echantillon, t, page);
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < Zones::kEmplacements; ++i) placer(z.emplacements[k][i], g.emplacements[k][i], t, page);
}

Cadre_page placer_vue_principale(Transformation t, int l, int h, int pane_largeur, int pane_hauteur,
                                 const Cadre_page& avant) {
  if (t == Transformation::InversionCouleurs) return avant;
  if (est_quart_de_tour(t)) return ajuster_pleine_taille(l, h, pane_largeur, pane_hauteur);
  return centrer(l, h, pane_largeur, pane_hauteur);
}

Cadre_page placer_vue_principale_simple(Transformation t, int l, int h, int pane_largeur, int pane_hauteur,
                                        const Cadre_page& avant) {
  if (t == Transformation::InversionCouleurs) return avant;
  if (est_quart_de_tour(t)) return ajuster_pleine_taille(l, h, pane_largeur, pane_hauteur);
  // The corner is kept but the size is not: a view at (30, 40) showing a 600 x 400 page reduced to
  // 300 x 200 becomes 600 x 400 at (30, 40).
  return {avant.gauche, avant.haut, l, h};
}
