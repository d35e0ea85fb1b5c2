/*
 * Turns the ink of one zone of the page into a byte map at a trial image size, and runs that as
 * one stage of the automatic configuration. The stage gathers ink, size, page copy, zone and tile
 * size into one entry, has the map computed, writes it to disk and returns the same bytes. Scaling
 * is done through two lookup tables built for the whole page before the scan, so the tile division
 * sets the order of reading and the calls to the viewer, not the content of the map.
 */
#include "autoconfig/binarisation_auto.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "autoconfig/recherche_auto.h"
#include "common/binary_file.h"
#include "common/program.h"
#include "common/systeme_fichiers.h"
#include "page/reglages_extraction.h"
#include "recognition/encre.h"

namespace {

// Zero bytes after the map, so that every read of the separation stays inside it.
constexpr size_t kOctetsFin = 80;
// The image size as a fraction.
constexpr float kPourcent = 100.0f;

// For each source coordinate 0..n - 1, its scaled coordinate, or -1 when the
// previous coordinate maps onto the same one (and so this one is passed over).
std::vector<int> coordonnees_lues(int n, float s) {
  std::vector<int> v(static_cast<size_t>(std::max(0, n)));
  const double e = s;
  for (int i = 0; i < n; ++i) {
    // At 50 %, coordinates 0 to 4 give -1, -1, 1, -1, 2: coordinate 0 is dropped because
    // trunc(-0.5) is also 0. At 100 % the previous value is -1, so 0 is kept.
    const auto ici = static_cast<int64_t>(std::trunc(i * e));
    const auto avant = static_cast<int64_t>(std::trunc((i - 1) * e));
    v[static_cast<size_t>(i)] = ici == avant ? -1 : static_cast<int>(ici);
  }
  return v;
}

}  // namespace

std::string binariser_auto(const Entree_binarisation_auto& e, const std::function<void(int, int)>& montrer_tuile) {
  const Pixel_view& page = e.page;
  const int w = page.empty() ? 0 : page.width;
  const int h = page.empty() ? 0 : page.height;
  // An empty page has w = 0 and yields just the 80 closing zero bytes.
  std::string carte(static_cast<size_t>(h + 1) * static_cast<size_t>(w) + kOctetsFin, '\0');
  if (w == 0) return carte;
  const float s = static_cast<float>(e.taille_image) / kPourcent;
  const std::vector<int> colonnes = coordonnees_lues(w, s);
  const std::vector<int> lignes = coordonnees_lues(h, s);
  const Bornes_encre bornes = bornes_encre(e.encre);
  const Rectangle_page& z = e.zone;
  const int tw = std::max(1, e.tuile.largeur);
  const int th = std::max(1, e.tuile.hauteur);
  // Only zone pixels inside the picture can be kept.
  const int x_min = std::max(0, static_cast<int>(std::ceil(z.x1)));
  // Lower edges round up and upper edges round down: a zone from 10.4 to 20.6 reads pixels 11 to
  // 20.
  const int x_max = std::min(w - 1, static_cast<int>(std::floor(z.x2)));
  const int y_min = std::max(0, static_cast<int>(std::ceil(z.y1)));
  const int y_max = std::min(h - 1, static_cast<int>(std::floor(z.y2)));
  int32_t derniere = -1;
  bool verdict = false;
  bool premier = true;
  for (int ts = 0; ts <= h; ts += th) {
    // A tile that merely touches the zone is still shown: with th = 100 and z.y1 = 100, the tile
    // at 0 passes, then its row range 100 to 99 reads nothing.
    if (z.y1 > ts + th || ts > z.y2) continue;
    for (int tr = 0; tr <= w; tr += tw) {
      if (z.x1 > tr + tw || tr > z.x2) continue;
      if (montrer_tuile) montrer_tuile(tr, ts);
      const int y0 = std::max(ts, y_min), y1 = std::min(ts + th - 1, y_max);
      const int x0 = std::max(tr, x_min), x1 = std::min(tr + tw - 1, x_max);
      for (int y = y0; y <= y1; ++y) {
        const int yy = lignes[static_cast<size_t>(y)];
        if (yy < 0) continue;
        const uint32_t* ligne = page.row(y);
        char* sortie = carte.data() + static_cast<int64_t>(yy) * w;
        for (int x = x0; x <= x1; ++x) {
          const int xx = colonnes[static_cast<size_t>(x)];
          if (xx < 0) continue;
          const int32_t c = couleur_de_mot(ligne[x]);
          // Neighbouring pixels often share a colour, so the last verdict is reused until the
          // colour changes. The flag premier forces the first test whatever value that colour has.
          if (premier || c != derniere) {
            verdict = est_encre(bornes, c);
            derniere = c;
            premier = false;
          }
          if (verdict) sortie[xx] = 1;
        }
      }
    }
  }
  return carte;
}

Page_binarisee analyse_image_auto(Poste_auto& poste, const Reglages_extraction& r) {
  Entree_binarisation_auto e;
  e.encre = encre_courante(r);
  poste.garder_a_l_ecran();
  e.taille_image = r.valeur(valeur::kTailleImage);
  e.page = poste.copie();
  e.zone = poste.zone();
  e.tuile = poste.tuile();
  Page_binarisee carte;
  carte.octets = binariser_auto(e, [&poste](int x0, int y0) { poste.montrer_tuile(x0, y0); });
  // The size is taken here because the copy is emptied further down, after which e.page is no
  // longer read.
  carte.largeur_travail = e.page.empty() ? 0 : e.page.width;
  carte.hauteur_travail = e.page.empty() ? 0 : e.page.height;
  fichiers_ouverts().close_all();
  systeme::retirer(chemin_programme("OCR1.tmp"));
  ecrire_ocr_tmp(carte);
  poste.ceder();
  poste.vider_copie();
  fichiers_ouverts().close_all();
  return carte;
}
