/*
 * Keeps the preview's page rectangle and the zones drawn on it in step, all in view pixels.
 * Operations that move or resize the page copy its old rectangle or take an offset, then carry the
 * shapes along by the same change. The zoom value is set separately and takes effect in
 * appliquer_zoom, which also recentres the page. Mouse input goes from `appui` to `relache`, which
 * either drags the page or passes to `clic`, where the sample mode decides what the click means.
 * Most user actions first close the settings panels.
 */
#include "page/apercu.h"

#include <algorithm>
#include <cmath>

namespace {

// pixels: the widest page binarised at full size by default.
constexpr double kLargeurTravailMaxi = 2200;
// pixels: the tallest page, once its width is within bounds.
constexpr double kHauteurTravailMaxi = 3100;
// The zoom value's step per unit of the factor's slope.
constexpr double kPasZoom = 10;

// In the default rounding mode halves go to the even number: 62.5 gives 62 and 63.5 gives 64.
int arrondi(double v) { return static_cast<int>(std::nearbyint(v)); }

void deplacer(Rectangle_vue& r, double dx, double dy) {
  r.gauche += dx;
  r.haut += dy;
}

}  // namespace

// Enlarges linearly above 50 and shrinks by the reciprocal below, so equal steps undo each other:
// 60 gives 2, 40 gives 1/2, 100 gives 6. Both branches meet at 1 for v = 50.
double facteur_zoom(int v) {
  const double b = (v - Apercu::kZoomActuel) / kPasZoom;
  return b < 0 ? 1 / (1 - b) : b + 1;
}

int taille_image_bornee(int largeur, int hauteur, int taille) {
  // A page 4400 wide gives 50 percent. If it is 6400 high, that is still 3200 pixels, so the
  // height test lowers it to 48 (48.44 rounded).
  if (largeur > kLargeurTravailMaxi) taille = arrondi(kLargeurTravailMaxi / largeur * 100);
  if (hauteur > 0 && hauteur * static_cast<double>(taille) / 100 > kHauteurTravailMaxi)
    taille = arrondi(kHauteurTravailMaxi / hauteur * 100);
  return taille;
}

Apercu::Apercu(Reglages_extraction& reglages, double vue_largeur, double vue_hauteur)
    : reglages_(reglages), vue_largeur_(vue_largeur), vue_hauteur_(vue_hauteur) {
  for (Genre_zone g : kGenres) ::changer_compteur(zones, g, 0);
}

void Apercu::definir_vue(double largeur, double hauteur) {
  vue_largeur_ = std::max(0.0, largeur);
  vue_hauteur_ = std::max(0.0, hauteur);
}

void Apercu::definir_zoom(int v) { zoom_ = std::clamp(v, kZoomMini, kZoomMaxi); }

// Visits every slot of every kind, hidden or uncounted ones included, and the sample, so a slot
// shown later still lies where it should relative to the page.
template <class F>
void Apercu::pour_chaque_forme(F f) {
  for (auto& genre : zones.emplacements)
    for (Rectangle_vue& r : genre) f(r);
  f(zones.echantillon);
}

// The origin turns negative when the page is larger than the view: a width of 1000 in a view of
// 286 gives a left of -357.
void Apercu::centrer_a(double largeur, double hauteur) {
  page_ = {(vue_largeur_ - largeur) / 2, (vue_hauteur_ - hauteur) / 2, largeur, hauteur};
}

void Apercu::activer(int largeur, int hauteur) {
  masquer_panneaux();
  zones.bord_gauche_mobile = 0;
  zones.bord_haut_mobile = 0;
  ::changer_compteur(zones, Genre_zone::Extraction, 0);
  ::changer_compteur(zones, Genre_zone::Exclusion, 0);
  largeur = std::max(0, largeur);
  hauteur = std::max(0, hauteur);
  // The column slots keep the part of the page they cover: back to page
  // pixels from the scale the page was shown at.
  const Cadre avant = page_;
  // A page 1000 wide shown at 2000 gives 2, so a slot 300 view pixels from the old origin lands
  // 150 from the new one. One factor serves both axes because the zoom is uniform; without an
  // earlier page it is 1.
  const double echelle = largeur_image_ > 0 && avant.largeur > 0 ? avant.largeur / largeur_image_ : 1;
  largeur_image_ = largeur;
  hauteur_image_ = hauteur;
  centrer_a(largeur, hauteur);
  for (Rectangle_vue& r : zones.emplacements[static_cast<int>(Genre_zone::Colonne)]) {
    r.gauche = page_.gauche + (r.gauche - avant.gauche) / echelle;
    r.haut = page_.haut + (r.haut - avant.haut) / echelle;
    r.largeur /= echelle;
    r.hauteur /= echelle;
  }
  zoom_ = kZoomActuel;
  reglages_.definir_page(largeur, hauteur);
  // The 0 passed for the height, and for the width below, switches off the other test in
  // taille_image_bornee, so each bound is applied on its own.
  if (largeur > kLargeurTravailMaxi)
    reglages_.definir(valeur::kTailleImage, taille_image_bornee(largeur, 0, reglages_.valeur(valeur::kTailleImage)));
  // Read again because the width clamp may just have changed it; the height must be checked at the
  // reduced size.
  const int taille = reglages_.valeur(valeur::kTailleImage);
  if (hauteur * static_cast<double>(taille) / 100 > kHauteurTravailMaxi)
    reglages_.definir(valeur::kTailleImage, taille_image_bornee(0, hauteur, taille));
  reglages_.rafraichir_taille_image();
}

