/*
 * Turns the page geometry and zoom into pixel rectangles, then derives scroll values and ruler
 * marker positions from them. The text area is relative to the paper and the paper to the view, so
 * marker positions add the two.
 */
#include "rtf/ecran_rtf.h"

#include "common/nombres.h"
#include "rtf/nombres_rtf.h"

int arrondi_entier(double v) { return arrondi_borne<int>(v); }

double zoom_de(std::string_view entree) {
  const std::optional<double> n = nombre_en_tete(entree);
  // Zero and negative numbers also fall back to 1, so the zoom stays positive.
  return n && *n > 0 ? *n / 100 : 1.0;
}

// Each value is rounded on its own, so margins plus text area may differ from the paper's size by
// a pixel.
Page_ecran page_ecran(const Geometrie_page& g, double z) {
  Page_ecran p;
  p.papier_largeur = arrondi_entier(g.largeur * z);
  p.papier_hauteur = arrondi_entier(g.hauteur * z);
  p.zone.gauche = arrondi_entier(g.marge_gauche * z);
  p.zone.haut = arrondi_entier(g.marge_haut * z);
  p.zone.largeur = arrondi_entier((g.largeur - g.marge_gauche - g.marge_droite) * z);
  p.zone.hauteur = arrondi_entier((g.hauteur - g.marge_haut - g.marge_bas) * z);
  return p;
}

// In a view 600 high, a paper 400 high with its top at 600 goes to 0, and one at -401 goes to 200,
// its bottom on the view's edge. Sideways the sides are swapped: leaving on the right aligns the
// right edges, leaving on the left gives 0.
void garder_en_vue(Rectangle_px& papier, int vue_largeur, int vue_hauteur) {
  if (papier.haut >= vue_hauteur) papier.haut = 0;
  if (papier.haut + papier.hauteur < 0) papier.haut = vue_hauteur - papier.hauteur;
  if (papier.gauche >= vue_largeur) papier.gauche = vue_largeur - papier.largeur;
  if (papier.gauche + papier.largeur < 0) papier.gauche = 0;
}

// The values run against the position: with a view of 600, a paper of 400 and its top at 100, the
// maximum is 1000 and the value 500. place_defilee inverts this: 1000 - 500 - 400 = 100.
Defilements defilements(const Rectangle_px& papier, int vue_largeur, int vue_hauteur) {
  Defilements d;
  d.max_v = vue_hauteur + papier.hauteur;
  d.max_h = vue_largeur + papier.largeur;
  d.valeur_h = d.max_h - papier.gauche - papier.largeur;
  d.valeur_v = d.max_v - papier.haut - papier.hauteur;
  return d;
}

int place_defilee(int maximum, int valeur, int taille_papier) { return (maximum - valeur) - taille_papier; }

Reperes reperes(const Rectangle_px& papier, const Rectangle_px& zone, const Tailles_reperes& t) {
  Reperes r;
  r.forme1 = papier.gauche + zone.gauche;
  r.forme2 = papier.gauche + zone.gauche + zone.largeur - t.forme2;
  r.tabs = r.forme1 - t.forme4;
  r.forme18 = papier.gauche - t.forme18;
  r.forme19 = papier.gauche + papier.largeur;
  r.forme14 = papier.haut + zone.haut - t.forme14;
  r.forme15 = papier.haut + zone.haut + zone.hauteur;
  r.forme20 = papier.haut - t.forme20;
  r.forme21 = papier.haut + papier.hauteur;
  return r;
}

int repere_tabulation(int stop, double z, const Rectangle_px& papier, const Rectangle_px& zone, int largeur_forme4) {
  // Dividing by 2.0 keeps the half pixel until the single final rounding: stop 100 at zoom 1.5,
  // offsets 10 and 60 and a width of 9 give 215.5, then 216.
  return arrondi_entier(stop * z + papier.gauche + zone.gauche - largeur_forme4 / 2.0);
}
