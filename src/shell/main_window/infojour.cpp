/*
 * Shows a start-up tip with a check box that decides whether it comes again. The constructor lays
 * out the controls, and Form_Load centres the window and fills in the tip. The choice goes into
 * the shared shell state on "&OK".
 */
#include "shell/main_window/infojour.h"

#include "shell/main_window/OCR.h"
#include "shell/startup/etat_shell.h"

infojour::infojour() : Coche1(*this, w1252("Afficher la fenêtre \"Information du jour\" au démarrage")) {
  set_Caption("Information du jour");
  set_BorderStyle(platform::BorderStyle::Fixed);
  Move(0, 0, 6000, 3000);
  Etiquette1.Move(240, 240, 5400, 1200);
  Etiquette1.set_WordWrap(true);
  Coche1.Move(240, 1560, 5400, 285);
  Commande1.Move(2400, 2040, 1215, 375);
  Commande1.Click = [this] { Commande1_Click(); };
}

void infojour::Form_Load() {
  centre_on_screen();
  Etiquette1.set_Caption(w1252(
      "Pour commencer, chargez une page depuis un fichier ou le presse-papier, choisissez la couleur des "
      "caractères, puis lancez l'extraction (F5)."));
}

// Only this button stores the choice; closing by the frame leaves the setting as it was.
void infojour::Commande1_Click() {
  etat_shell().afficher_info_jour = static_cast<int16_t>(Coche1.Value() == 1 ? 1 : 0);
  Unload();
}
