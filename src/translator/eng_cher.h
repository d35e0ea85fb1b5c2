#pragma once
// "Recherche de mots": finds a word or a piece of text in the list that the
// word-list editor shows, in the French side, the English side or both, as
// a whole field, at the beginning of a field or anywhere, with or without
// regard to case; shows the page that holds the entry found and selects it.
// It hides itself whenever another window becomes active.
#include "platform/controls.h"
#include "platform/form.h"
#include "translator/chaine_editeur.h"

class eng_edi;

class eng_cher : public platform::Form {
 public:
  eng_cher();
  // The editor it searches (not owned).
  void set_editeur(eng_edi* e) { editeur_ = e; }

  platform::Label Etiquette2{*this};
  platform::CheckBox check3D1{*this};  // "Côté anglais"
  platform::CheckBox Check3D2{*this};  // "Côté français"
  platform::CheckBox Check3D3{*this};  // "Champ entier"
  platform::CheckBox Check3D4{*this};  // "Début du champ"
  platform::CheckBox Check3D5{*this};  // "Respecter la casse"
  platform::Label Etiquette1{*this};
  platform::TextBox Texte1{*this};
  platform::CommandButton Commande1{*this};  // "&Premier"
  platform::CommandButton Commande2{*this};  // "&Dernier"
  platform::CommandButton Commande3{*this};  // "&Suivant"
  platform::CommandButton Commande4{*this};  // "&Quitter"

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Deactivate() override;

 private:
  Criteres_recherche criteres() const;
  // The element the editor shows: its page number when that is on view, 1 otherwise.
  int depart() const;
  void montrer(const std::optional<Position_chaine>& p, bool apres);
  eng_edi* editeur_ = nullptr;
  bool remise_ = false;  // the boxes are being put back unticked
};

namespace forms {
::eng_cher& eng_cher();
::eng_cher* eng_cher_existant();
}  // namespace forms
