/*
 * Fills the shared link record through which the options window reaches the main window, and ties
 * its lifetime to that window. The callbacks hold a plain pointer to the window, so they must not
 * outlive it: a guard handed to the window empties the record when it is destroyed.
 */
#include "program/liaison_apercu.h"

#include <memory>

#include "page/fenetre_principale.h"
#include "page/transformations.h"
#include "shell/main_window/OCR.h"

namespace shell {

void lier_apercu(OCR& f) {
  auto& liens = liens_fenetre_principale();
  OCR* fenetre = &f;
  liens.fenetre = fenetre;
  liens.page = [fenetre] { return fenetre->Image4.picture(); };
  liens.remplacer_page = [fenetre](const platform::Picture& page, Transformation t) {
    fenetre->Image5.set_Picture(page);
    fenetre->Image4.set_Picture(page);
    platform::Image& vue = fenetre->Dessin1;
    vue.set_Picture(page);
    const Cadre_page c =
        placer_vue_principale(t, page.width(), page.height(), fenetre->Image1.ScaleWidth(),
                              fenetre->Image1.ScaleHeight(), {vue.Left(), vue.Top(), vue.Width(), vue.Height()});
    vue.Move(c.gauche, c.haut, c.largeur, c.hauteur);
  };
  // The main window may go before the options window: the links go with it.
  struct Gardien {
    explicit Gardien(OCR* f) : fenetre(f) {}
    Gardien(const Gardien&) = delete;
    Gardien& operator=(const Gardien&) = delete;
    ~Gardien() {
      auto& l = liens_fenetre_principale();
      // Links that have since been installed for another window are left alone; only this window's
      // own are cleared.
      if (l.fenetre == fenetre) l = Liens_fenetre_principale{};
    }
    OCR* fenetre;
  };
  f.a_la_destruction(std::make_shared<Gardien>(fenetre));
}

}  // namespace shell
