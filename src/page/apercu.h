#pragma once
// The options window's page preview as plain data: the page's rectangle in
// the view, the zoom value, the pan arrows' visibility, the press point, and
// the zones drawn on it. The window mirrors this object; every operation here
// is what one user action on the preview does.
//
// Units: view pixels of the preview area (Image1), real numbers. At actual
// size (zoom value 50) one view pixel is one page pixel.
//
// Which shapes follow the page: the extraction and exclusion slots, the
// sample and the column slots are all moved and scaled with it by the zoom,
// the pan arrows, dragging and the transforms, so that every reader takes a
// slot relative to the page's origin (zone_page, zone_travail).
#include "page/reglages_extraction.h"
#include "page/transformations.h"
#include "page/zones.h"

// The zoom factor of a zoom value v (1..100, 50 = actual size).
double facteur_zoom(int v);

// The image size after the clamp that activation applies to a page of
// largeur x hauteur pixels when the gauge holds `taille` percent: the width
// brought to at most 2200 pixels, then the height to at most 3100, each
// value rounded half to even.
int taille_image_bornee(int largeur, int hauteur, int taille);

// What the window must do after a press and release or a click.
enum class Suite_clic {
  Rien,
  Glisse,             // the page was dragged
  AutoConfiguration,  // show the auto-configuration window (not modal)
};

class Apercu {
 public:
  static constexpr int kZoomActuel = 50;
  static constexpr int kZoomMini = 1;
  static constexpr int kZoomMaxi = 100;

  // The settings object gives the panels to close and the image size.
  explicit Apercu(Reglages_extraction& reglages, double vue_largeur = 286, double vue_hauteur = 438);

  Reglages_extraction& reglages() { return reglages_; }
  Zones zones;

  // The view (VW, VH) and the page in it (PL, PT, PW, PH).
  double vue_largeur() const { return vue_largeur_; }
  double vue_hauteur() const { return vue_hauteur_; }
  void definir_vue(double largeur, double hauteur);
  const Cadre& page() const { return page_; }
  // The full-size page (W, H).
  int largeur_image() const { return largeur_image_; }
  int hauteur_image() const { return hauteur_image_; }

  // Jauge9, held by the zoom arrows within 1..100; applied by appliquer_zoom().
  int zoom() const { return zoom_; }
  void definir_zoom(int v);  // clamped into 1..100, the view unchanged

  // Visibility of the pan arrows spin11 (horizontal) and spin10 (vertical),
  // of "Vue:" and of "<>".
  bool fleches_horizontales() const { return fleches_h_; }
  bool fleches_verticales() const { return fleches_v_; }
  bool etiquette_vue() const { return vue_visible_; }
  bool bouton_zoom() const { return zoom_visible_; }

  // The window becomes the active one with a page of largeur x hauteur
  // pixels: the extraction and exclusion kinds are cleared, the page is put
  // at actual size in the centre, the zoom value set to 50 and the image size
  // clamped. Column slots keep their place on the page.
  void activer(int largeur, int hauteur);
  // Applies the zoom value: the page at W x H times the factor, centred, and
  // every shape that follows it rescaled about the page's origin.
  void appliquer_zoom();
  // A new page of l x h pixels replaces the shown one (a transform): the
  // preview takes it at full size, then the zoom value is applied.
  void remplacer_page(int largeur, int hauteur);

  // The zoom arrows Spin9: the view does not change until appliquer_zoom.
  void baisser_zoom();
  void monter_zoom();
  // "<>": applies the zoom, then clears the extraction and exclusion kinds.
  void appliquer_bouton_zoom();
  // The pan arrows: one view pixel each, while the page still touches the view.
  void fleche_bas();
  void fleche_haut();
  void fleche_droite();
  void fleche_gauche();
  // Moves the page and every shape that follows it, without bound.
  void glisser(double dx, double dy);

  // A press and its release in the view: a release elsewhere drags the page;
  // at the press point it is a click.
  void appui(double x, double y);
  Suite_clic relache(double x, double y);
  Suite_clic clic(double x, double y);
  void deplacement(double x, double y);
  void double_clic();
  // "&Auto.": true when its message is to be shown.
  bool auto_bouton();
  // The counters' arrows and the "/" buttons.
  void monter_compteur(Genre_zone g);
  void baisser_compteur(Genre_zone g);
  void changer_compteur(Genre_zone g, int n);
  void basculer(Genre_zone g);

  // "&OK": slots of width or height 1 hidden, the page back at actual size.
  void confirmer();

  // Transform of the page: saves the zones, turns the page's rectangle and
  // places the zones again so that each covers the same part of the page.
  // The caller transforms the pixels (transformer_page).
  void transformer(Transformation t);

  // The part of the page inside the view (the frame Forme6 outlines).
  Cadre cadre_visible() const;

  // The readers: slot k of kind g, or the sample, relative to the page's origin.
  Rectangle_page zone_en_pixels_page(Genre_zone g, int k) const;
  Rectangle_page echantillon_en_pixels_page() const;
  // The slots of kind g that count (none while its counter is 0).
  std::vector<Rectangle_page> zones_en_pixels_page(Genre_zone g) const;

 private:
  void masquer_panneaux() { reglages_.masquer_panneaux(); }
  void visibilite_fleches();
  void apres_fleche();
  // Moves (and scales about the page's origin) every shape that follows the page.
  template <class F>
  void pour_chaque_forme(F f);
  void centrer_a(double largeur, double hauteur);

  Reglages_extraction& reglages_;
  double vue_largeur_;
  double vue_hauteur_;
  Cadre page_;
  int largeur_image_ = 0;
  int hauteur_image_ = 0;
  int zoom_ = kZoomActuel;
  bool fleches_h_ = true;
  bool fleches_v_ = true;
  bool vue_visible_ = true;
  bool zoom_visible_ = false;
  double appui_x_ = 0;
  double appui_y_ = 0;
};

// The preview laid out again after a page transform, as the macro's page
// transforms have it: the page of largeur x hauteur pixels taken at its full
// size, then the zoom value applied, the page centred, the pan arrows, "Vue:"
// and "<>" shown when it overflows the view, and every shape that follows
// the page moved and scaled with it; the size label follows the page.
void replacer_zones(Apercu& a, int largeur, int hauteur);

// The program's one preview, bound to reglages_extraction(): what the
// options window shows and what the readers of the zones read.
Apercu& apercu_page();
