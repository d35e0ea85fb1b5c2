/*
 * Edits the display options on copies held by the dialog's own controls. Form_Load fills them from
 * the main window and the shell state, and "&Ok" writes them back, while "&Annuler" or the frame
 * drops them. Whichever way it closes, rendre_main must enable the main window again.
 */
#include "shell/main_window/options.h"

#include "settings/etat_shell.h"
#include "shell/main_window/OCR.h"

options::options() : Check3D2(*this, cp1252::from_utf8("Texte proportionnel à l'image")) {
  set_Caption("Options de Scrivok");
  set_BorderStyle(platform::BorderStyle::Fixed);
  Move(0, 0, 4800, 3300);
  Image1.Move(240, 240, 600, 330);
  Commande3.Move(960, 240, 375, 330);
  Etiquette1.Move(1455, 300, 2400, 255);
  Image2.Move(240, 720, 600, 330);
  Commande4.Move(960, 720, 375, 330);
  Etiquette2.Move(1455, 780, 2400, 255);
  Check3D1.Move(240, 1260, 4200, 285);
  Check3D2.Move(240, 1620, 4200, 285);
  Check1.Move(240, 1980, 4200, 285);
  Commande1.Move(1200, 2460, 1215, 375);
  Commande2.Move(2580, 2460, 1215, 375);
  Commande3.Click = [this] { choisir_couleur(Image1); };
  Commande4.Click = [this] { choisir_couleur(Image2); };
  Commande1.Click = [this] { Commande1_Click(); };
  Commande2.Click = [this] { Commande2_Click(); };
}

void options::Form_Load() {
  centre_on_screen();
  auto& f = forms::OCR();
  Image1.set_BackColor(f.Texte1.ForeColor());
  Image2.set_BackColor(f.Texte1.BackColor());
  Image1.Cls();
  Image2.Cls();
  Check3D1.set_Value(f.Image1.Visible() ? 1 : 0);
  Check3D2.set_Value(etat_shell().texte_proportionnel != 0 ? 1 : 0);
  Check1.set_Value(etat_shell().sauver_texte != 0 ? 1 : 0);
}

// The swatch's background is itself the pending colour, read back by Commande1_Click. A cancelled
// dialog leaves it unchanged.
void options::choisir_couleur(platform::PictureBox& nuancier) {
  Dialogue1.Color = nuancier.BackColor();
  if (Dialogue1.ShowColor()) {
    nuancier.set_BackColor(Dialogue1.Color);
    nuancier.Cls();
  }
}

// Applies both colours and the image pane at once to the main window; the two other choices go
// into the shell state as 1 or 0.
void options::Commande1_Click() {
  auto& f = forms::OCR();
  f.Texte1.set_ForeColor(Image1.BackColor());
  f.Texte1.set_BackColor(Image2.BackColor());
  f.Image1.set_Visible(Check3D1.Value() == 1);
  etat_shell().texte_proportionnel = Check3D2.Value() == 1 ? 1 : 0;
  etat_shell().sauver_texte = Check1.Value() == 1 ? 1 : 0;
  // Needed here because Unload called from code reaches Form_QueryUnload as vbFormCode, which
  // skips it.
  rendre_main();
  Unload();
}

void options::Commande2_Click() {
  rendre_main();
  Unload();
}

// Lets the main window take input again and repaints it, with the new colours after "&Ok".
void options::rendre_main() {
  auto& f = forms::OCR();
  f.set_Enabled(true);
  f.Refresh();
}

// `cancel` is left alone, so the closing goes on.
void options::Form_QueryUnload(int& cancel, int unload_mode) {
  // Closed through its frame: as "&Annuler".
  if (unload_mode != platform::vbFormCode) rendre_main();
}
