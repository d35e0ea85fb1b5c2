#pragma once
// The page chooser "Atteindre une page" of the help viewer: a number typed,
// "&Ok" shows that page without recording it in the history.
#include "platform/controls.h"
#include "platform/form.h"

class aide1;

class aide2 : public platform::Form {
 public:
  aide2();
  void set_aide(::aide1* aide) { aide_ = aide; }

  platform::Label Etiquette1{*this};
  platform::TextBox Texte1{*this};
  platform::CommandButton Commande2{*this, "&Ok"};
  platform::CommandButton Commande1{*this, "&Annuler"};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unload_mode) override;

 private:
  void atteindre_page();
  void Commande1_Click();
  // The viewer enabled and repainted again.
  void rendre_aide();

  ::aide1* aide_ = nullptr;
};

namespace forms {
// The chooser of that viewer, created on first use and loaded.
::aide2& aide2(::aide1& aide);
::aide2* aide2_existant();
void detruire_aide2();
}  // namespace forms
