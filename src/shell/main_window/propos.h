#pragma once
// The about box: the program's picture, name and version, what it does, and
// the address of its home page, the README shipped in the program folder,
// which a click hands to the desktop. It closes on "&OK" or as soon as
// another window of the program becomes active.
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

class propos : public platform::Form {
 public:
  propos();

  platform::Image Image1{*this};
  platform::Label Etiquette1{*this, "Scrivok"};
  platform::Label Label3{*this};      // version
  platform::Label Etiquette2{*this};  // the maker's name: the program's own
  platform::Label Etiquette8{*this};  // what it does
  platform::Label Etiquette9{*this};  // its home page
  // The mail address: the program has none, and the label stays empty.
  platform::Label Label1{*this};
  platform::CommandButton Commande1{*this, "&OK"};

  // The addresses the two labels hand to the desktop ("" for none).
  std::string adresse_page() const;
  std::string adresse_courrier() const { return {}; }

 protected:
  void Form_Load() override;
  void Form_Deactivate() override { Unload(); }
};
