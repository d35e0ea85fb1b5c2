#pragma once
// The simple-mode window "Chargement de l'image...": the new page in a
// scrolling viewer where a click picks the ink colour, the tolerance, the
// zoom, "Options par défaut!", and the three ways out: "OK" (the ink colour
// and tolerance go to the main window and the page is extracted), "Annuler"
// (nothing extracted) and "Réglages avancés" (on through the options window).
// "Miroir", "V.", "Pivoter" and "+" turn or mirror the page itself: the main
// window's pictures take the new page and the viewer shows it at zoom 1,
// centred.
//
// The window reads the page and the tolerance when it is loaded; it writes
// the ink colour and the tolerance through the settings object that the main
// window's boxes mirror, and the options through the same object.
#include <functional>

#include "page/reglages_extraction.h"
#include "page/transformations.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"

// The viewer's geometry as plain numbers: the page shown at a zoom inside a
// viewer of fixed inner size, its place following the two scroll bars.
// Positions are 32-bit, so that a page more than 8000 pixels wide still
// scrolls at zoom 4.
struct Vue_filtre4 {
  // The full-size page (OCR.Image4), pixels.
  int largeur_page = 0;
  int hauteur_page = 0;
  // The viewer's inner size (Picture1), pixels.
  int largeur_vue = 0;
  int hauteur_vue = 0;
  // The page as shown (Image1): zoom 1 at load, then 1/4 .. 4.
  double largeur = 0;
  double hauteur = 0;

  void charger(int largeur_page, int hauteur_page, int largeur_vue, int hauteur_vue);
  // "Zoom" and "-": false when the step is refused (already at 4 or 1/4).
  bool agrandir();
  bool reduire();
  double zoom() const { return largeur_page > 0 ? largeur / largeur_page : 1.0; }
  // centrer_vue: the scroll maxima (shown size less the viewer, negative for
  // a page smaller than the viewer) and the positions at half of them.
  int maximum_horizontal() const;
  int maximum_vertical() const;
  int position_centree_horizontale() const;
  int position_centree_verticale() const;
  // The page pixel under viewer point (x, y) when the page's left and top
  // edges stand at (gauche, haut); false outside the page.
  bool point_page(double x, double y, double gauche, double haut, int& px, int& py) const;
};

// What the window takes from the program, installed with the main window:
// the main window (disabled while this one is shown), its full-size page
// OCR.Image4, what "Annuler" does to the loading road (options_pretes := 0),
// what "Réglages avancés" shows (the options window) and the replacement of
// the main window's pages by a transformed one (OCR.Image5, OCR.Image4 and
// the page kept for the extraction take it; OCR.Dessin1 is placed with
// placer_vue_principale_simple). Empty members do nothing (the window alone
// in tests).
struct Liens_filtre4 {
  platform::Form* fenetre_principale = nullptr;
  std::function<platform::Picture()> page_principale;
  std::function<void(const platform::Picture& page, Transformation t)> remplacer_page;
  std::function<void()> abandon;
  std::function<void()> reglages_avances;
};
Liens_filtre4& liens_filtre4();

class filtre4 : public platform::Form {
 public:
  explicit filtre4(Reglages_extraction& reglages = reglages_extraction());

  Reglages_extraction& reglages() { return reglages_; }
  const Vue_filtre4& vue() const { return vue_; }

  platform::Label Label2{*this};
  platform::PictureBox Picture1{*this};
  platform::Image Image1{static_cast<platform::Container&>(Picture1)};
  platform::PictureBox Picture3{static_cast<platform::Container&>(Picture1)};
  platform::HScrollBar HScroll1{*this};
  platform::VScrollBar VScroll1{*this};
  platform::Label Label1{*this};
  platform::CommandButton Command11{*this};
  platform::CommandButton Command6{*this, "Zoom"};
  platform::CommandButton Command7{*this, "-"};
  platform::CommandButton Command3{*this, "Miroir"};
  platform::CommandButton Command9{*this, "V."};
  platform::CommandButton Command1{*this, "Pivoter"};
  platform::CommandButton Command10{*this, "+"};
  platform::CommandButton Command8{*this};
  platform::PictureBox Picture2{*this};
  platform::CommandButton Command2{*this, "Couleur"};
  platform::Gauge jauge1{*this};
  platform::Label Label3{*this};
  platform::SpinButton Spin1{*this, false};
  platform::CommandButton Command4{*this, "Annuler"};
  platform::CommandButton Command5{*this, "OK"};
  platform::CommonDialog Dialogue1;

  // The viewer's release of a mouse button at (x, y), viewer pixels.
  void Picture1_MouseUp(int button, int shift, double x, double y);
  // The page as the window holds it: the main window's at load, then each
  // transform's result.
  const platform::Picture& page() const { return page_; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void centrer_vue();
  void placer_page();
  void HScroll1_Change();
  void VScroll1_Change();
  void jauge1_Change();
  void Command6_Click();
  void Command7_Click();
  void Command2_Click();
  void Command11_Click();
  void Command8_Click();
  void Command3_Click();
  void Command9_Click();
  void Command1_Click();
  void Command10_Click();
  // One of the four transforms, on the page as the last one left it.
  void transformer(Transformation t);
  // The view of a page at zoom 1, centred.
  void montrer(const platform::Picture& page);
  void Command4_Click();
  void Command5_Click();

  Reglages_extraction& reglages_;
  Vue_filtre4 vue_;
  platform::Picture page_;
};

namespace forms {
platform::FormSlot<::filtre4>& emplacement_filtre4();
inline ::filtre4& filtre4() { return emplacement_filtre4()(); }
}  // namespace forms
