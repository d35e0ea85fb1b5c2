#include "shell/startup/disposition.h"

#include <cmath>

namespace shell {

namespace {
// Gap between the bars and the text or pane, and on each side (pixels).
constexpr double kMarge = 10;
// Below these the window is grown rather than laid out (pixels).
constexpr double kHauteurUtileMini = 50;
constexpr double kColonneMini = 70;
// Growth of a too small window per run (twips).
constexpr int kAgrandirHauteur = 750;
constexpr int kAgrandirLargeur = 900;
// Room kept between and beside the two columns when the pane is shown (pixels).
constexpr double kEspaceColonnes = 50;

int entier(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

Disposition disposer(const Entrees_disposition& e) {
  Disposition d;
  const double sw = e.largeur;
  const double sh = e.hauteur;
  const double ratio = e.hauteur_page != 0 ? static_cast<double>(e.largeur_page) / e.hauteur_page : 0.0;

  const double haut = e.barre_outils ? e.hauteur_barre_outils + kMarge : kMarge;
  const double bas = e.barre_etat ? sh - e.hauteur_barre_etat - kMarge : sh - kMarge;
  const double h_utile = bas - haut;
  if (h_utile < kHauteurUtileMini) {
    d.agrandir_hauteur = kAgrandirHauteur;
    return d;
  }
  d.separateur_bas = e.hauteur;
  double colonne;
  if (e.volet_image) {
    d.separateur_visible = true;
    colonne = (sw - kEspaceColonnes) / 2;
  } else {
    colonne = sw - 2 * kMarge;
  }
  if (colonne < kColonneMini) {
    d.agrandir_largeur = kAgrandirLargeur;
    return d;
  }

  double texte_haut = haut, texte_h = h_utile, texte_l = colonne;
  // The page box: the full usable height, or the column's width for a page
  // too wide for it, centred vertically.
  double page_l = h_utile * ratio, page_h = h_utile, page_haut = haut;
  if (colonne < page_l) {
    page_l = colonne;
    page_h = colonne / ratio;
    page_haut = haut + (h_utile - colonne / ratio) / 2;
  }
  if (e.texte_proportionnel) {
    texte_haut = page_haut;
    texte_h = page_h;
    texte_l = page_l;
  }
  double texte_gauche;
  if (e.volet_image) {
    d.separateur_x = entier(sw / 2);
    d.volet.gauche = entier((sw - 2 * page_l - kMarge) / 4);
    texte_gauche = sw / 2 + kMarge + (sw - 2 * texte_l - kMarge) / 4;
  } else {
    texte_gauche = (sw - texte_l) / 2;
  }
  d.texte = {entier(texte_gauche), entier(texte_haut), entier(texte_l), entier(texte_h)};
  d.cadre = {d.texte.gauche - 1, d.texte.haut - 1, d.texte.largeur + 2, d.texte.hauteur + 2};
  d.volet.haut = entier(page_haut);
  d.volet.largeur = entier(page_l);
  d.volet.hauteur = entier(page_h);
  return d;
}

}  // namespace shell
