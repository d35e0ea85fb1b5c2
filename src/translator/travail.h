#pragma once
// The small windows of the translator's long work: `travail`, the progress
// of a run with its stop button, whose visibility is the run's stop signal,
// and `at_list`, the notice shown while the lists load.
#include "platform/controls.h"
#include "platform/form.h"

// "Traduction en cours...": hidden by "&Arrêter" and whenever another window
// of the program becomes active; the running driver sees it hidden at its
// next test and stops.
class travail : public platform::Form {
 public:
  travail();
  platform::Label Etiquette1{*this};
  platform::Line Ligne1{*this};
  platform::Label Etiquette2{*this};  // the stage
  platform::ProgressBar Jauge{*this};
  platform::CommandButton Commande1{*this, ""};  // "&Arrêter"

 protected:
  void Form_Load() override;
  void Form_Deactivate() override;
};

// "Chargement du dictionnaire": shown while charger_listes reads the word
// files; it takes no focus, so that a run going on is not stopped by it.
class at_list : public platform::Form {
 public:
  at_list();
  platform::Label Etiquette1{*this};

 protected:
  void Form_Load() override;
};

namespace forms {
::travail& travail();
::travail* travail_existant();
::at_list& at_list();
}  // namespace forms
