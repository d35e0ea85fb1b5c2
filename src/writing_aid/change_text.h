#pragma once
// The editor of the whole result text, opened from the writing aid: its
// "&Quitter" writes the text back into the main window and resets the aid.
#include "platform/controls.h"
#include "platform/form.h"

class ortho;

class change_text : public platform::Form {
 public:
  change_text();
  // The aid it was opened from (not owned); set before it loads.
  void set_aide(ortho* aide) { aide_ = aide; }

  platform::TextBox Texte1{*this, true};
  platform::CommandButton Commande4{*this, "&Quitter"};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void valider_texte();
  ortho* aide_ = nullptr;
};
