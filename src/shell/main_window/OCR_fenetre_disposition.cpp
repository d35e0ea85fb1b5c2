// The layout of the image pane and the result text, and the small handlers
// of the character panel.
#include <cmath>

#include "help/infojour.h"
#include "settings/etat_shell.h"
#include "shell/main_window/OCR.h"
#include "shell/main_window/options.h"
#include "shell/main_window/propos.h"
#include "shell/startup/disposition.h"

namespace {
// A layout that grows the window runs again from the new size; this many
// nested runs are enough for any window and stop a window the screen will
// not let grow.
constexpr int kProfondeurMaxi = 20;

// The number a text starts with, rounded, 0 when none; clamped to a colour byte.
int composante(const std::string& texte) {
  const double v = std::atof(texte.c_str());
  const int n = static_cast<int>(std::nearbyint(v));
  return n < 0 ? 0 : n > 255 ? 255 : n;
}
}  // namespace

void OCR::Form_Resize() {
  if (profondeur_disposition_ >= kProfondeurMaxi) return;
  ++profondeur_disposition_;
  shell::Entrees_disposition e;
  e.largeur = ScaleWidth();
  e.hauteur = ScaleHeight();
  e.barre_outils = Image6.Visible();
  e.hauteur_barre_outils = Image6.Height();
  e.barre_etat = Image7.Visible();
  e.hauteur_barre_etat = Image7.Height();
  e.volet_image = Image1.Visible();
  e.largeur_page = Image4.picture().width();
  e.hauteur_page = Image4.picture().height();
  e.texte_proportionnel = etat_shell().texte_proportionnel != 0;
  const shell::Disposition d = shell::disposer(e);
  if (d.agrandir_hauteur) {
    set_Height(Height() + d.agrandir_hauteur);
  } else if (d.agrandir_largeur) {
    set_Width(Width() + d.agrandir_largeur);
  } else {
    Ligne1.set_points(d.separateur_x, Ligne1.Y1(), d.separateur_x, d.separateur_bas);
    Ligne1.set_Visible(d.separateur_visible);
    Texte1.Move(d.texte.gauche, d.texte.haut, d.texte.largeur, d.texte.hauteur);
    Forme1.Move(d.cadre.gauche, d.cadre.haut, d.cadre.largeur, d.cadre.hauteur);
    Image1.Move(Image1.Visible() ? d.volet.gauche : Image1.Left(), d.volet.haut, d.volet.largeur, d.volet.hauteur);
    Dessin1.Move(0, 0, d.volet.largeur, d.volet.hauteur);
    // The divider runs from the top of the window: the bars stay above it.
    Image6.ZOrder_front();
    Image7.ZOrder_front();
  }
  --profondeur_disposition_;
}

void OCR::Form_Activate() { Form_Resize(); }

void OCR::Texte3_Change() {
  Image3.set_BackColor(composante(Texte3[0].Text()) + 256 * composante(Texte3[1].Text()) +
                       65536 * composante(Texte3[2].Text()));
  Image3.Cls();
}

void OCR::jauge1_Change() { Label1.set_Caption(std::to_string(jauge1.Value()) + "%"); }

void OCR::menu_options_Click() {
  auto& o = forms::options();
  o.Show();
  o.Refresh();
  set_Enabled(false);
}

void OCR::menu_propos_Click() { forms::propos().Show(); }

void OCR::menu_info_j_Click() { forms::infojour().Show(); }
