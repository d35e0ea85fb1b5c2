#pragma once
// The compaction of the word base in its small window: the phase under way
// in a red label; a click on the label while the words are put in order asks
// to stop the sort (which ends at once, so the later captions only tell it).
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

class Ortho_enr;

class ortho_comp : public platform::Form {
 public:
  ortho_comp();
  // The editor that opens it (not owned); set before it loads.
  void set_editeur(Ortho_enr* editeur) { editeur_ = editeur; }

  platform::Label Etiquette1{*this};
  // Starts the compaction once the window shows (once per opening).
  platform::Timer Minuterie1{*this, 1};

 protected:
  void Form_Load() override;

 private:
  void compacter();
  void legende(const std::string& texte);

  Ortho_enr* editeur_ = nullptr;
};
