#pragma once
// The character editor "Editeur  (SCRIVOK)": browses the exact-character file
// of the active set one record at a time, changes or blanks a record's text,
// searches records of the same text and consolidates the file. Every change
// is written into the file at once and into memoire_precise.
//
// Its number box and text box are written through ecrire_boite(): writing
// the text a box already holds runs nothing, as the window's commands rely on.
#include <cstdint>
#include <string>
#include <vector>

#include "memory_editors/editer_fichier.h"
#include "platform/controls.h"
#include "platform/form.h"

class forme;

class editer : public platform::Form {
 public:
  editer();

  // The main window: disabled at each activation, enabled and repainted by
  // "&Quitter" (not owned; nullptr: none).
  void set_principale(platform::Form* principale) { principale_ = principale; }
  platform::Form* principale() const { return principale_; }
  // The picture of the main window's character view, which the shape editor
  // opened from here reads (not owned).
  void set_vue_caractere(const platform::Picture* vue) { vue_caractere_ = vue; }

  platform::PictureBox Image1{*this};  // the record's 80 x 40 picture, in pixels
  platform::Label Etiquette2{*this, "Texte:"};
  platform::TextBox Texte2{*this};
  platform::Label Etiquette1{*this};  // "N°:"
  platform::TextBox Texte1{*this};
  platform::SpinButton Spin1{*this};
  platform::CommandButton Commande9{*this, "Car. &identique"};
  platform::CommandButton Commande10{*this, ">>"};
  platform::CommandButton Commande8{*this, "&Consolider"};
  platform::CommandButton Commande11{*this, ">>"};
  platform::CommandButton Commande4{*this, "&Forme ===>"};
  platform::CommandButton Commande6{*this, "==>>>"};
  platform::CommandButton Commande1{*this, "&Enregistrer"};
  platform::CommandButton Commande3{*this, "&Supprimer"};
  platform::CommandButton Commande5{*this, "S&upp. si forme"};
  platform::CommandButton Command1{*this, "+"};
  platform::CommandButton Commande7{*this, "!"};
  platform::CommandButton Commande2{*this, "&Quitter"};

  // 1: the next activation keeps the record number (and clears the flag).
  int16_t garder_numero = 0;
  // The picture of the record shown, 40 rows of 80 characters ("!" = ink):
  // what save and delete compare the record with. Empty before any record.
  const std::vector<std::string>& img_lignes() const { return img_lignes_; }

  // The commands, as their buttons and labels run them.
  void Texte1_Change();
  void Texte2_Change();
  void Texte2_DblClick();
  void Spin1_SpinUp();
  void Spin1_SpinDown();
  void Commande9_Click();   // next identical record
  void Commande10_Click();  // last identical record after N
  void Commande11_Click();  // last record
  void Commande8_Click();   // consolidation
  void Image1_DblClick();
  void Commande1_Click();  // save
  void Commande3_Click();  // delete
  void Commande5_Click();  // the shape test on the record shown
  void Command1_Click();   // "+": the shape test on every record from the one shown, then consolidation
  void Commande7_Click();  // "!": the tolerance box
  void Commande4_Click();  // "&Forme ===>": the record into the shape editor, no slot chosen
  void Commande6_Click();  // "==>>>": the same, saved into the first free slot
  void Commande2_Click();  // quit

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unload_mode) override;

 private:
  // N cut to its whole part, and 0 below 0, written back into the number box.
  int64_t numero_normalise();
  // The start the two transfers share: the shape editor loaded with the
  // record's picture in its sample; nullptr when there is nothing to show.
  ::forme* transferer();

  platform::Form* principale_ = nullptr;
  const platform::Picture* vue_caractere_ = nullptr;
  std::vector<std::string> img_lignes_;
  // The record last read, its rows kept for the next read to write over.
  Vue_enregistrement lue_;
};

// The "&Quitter" of either editor: the main window enabled and repainted,
// every open file closed, the shape slots counted again, both editors closed.
void fermer_editeurs(platform::Form* principale);

// Writes `texte` into the box unless it holds it already.
void ecrire_boite(platform::TextBox& boite, const std::string& texte);

namespace forms {
// The character editor, created and loaded on first use.
::editer& editer();
// The editor as it is, nullptr when not created.
::editer* editer_existant();
// The editor gone (the main window it served is gone).
void detruire_editer();
}  // namespace forms
