#pragma once
// The tip of the day "Information du jour": one tip under its numbered
// title, "&Information suivante" for another, the seven letters of SCRIVOK
// blinking down the left edge, and the check box that says whether the window
// opens at start-up. It closes by "&OK", which stores the check box, or as
// soon as another window of the program becomes active, which stores nothing.
#include "help/infos_du_jour.h"
#include "platform/controls.h"
#include "platform/form.h"

class infojour : public platform::Form {
 public:
  infojour();

  platform::Label Etiquette1{*this, "Information du jour"};  // title
  platform::Label Etiquette2{*this};                         // the tip
  platform::ControlArray<platform::Label> Etiquette3;        // the letters, 0 to 6
  platform::CommandButton Commande1{*this, "&Information suivante"};
  platform::CommandButton Commande2{*this, "&OK"};
  platform::Shape Forme1{*this};  // the strip behind the check box
  platform::CheckBox Coche1;
  platform::Timer Minuterie1{*this, 200};
  // Decoration.
  platform::Line Ligne1{*this};
  platform::Line Ligne2{*this};
  platform::Image Image1{*this};

  // The number of the tip shown, 0 before the first.
  int numero() const { return numero_; }
  const Animation_info& animation() const { return animation_; }

 protected:
  void Form_Load() override;
  void Form_Deactivate() override;
  void Form_Unload(int& cancel) override;

 private:
  void info_suivante();
  void animer_titre_info();
  void fermer_info_jour();

  int numero_ = 0;
  Animation_info animation_;
};

// The tips drawn during the run, across openings of the window.
Infos_vues& infos_vues();

namespace forms {
// Created on first use and loaded (its load centres it and shows a tip).
::infojour& infojour();
::infojour* infojour_existant();
void detruire_infojour();
}  // namespace forms
