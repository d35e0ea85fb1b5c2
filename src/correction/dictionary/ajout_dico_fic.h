#pragma once
// The window that adds the entries of a word-list text file to the
// dictionary: "&Ouvrir" picks the file and runs the work, "&Quitter" closes
// the idle window or stops the work (a hidden window is the stop request).
#include "correction/dictionary/ajout_fichier.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"

class ajout_dico_fic : public platform::Form {
 public:
  ajout_dico_fic();

  // The window enabled again when this one closes (not owned).
  void set_principale(platform::Form* principale) { principale_ = principale; }
  // What the last work did; refuse until a work ran.
  const Bilan_ajout_fichier& bilan() const { return bilan_; }

  platform::Label Label2{*this};
  platform::Label Label3{*this, "0 / 0"};
  platform::Label Label1{*this};
  platform::Label Label4{*this, "Mot en cours:"};
  platform::Label Label5{*this, "..."};
  platform::CommandButton Command2{*this, "&Ouvrir"};
  platform::CommandButton Command1{*this, "&Quitter"};
  platform::CommonDialog CommonDialog1;

 protected:
  void Form_Load() override;

 private:
  void Label3_Change();
  void Command1_Click();
  void Command2_Click();  // ajouter_fichier_dico
  void activer_principale();

  platform::Form* principale_ = nullptr;
  Bilan_ajout_fichier bilan_;
};
