#pragma once
// "A propos de convertisseur RTF": what the editor is for. Opened by the
// editor's "Pour info..."; it closes on "&OK" or as soon as it loses the focus.
#include "platform/controls.h"
#include "platform/form.h"

class p_info : public platform::Form {
 public:
  p_info();

  platform::Image Image1{*this};
  platform::Label Etiquette1{*this};
  platform::Label Etiquette2{*this};
  platform::Line Ligne1{*this};
  platform::Label Etiquette3{*this};
  platform::CommandButton Commande1{*this, "&OK"};

 protected:
  void Form_Load() override;
  void Form_Deactivate() override;
};

namespace forms {
::p_info& p_info();
::p_info* p_info_existant();
void detruire_p_info();
}  // namespace forms
