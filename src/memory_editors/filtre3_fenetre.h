#pragma once
// The tolerance box "Option de suppression" of the character editor: the two
// recognition tolerances of the options window, "Tolérance OCR" and
// "Tolérance maxi", shown as bars from 1 to 100 and written back on "&OK".
#include "platform/controls.h"
#include "platform/form.h"

class Filtre3 : public platform::Form {
 public:
  Filtre3();

  // The window disabled while this one is active, enabled and repainted when
  // it closes (not owned; nullptr: none).
  void set_editeur(platform::Form* editeur) { editeur_ = editeur; }

  platform::Label Etiquette6{*this};  // "Tolérance OCR"
  platform::SpinButton Spin2{*this};
  platform::ProgressBar Jauge2{*this};
  platform::Label Etiquette7{*this};  // "Tolérance maxi"
  platform::SpinButton Spin3{*this};
  platform::ProgressBar Jauge3{*this};
  platform::CommandButton Commande1{*this, "&OK"};
  platform::CommandButton Commande2{*this, "&Annuler"};

  void Commande1_Click();
  void Commande2_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unload_mode) override;

 private:
  // One step of a bar, kept within 1..100.
  static void avancer(platform::ProgressBar& jauge, int pas);
  void fermer();

  platform::Form* editeur_ = nullptr;
};

namespace forms {
// The box, created and loaded on first use.
::Filtre3& Filtre3();
// The box as it is, nullptr when not created.
::Filtre3* Filtre3_existant();
void detruire_Filtre3();
}  // namespace forms
