/*
 * Carries out font learning's requests on the main window's controls. The adapter keeps nothing
 * but a reference to the window, so each call reads or changes the controls as they stand at that
 * moment. apprentissage_police_ocr builds it for a single run and lends it to
 * apprentissage_police, which must not keep it afterwards.
 */
#include "shell/panel/police_ocr.h"

#include "page/chargement.h"
#include "platform/dialogs.h"
#include "shell/main_window/OCR.h"

namespace shell {

int Poste_police_OCR::msgbox(const std::string& texte, int boutons, const std::string& titre) {
  return platform::msgbox(texte, boutons, titre);
}

bool Poste_police_OCR::pas_a_pas() const { return f_.menus_pas_pas.Checked(); }

void Poste_police_OCR::ecrire_resultat(const std::string& texte) { f_.Texte1.set_Text(texte); }

void Poste_police_OCR::vider_caractere() {
  f_.Image2.Cls();
  f_.Image2.Refresh();
}

platform::FontSpec Poste_police_OCR::police() const {
  platform::FontSpec p;
  p.name = f_.Etiquette2.FontName();
  p.size = f_.Etiquette2.FontSize();
  p.bold = f_.Etiquette2.FontBold();
  p.italic = f_.Etiquette2.FontItalic();
  p.antialias = false;
  return p;
}

int Poste_police_OCR::largeur_page() const { return f_.Etiquette2.Width(); }
int Poste_police_OCR::hauteur_page() const { return f_.Etiquette2.Height(); }

void Poste_police_OCR::montrer_etape(const platform::Picture& page) {
  f_.Image4.set_Picture(page);
  platform::Image& d = f_.Dessin1;
  d.set_Stretch(false);
  d.set_Picture(page);
  d.Refresh();
  // The frame is read after the unstretched picture is set and before Move changes it, so these
  // steps must stay in order; stretching returns once the fitted size is in place.
  const Cadre_page c = ajuster_page(page.width(), page.height(), f_.Image1.ScaleWidth(), f_.Image1.ScaleHeight(),
                                    {d.Left(), d.Top(), d.Width(), d.Height()});
  d.Move(c.gauche, c.haut, c.largeur, c.hauteur);
  d.set_Stretch(true);
  f_.Image1.Refresh();
  f_.Image4.Refresh();
  d.Refresh();
}

void apprentissage_police_ocr(OCR& f, Etat_extraction& e, Reglages_extraction& r, Poste_extraction& poste) {
  Poste_police_OCR poste_police(f);
  apprentissage_police(e, r, poste, poste_police);
}

}  // namespace shell
