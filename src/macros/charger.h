#pragma once
// The macro window "Macro...": the 14 steps of one macro as 14 rows (a
// command and its parameter), the parameter editor above them with its value
// list and its three small buttons, the macro list or the name box in the
// top strip, and the main button whose caption is the window's mode. It is
// modeless and leaves the main window enabled.
//
// The window object outlives its unloading (its accessor keeps it): a run
// goes on inside the main button's click even after another window has
// unloaded it, and the next opening loads it afresh.
#include <functional>
#include <optional>
#include <string>

#include "macros/fichier_macros.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/lists.h"

class Charger;

namespace macros {

// The three modes, the captions of the main button.
extern const std::string kModeExecuter;
extern const std::string kModeEnregistrer;
extern const std::string kModeSupprimer;

// What the window takes from the main window, set by the program's start-up
// (empty in tests of the window alone, which set what they need).
struct Liens_macros {
  // Enabled and repainted by "Annuler" and by the look-back after a run.
  platform::Form* fenetre_principale = nullptr;
  // The main window's common dialog, whose colour and font stay set between
  // uses: "..." of "Couleur" and "Police" show it.
  platform::CommonDialog* dialogue_principal = nullptr;
  // The learning font: the font of the main window's sample label, with its
  // underline and strike-through.
  std::function<platform::FontSpec()> police_apprentissage;
  // Fits the page into the main window's image pane as the page loaders do.
  std::function<void()> ajuster_page;
};
Liens_macros& liens_macros();

// The interpreter: runs the steps taken from the rows as the run starts, and
// answers true when a step ended the program (nothing may follow then).
// Empty until the interpreter is installed: a run then runs no step.
using Execution_macro = std::function<bool(::Charger& fenetre, const Etapes_macro& etapes)>;
Execution_macro& lien_execution_macro();

}  // namespace macros

class Charger : public platform::Form {
 public:
  Charger();
  ~Charger() override;

  // One of the three menu commands: sets the mode and the top strip (the
  // macro list, or the name box for a save) and shows the window, loading it
  // first when it is not loaded; an open window keeps its rows.
  void ouvrir(const std::string& mode);

  // The 14 rows as they stand: command numbers and parameters.
  macros::Etapes_macro etapes() const;
  // The rows differ from the macro last loaded or saved.
  bool lignes_non_enregistrees() const;
  // The selected row, 0..13 (the caption of Etiquette2).
  int ligne_choisie() const;
  // True while the main button's run is in progress.
  bool execution_en_cours() const { return execution_en_cours_; }

  platform::ComboBox ListeModifiable1{*this, false, platform::ComboBox::DropDownList};  // the macro list
  platform::TextBox Texte2{*this};                                                      // the name box
  platform::CommandButton Commande14{*this, "X"};
  platform::CommandButton Commande15{*this, "/"};
  platform::TextBox Texte1{*this};  // the parameter editor
  platform::CommandButton Commande16{*this, "..."};
  platform::ComboBox ListeModifiable3{*this, false, platform::ComboBox::DropDownList};  // the value list
  platform::ControlArray<platform::ComboBox> ListeModifiable2;  // the command of each row, 0..13
  platform::ControlArray<platform::Label> Etiquette1;           // the parameter of each row, 0..13
  platform::CommandButton Commande12{*this};                    // the main button
  platform::CommandButton Commande13{*this, "Annuler"};
  platform::Label Etiquette2{*this};  // the selected row's number, outside the client area
  // Work lists of the step "Envoyer dico", outside the client area.
  platform::ListBox Liste1{*this, true};
  platform::ListBox Liste2{*this, true};
  // The file dialogs of "..." and of the steps.
  platform::CommonDialog dialogue1;

  // The events, as the controls run them.
  void ListeModifiable1_Click();
  void ListeModifiable2_Click(int ligne);
  void ListeModifiable3_Click();
  void Etiquette1_Click(int ligne);
  void Etiquette1_DblClick(int ligne);
  void Texte1_KeyDown(int& code, int shift);
  void Commande12_Click();
  void Commande13_Click();
  void Commande14_Click();
  void Commande15_Click();
  void Commande16_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unload_mode) override;

 private:
  // Rows 0 to nombre - 1, those missing created.
  void creer_lignes(int nombre);
  void disposer();
  int commande(int ligne) const;
  // The file operations of the main button; false when the window must stay
  // open (no name, or the rows could not be written).
  bool enregistrer_macro();
  void supprimer_macro();
  void regarder_apres_execution(const macros::Etapes_macro& etapes);
  void choisir_couleur();
  void choisir_police();
  // The file dialogs: the path chosen as macro.ini keeps it (Windows-1252),
  // empty when cancelled; nothing, after saying so, when no such text gives
  // the chosen name back.
  std::optional<std::string> demander_fichier(const char* filtre, bool enregistrer);
  platform::CommonDialog& dialogue_principal();

  macros::Etapes_macro reference_{};
  bool execution_en_cours_ = false;
};

namespace forms {
// Created and loaded on first use; kept across unloads.
::Charger& Charger();
// The window as it is, nullptr when not created.
::Charger* Charger_existant();
// Destroys the window (tests start afresh).
void detruire_Charger();
}  // namespace forms
