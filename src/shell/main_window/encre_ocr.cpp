/*
 * Places arrow pairs beside the three colour boxes and the gauge, and ties them to the shared
 * extraction settings. Arrow clicks change the settings; the Change handlers then refresh the
 * swatch and the gauge's label. The swatch and the menu entry share one handler that opens the
 * colour dialog.
 */
#include "shell/main_window/encre_ocr.h"

#include "page/reglages_extraction.h"
#include "recognition/encre.h"
#include "shell/main_window/OCR.h"

namespace shell {

namespace {
// Number of arrow pairs: one per colour box, then the gauge's.
constexpr int kFleches = 4;
constexpr int kLargeurFleche = 14;  // pixels
}  // namespace

void installer_encre(OCR& f) {
  OCR* o = &f;
  for (int k = 0; k < kFleches; ++k) {
    auto& s = f.Spin1.contains(k) ? f.Spin1[k] : f.Spin1.emplace(k, f.Image8);
    if (k < 3) {
      const auto& t = f.Texte3[k];
      // The arrow takes the last 14 pixels of the box, so it is placed before the box is narrowed:
      // left 100 and width 60 give an arrow at 146 and a box 46 wide.
      s.Move(t.Left() + t.Width() - kLargeurFleche, t.Top(), kLargeurFleche, t.Height());
      f.Texte3[k].set_Width(t.Width() - kLargeurFleche);
    } else {
      s.Move(f.jauge1.Left() + f.jauge1.Width() - kLargeurFleche, f.jauge1.Top(), kLargeurFleche, f.jauge1.Height());
      f.jauge1.set_Width(f.jauge1.Width() - kLargeurFleche);
    }
    s.SpinUp = [k] { encre_fleche_haut(reglages_extraction(), k); };
    s.SpinDown = [k] { encre_fleche_bas(reglages_extraction(), k); };
  }
  for (int i = 0; i < 3; ++i) {
    // The handler already in place is kept and run first, so that the swatch is computed from
    // settings that hold the new value.
    const auto avant = f.Texte3[i].Change;
    f.Texte3[i].Change = [o, avant] {
      if (avant) avant();
      o->Image3.set_BackColor(couleur_echantillon(reglages_extraction()));
    };
  }
  const auto jauge = f.jauge1.Change;
  f.jauge1.Change = [o, jauge] {
    if (jauge) jauge();
    o->Label1.set_Caption(libelle_tolerance(o->jauge1.Value()));
  };
  const auto couleur = [o] {
    choisir_couleur_encre(reglages_extraction(), [o](int32_t depart) {
      o->Dialogue1.Color = depart;
      o->Dialogue1.ShowColor();
      return o->Dialogue1.Color;
    });
  };
  f.Image3.Click = couleur;
  f.commande(f.menu_couleur, couleur);
}

}  // namespace shell
