#pragma once
// The recognition-options window "Options de chargement": shown instead of a
// new binarisation when the page's characters are already stored, it lets the
// user change the recognition settings before they are recognised again.
// "&OK" copies the settings back into the options window and puts the rows of
// table_car in reading order; "&Annuler" stops the run.
#include "common/records.h"
#include "page/reglages_reconnaissance.h"
#include "platform/controls.h"
#include "platform/form.h"

class filtre2 : public platform::Form {
 public:
  explicit filtre2(Reglages_extraction& reglages = reglages_extraction());
  ~filtre2() override;

  Reglages_reconnaissance& copies() { return copies_; }
  // The main window, disabled while this one is shown.
  platform::Form* fenetre_principale = nullptr;
  // The character table "&OK" sorts (the recognition pipeline's); none: no sort.
  table_car_t* table_car = nullptr;

  platform::Label Etiquette_tolerance{*this};
  platform::Gauge jauge2{*this};
  platform::SpinButton Spin2{*this};
  platform::Label Label2{*this};
  platform::Label Etiquette_maxi{*this};
  platform::Gauge jauge3{*this};
  platform::SpinButton Spin3{*this};
  platform::Label Label3{*this};
  platform::Frame Cadre1{*this};
  platform::OptionButton Option5{Cadre1};
  platform::OptionButton Option6{Cadre1};
  platform::OptionButton Option7{Cadre1};
  platform::CheckBox Coche1{Cadre1};
  platform::CheckBox Coche2{Cadre1};
  platform::CheckBox Coche3{Cadre1};
  platform::CheckBox Coche4{Cadre1};
  platform::CheckBox Coche5{Cadre1};
  platform::CheckBox Coche6{Cadre1};
  platform::Label Etiquette_orthographe{Cadre1};
  platform::Gauge jauge8{Cadre1};
  platform::SpinButton Spin8{Cadre1};
  platform::Label Label8{Cadre1};
  platform::CommandButton Commande1{*this};
  platform::CommandButton Commande2{*this};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void Commande1_Click();
  void Commande2_Click();
  void montrer(int n);

  Reglages_extraction& reglages_;
  Reglages_reconnaissance copies_;
  bool montre_ = false;
};

namespace forms {
platform::FormSlot<::filtre2>& emplacement_filtre2();
inline ::filtre2& filtre2() { return emplacement_filtre2()(); }
}  // namespace forms

// The wait of the re-recognition road: shows the window and waits while it is
// visible. True once "&OK" has hidden it (the window is then unloaded, the
// settings copied back, the rows sorted); false when the run was stopped
// ("&Annuler"): every open file closed, progress 0, status "Attente", the
// window left loaded and hidden.
bool attendre_options_reconnaissance(filtre2& f);
