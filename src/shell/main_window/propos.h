#pragma once
// The about box: the program's picture and version. It closes on "&OK" or
// as soon as another window of the program becomes active.
#include "platform/controls.h"
#include "platform/form.h"

class propos : public platform::Form {
 public:
  propos();

  platform::Image Image1{*this};
  platform::Label Etiquette1{*this, "Scrivok"};
  platform::Label Label3{*this};  // version
  platform::CommandButton Commande1{*this, "&OK"};

 protected:
  void Form_Load() override;
  void Form_Deactivate() override { Unload(); }
};
