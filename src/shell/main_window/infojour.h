#pragma once
// The tip of the day: one tip, and whether it comes at every start-up.
#include "platform/controls.h"
#include "platform/form.h"

class infojour : public platform::Form {
 public:
  infojour();

  platform::Label Etiquette1{*this};  // the tip
  platform::CheckBox Coche1;          // shown at start-up
  platform::CommandButton Commande1{*this, "&OK"};

 protected:
  void Form_Load() override;

 private:
  void Commande1_Click();
};
