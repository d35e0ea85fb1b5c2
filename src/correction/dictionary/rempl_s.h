#pragma once
// The editor of the standard replacement list of the current language. The
// working copy lives in the editor state (Editeur_remplacements); the window
// mirrors it. Nothing is written before "&Ok"; a failed write keeps the window
// open.
#include "correction/dictionary/remplacements.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"

class rempl_s : public platform::Form {
 public:
  rempl_s();

  // The window enabled again when this one closes (not owned).
  void set_principale(platform::Form* principale) { principale_ = principale; }
  const Editeur_remplacements& editeur() const { return editeur_; }

  platform::ListBox Liste1{*this};
  platform::Label Label1{*this, "Texte extrait:"};
  platform::TextBox Texte1{*this};
  platform::Label Label2{*this, "Texte de remplacement:"};
  platform::TextBox Texte2{*this};
  platform::CommandButton Commande4{*this, ">>"};
  platform::CommandButton Commande3{*this, "<<"};
  platform::CommandButton Commande7{*this, "Supp."};
  platform::CommandButton Commande2{*this, "+"};
  platform::CommandButton Commande1{*this, "-"};
  platform::CommandButton Commande5{*this, "&Ok"};
  platform::CommandButton Commande6{*this, "&Annuler"};

 protected:
  void Form_Load() override;

 private:
  void Texte_Change();
  void Liste1_Click();
  void Commande4_Click();  // >>
  void Commande3_Click();  // <<
  void Commande7_Click();  // Supp.
  void Commande2_Click();  // +
  void Commande1_Click();  // -
  void Commande5_Click();  // &Ok
  void Commande6_Click();  // &Annuler
  // Shows the editor state in the controls.
  void afficher();
  void fermer();

  Editeur_remplacements editeur_;
  platform::Form* principale_ = nullptr;
  bool affichage_ = false;  // the controls are being set from the state
};
