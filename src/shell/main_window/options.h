#pragma once
// The display options of the main window: text and background colours of the
// result text, the image pane, the proportional layout and the saving of the
// text from one run to the next. Nothing is written here: the quit stores
// these in the window lines of scrivok.ini.
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"

class options : public platform::Form {
 public:
  options();

  platform::PictureBox Image1{*this};  // text colour
  platform::CommandButton Commande3{*this, "..."};
  platform::Label Etiquette1{*this, "Couleur du texte"};
  platform::PictureBox Image2{*this};  // background colour
  platform::CommandButton Commande4{*this, "..."};
  platform::Label Etiquette2{*this, "Fond du texte"};
  platform::CheckBox Check3D1{*this, "Afficher l'image"};
  platform::CheckBox Check3D2;  // "Texte proportionnel à l'image"
  platform::CheckBox Check1{*this, "Sauver le texte"};
  platform::CommandButton Commande1{*this, "&Ok"};
  platform::CommandButton Commande2{*this, "&Annuler"};
  platform::CommonDialog Dialogue1;

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unload_mode) override;

 private:
  void choisir_couleur(platform::PictureBox& nuancier);
  void Commande1_Click();
  void Commande2_Click();
  void rendre_main();
};
