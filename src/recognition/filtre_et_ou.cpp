#include "recognition/filtre_et_ou.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/binary_file.h"
#include "common/program.h"
#include "recognition/filtre_et_ou_internal.h"

namespace {

// Pixels of the window the page is walked in: blocks fill it from its corner.
constexpr int kLargeurFenetre = 79;
constexpr int kHauteurFenetre = 39;
constexpr uint32_t kCouleur = 0xFFFFFFu;  // the colour bits of a pixel word
constexpr uint32_t kOpaque = 0xFF000000u;

int colonnes_par_fenetre(const Parametres_filtre& p) { return p.largeur > 0 ? kLargeurFenetre / p.largeur : 0; }
int rangees_par_fenetre(const Parametres_filtre& p) { return p.hauteur > 0 ? kHauteurFenetre / p.hauteur : 0; }
bool blocs_possibles(const Parametres_filtre& p) { return colonnes_par_fenetre(p) > 0 && rangees_par_fenetre(p) > 0; }

// Combines and, when needed, paints the block with top-left (x, y).
template <bool kEt>
void filtrer_bloc(const Mutable_pixel_view& page, int x, int y, int h, int v) {
  if (x + 1 >= page.width || y + 1 >= page.height) return;  // seed outside the page
  const int x1 = std::min(x + h, page.width);
  const int y1 = std::min(y + v, page.height);
  uint32_t r = page.row(y + 1)[x + 1] & kCouleur;
  bool change = false;
  for (int j = y; j < y1; ++j) {
    const uint32_t* ligne = page.row(j);
    for (int i = x; i < x1; ++i) {
      const uint32_t c = ligne[i] & kCouleur;
      const uint32_t combine = kEt ? (r & c) : (r | c);
      change |= c != r || c != combine;
      r = combine;
    }
  }
  if (!change) return;
  const uint32_t mot = kOpaque | r;
  for (int j = y; j < y1; ++j) {
    uint32_t* ligne = page.row(j);
    for (int i = x; i < x1; ++i) ligne[i] = mot;
  }
}

}  // namespace

Choix_filtre choix_filtre(int aucun, int et, int ou, int coller) {
  if (et != 0) return Choix_filtre::Et;
  if (ou != 0) return Choix_filtre::Ou;
  if (coller != 0) return Choix_filtre::Coller;
  return Choix_filtre::Aucun;
}

int filtrer_rangee(const Mutable_pixel_view& page, const Parametres_filtre& p, int y0) {
  if (!blocs_possibles(p)) return y0 + std::max(1, p.hauteur);
  const int nb_rangees = rangees_par_fenetre(p);
  // Windows follow one another without gaps, so the row's blocks are every
  // block column across the page; a block is combined from colours no earlier
  // block of the walk has painted, so rows of blocks may go top to bottom.
  for (int b = 0; b < nb_rangees; ++b) {
    const int y = y0 + b * p.hauteur;
    if (y + 1 >= page.height) break;
    for (int x = 1; x + 1 < page.width; x += p.largeur) {
      if (p.choix == Choix_filtre::Et) filtrer_bloc<true>(page, x, y, p.largeur, p.hauteur);
      else filtrer_bloc<false>(page, x, y, p.largeur, p.hauteur);
    }
  }
  return y0 + p.hauteur * nb_rangees;
}

double progres_rangee(const Parametres_filtre& p, int y0, int hauteur_page) {
  if (hauteur_page <= 0) return 100;
  const int decalage = blocs_possibles(p) ? p.hauteur * (rangees_par_fenetre(p) - 1) : 0;
  return static_cast<double>(y0 + decalage) / hauteur_page * 100.0;
}

void filtre_et_ou(const Mutable_pixel_view& page, const Parametres_filtre& p, Avancement& progres,
                  const std::function<void()>& montrer_page) {
  if (p.choix != Choix_filtre::Et && p.choix != Choix_filtre::Ou) return;
  progres.etape("Utilisation du filtre");
  ceder();
  if (!extraction_en_cours()) {
    fichiers_ouverts().close_all();
    return;
  }
  progres.pourcentage(0);
  const int hauteur = page.empty() ? 0 : page.height;
  for (int y0 = 1; y0 <= hauteur - 1;) {
    const int suivante = filtrer_rangee(page, p, y0);
    ceder();
    if (!extraction_en_cours()) {
      fichiers_ouverts().close_all();
      return;
    }
    if (montrer_page) montrer_page();
    // The last row's blocks may reach past the page: the bar stops at full.
    progres.pourcentage(static_cast<int>(std::nearbyint(std::min(100.0, progres_rangee(p, y0, hauteur)))));
    y0 = suivante;
  }
}
