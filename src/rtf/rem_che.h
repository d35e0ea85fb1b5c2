#pragma once
// The editor's find-and-replace window. It works on a copy of the document
// text in its results box; only "&OK" writes the copy and its selection back
// into the editor, replaying on the attribute cells each change made to the
// copy, in order. Four modes, named by the caption: "Rechercher",
// "Rechercher suivant" and "Rechercher précédent" (which search at once and
// close again when they find), and "Remplacer".
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "rtf/suivi.h"

class rem_che : public platform::Form {
 public:
  rem_che();

  void mode_recherche();
  void chercher_occurrence(bool en_avant);
  void remplacer_occurrence(bool pour_tout);
  void actualiser_boutons();

  platform::CheckBox Coche1{*this, "Respecter la case"};
  platform::TextBox Texte1{*this, true};
  platform::TextBox Texte2{*this, true};
  platform::CommandButton Commande6{*this, "&Remplacer"};
  platform::CommandButton Commande1{*this, "&Suivant"};
  platform::CommandButton Commande2{*this, ""};  // "&Précédent"
  platform::CommandButton Commande3{*this, "&Remplacer"};
  platform::CommandButton Commande4{*this, "&Tout remp."};
  platform::CommandButton Commande5{*this, "&Annuler"};
  platform::CommandButton Commande7{*this, "&OK"};
  platform::TextBox Texte3{*this, true};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unload_mode) override;

 private:
  bool respecter_case() const { return Coche1.Value() == 1; }
  bool selection_occurrence() const;
  void choisir(int position, int longueur);
  void boutons_remplacer(bool actifs);
  void Texte1_Change();
  void Texte3_Change();
  void Texte3_choix();
  void OK_Click();
  void Annuler_Click();
  void rendre_editeur();

  // The results box's text as the last recorded change left it, and every
  // change since the load, for the cells.
  std::string reference_;
  std::vector<Modification> modifications_;
  bool ecriture_ = false;
  bool mode_fait_ = false;
};

namespace forms {
::rem_che& rem_che();
::rem_che* rem_che_existant();
void detruire_rem_che();
}  // namespace forms