void Apercu::visibilite_fleches() {
  fleches_h_ = page_.gauche < 0 || page_.gauche + page_.largeur > vue_largeur_;
  fleches_v_ = page_.haut < 0 || page_.haut + page_.hauteur > vue_hauteur_;
}

// Recentres the page, so any earlier pan is lost. Shapes are rescaled by the ratio of new to old
// page size, not by the factor itself: going from zoom 50 to 60 doubles them, and applying 60
// again leaves their size alone.
void Apercu::appliquer_zoom() {
  masquer_panneaux();
  const double f = facteur_zoom(zoom_);
  // Must be taken before centrer_a, since both the ratios and the offsets are measured from the
  // old rectangle.
  const Cadre avant = page_;
  centrer_a(largeur_image_ * f, hauteur_image_ * f);
  visibilite_fleches();
  vue_visible_ = fleches_h_ || fleches_v_;
  zoom_visible_ = vue_visible_;
  // Without a page there is no size to scale from: the shapes only follow its origin.
  const double rx = avant.largeur > 0 ? page_.largeur / avant.largeur : 1;
  const double ry = avant.hauteur > 0 ? page_.hauteur / avant.hauteur : 1;
  pour_chaque_forme([&](Rectangle_vue& r) {
    r.gauche = page_.gauche + (r.gauche - avant.gauche) * rx;
    r.haut = page_.haut + (r.haut - avant.haut) * ry;
    r.largeur *= rx;
    r.hauteur *= ry;
  });
  reglages_.rafraichir_taille_image();
}

void Apercu::remplacer_page(int largeur, int hauteur) {
  largeur_image_ = std::max(0, largeur);
  hauteur_image_ = std::max(0, hauteur);
  // The new full size is written without touching the shapes, so appliquer_zoom measures its
  // ratios from it and gets the zoom factor itself, 2 at zoom 60.
  page_.largeur = largeur_image_;
  page_.hauteur = hauteur_image_;
  reglages_.definir_page(largeur_image_, hauteur_image_);
  appliquer_zoom();
}

void Apercu::baisser_zoom() {
  masquer_panneaux();
  if (zoom_ > kZoomMini) --zoom_;
}

void Apercu::monter_zoom() {
  masquer_panneaux();
  if (zoom_ < kZoomMaxi) ++zoom_;
}

void Apercu::appliquer_bouton_zoom() {
  appliquer_zoom();
  ::changer_compteur(zones, Genre_zone::Extraction, 0);
  ::changer_compteur(zones, Genre_zone::Exclusion, 0);
}

void Apercu::glisser(double dx, double dy) {
  masquer_panneaux();
  page_.gauche += dx;
  page_.haut += dy;
  pour_chaque_forme([&](Rectangle_vue& r) { deplacer(r, dx, dy); });
  apres_fleche();
}

// Shows "Vue:" and "<>" even when the page fits the view: after a pan the page may be off centre,
// and "<>" centres it again.
void Apercu::apres_fleche() {
  visibilite_fleches();
  vue_visible_ = true;
  zoom_visible_ = true;
}

void Apercu::fleche_bas() {
  masquer_panneaux();
  // The page can move down until its top reaches the view's lower edge: in a view 438 high the
  // last step goes from 437 to 438.
  if (page_.haut < vue_hauteur_) glisser(0, 1);
  apres_fleche();
}

void Apercu::fleche_haut() {
  masquer_panneaux();
  // The mirror of fleche_bas: the page moves up as long as its bottom edge is still below the
  // view's top.
  if (page_.haut + page_.hauteur > 0) glisser(0, -1);
  apres_fleche();
}

void Apercu::fleche_droite() {
  masquer_panneaux();
  if (page_.gauche < vue_largeur_) glisser(1, 0);
  apres_fleche();
}

void Apercu::fleche_gauche() {
  masquer_panneaux();
  if (page_.gauche + page_.largeur > 0) glisser(-1, 0);
  apres_fleche();
}

void Apercu::appui(double x, double y) {
  appui_x_ = x;
  appui_y_ = y;
}

Suite_clic Apercu::relache(double x, double y) {
  // There is no tolerance: a release one pixel away is already a drag. A drag does not reach
  // `clic`, so the sample mode stays as it was.
  if (x != appui_x_ || y != appui_y_) {
    glisser(x - appui_x_, y - appui_y_);
    return Suite_clic::Glisse;
  }
  return clic(x, y);
}

// Sampling takes two clicks: the first sets the corner and starts stretching, the second ends it
// and asks for the auto-configuration. A click outside the page leaves the mode unchanged.
Suite_clic Apercu::clic(double x, double y) {
  masquer_panneaux();
  if (!sur_cadre(page_, x, y)) return Suite_clic::Rien;
  switch (zones.mode_echantillon) {
    case Mode_echantillon::PremierCoin: {
      zones.mode_echantillon = Mode_echantillon::Etirement;
      Rectangle_vue& e = zones.echantillon;
      e.gauche = x;
      e.haut = y;
      e.largeur = 1;
      e.hauteur = 1;
      e.visible = true;
      e.bord = kBordEchantillon;
      return Suite_clic::Rien;
    }
    case Mode_echantillon::Etirement:
      // At actual size, so that the sample is in page pixels for the auto-configuration.
      zoom_ = kZoomActuel;
      // Rescales the sample together with the page: one drawn 80 wide at zoom 60 becomes 40 wide.
      appliquer_zoom();
      zones.mode_echantillon = Mode_echantillon::Aucun;
      reglages_.afficher_panneau(Panneau::Defaut);
      return Suite_clic::AutoConfiguration;
    case Mode_echantillon::Aucun: clic_emplacements(zones, x, y); return Suite_clic::Rien;
  }
  return Suite_clic::Rien;
}

// Unlike the click handlers, a move does not close an open panel; it is ignored while one is
// shown.
void Apercu::deplacement(double x, double y) {
  if (reglages_.panneau() != Panneau::Aucun) return;
  if (!sur_cadre(page_, x, y)) return;
  switch (zones.mode_echantillon) {
    case Mode_echantillon::PremierCoin: return;
    case Mode_echantillon::Etirement:
      etirer(zones.echantillon, x, y, zones.bord_gauche_mobile, zones.bord_haut_mobile);
      return;
    case Mode_echantillon::Aucun: deplacer_emplacements(zones, x, y); return;
  }
}

void Apercu::double_clic() {
  masquer_panneaux();
  double_clic_zones(zones);
}

bool Apercu::auto_bouton() {
  masquer_panneaux();
  return bouton_auto(zones);
}

void Apercu::monter_compteur(Genre_zone g) {
  masquer_panneaux();
  ::monter_compteur(zones, g);
}

void Apercu::baisser_compteur(Genre_zone g) {
  masquer_panneaux();
  ::baisser_compteur(zones, g);
}

void Apercu::changer_compteur(Genre_zone g, int n) { ::changer_compteur(zones, g, n); }

void Apercu::basculer(Genre_zone g) {
  masquer_panneaux();
  ::basculer(zones, g);
}

void Apercu::confirmer() {
  // Must come before appliquer_zoom: slots are recognised by a width or height of 1, and going
  // back from factor 2 would turn 1 into 0.5.
  masquer_emplacements_inutilises(zones);
  masquer_panneaux();
  zoom_ = kZoomActuel;
  appliquer_zoom();
}

void Apercu::transformer(Transformation t) {
  // Inverting colours moves nothing on the page, so the zones and the zoom stay as they are.
  if (t == Transformation::InversionCouleurs) {
    masquer_panneaux();
    return;
  }
  // Saved before remplacer_page changes page_ and rescales the shapes; placer_zones then sets the
  // zones from this copy against the final rectangle.
  const Geometrie_zones g = sauver_geometrie(zones, page_);
  // A quarter turn swaps the sides: a 1000 x 1500 page becomes 1500 x 1000.
  if (est_quart_de_tour(t)) remplacer_page(hauteur_image_, largeur_image_);
  else remplacer_page(largeur_image_, hauteur_image_);
  placer_zones(zones, g, t, page_);
  masquer_panneaux();
}

// Intersects the page with the view: a left of -357 and a width of 1000 in a view of 286 give a
// left of 0 and a width of 286.
Cadre Apercu::cadre_visible() const {
  const double gauche = std::max(0.0, page_.gauche);
  const double haut = std::max(0.0, page_.haut);
  return {gauche, haut, std::min(page_.gauche + page_.largeur, vue_largeur_) - gauche,
          std::min(page_.haut + page_.hauteur, vue_hauteur_) - haut};
}

void replacer_zones(Apercu& a, int largeur, int hauteur) { a.remplacer_page(largeur, hauteur); }

// Only the page's origin is passed, not a scale, so the result is in page pixels only at actual
// size, which confirmer() restores.
Rectangle_page Apercu::zone_en_pixels_page(Genre_zone g, int k) const {
  return rectangle_page(zones.emplacement(g, k), page_.gauche, page_.haut);
}

Rectangle_page Apercu::echantillon_en_pixels_page() const {
  return rectangle_page(zones.echantillon, page_.gauche, page_.haut);
}

std::vector<Rectangle_page> Apercu::zones_en_pixels_page(Genre_zone g) const {
  return rectangles_page(zones, g, page_.gauche, page_.haut);
}

Apercu& apercu_page() {
  // Built on the first call with the default view size and kept until the program ends; it holds a
  // reference to the settings object, which must live as long.
  static Apercu a(reglages_extraction());
  return a;
}
