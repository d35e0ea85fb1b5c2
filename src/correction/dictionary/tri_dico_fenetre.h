#pragma once
// The dictionary editor "Range dictionnaire" and its two progress windows.
//
// The lists themselves are plain data (Listes_dico, tri_dico_listes.h); the
// window shows one of them, the one whose number is in Etiquette2, through
// the single list box `Liste`, refilled when the view changes or the lists do.
// Label1 holds nb, the number of lists, as text ("maxi" before any load).
//
// Life: shown by the main window's "&Range dictionnaire" (ranger_dico below)
// or by a macro; the first activation after it was loaded runs
// charger_listes_dico. It closes through "&Quitter" or after a failed load;
// closing drops the lists.
//
// For the macro commands that rewrite the dictionary from these lists: show
// the editor, wait while charge_dico is on view (or call charger_listes_dico
// directly), then read listes_dico(). Write them back only through
// remplacer_dico (tri_dico_listes.h), which refuses lists that a failed load
// left incomplete: after a failed load the editor is unloaded, and opening it
// again without a load gives empty, incomplete lists.
#include <memory>
#include <string>

#include "correction/dictionary/tri_dico_listes.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"

// The loading progress window "Chargement": disabled, no control box.
class charge_dico : public platform::Form {
 public:
  charge_dico();
  platform::ProgressBar Jauge1{*this};
  platform::Label Label1{*this};
  platform::Label Label2{*this};

 protected:
  void Form_Load() override;
};

// The saving progress window "Enregistrement": disabled, no control box.
class enr_dico : public platform::Form {
 public:
  enr_dico();
  platform::ProgressBar jauge1{*this};
  platform::Label Label1{*this};

 protected:
  void Form_Load() override;
};

class tri_dico : public platform::Form {
 public:
  tri_dico();

  // The window enabled again when the editor closes (not owned).
  void set_principale(platform::Form* principale) { principale_ = principale; }

  // The dictionary in memory: lists 1 to nb, and the scratch list 0.
  Listes_dico& listes_dico() { return listes_; }
  const Listes_dico& listes_dico() const { return listes_; }
  // True once a load has read the whole file (and until the editor closes).
  bool chargement_complet() const { return listes_.completes; }
  // nb as Label1 shows it (0 before any load).
  int nb() const;
  // The number of the list on view (Etiquette2).
  int liste_vue() const;

  // The editor's operations, each as its button runs it; public for the
  // macro commands, which run the load and the clean-up.
  void charger_listes_dico();
  // True from the load of the window until its first activation has run
  // charger_listes_dico (or anyone else has).
  bool chargement_attendu() const { return a_charger_; }
  void reequilibrer_listes();
  void trier_dico();
  void corriger_dico();
  void nettoyer_dico();
  void enregistrer_dico();
  void ajouter_saisie_dico();

  platform::ListBox Liste{*this};  // the list on view
  platform::Label Label1{*this, "maxi"};
  platform::Label Etiquette1{*this, "Liste:"};
  platform::Label Etiquette2{*this, "1"};
  platform::CommandButton Commande3{*this, "-"};
  platform::CommandButton Commande4{*this, "+"};
  platform::TextBox Texte1{*this};
  platform::TextBox Texte2{*this, true};
  platform::CheckBox Coche25{*this, "Mots entiers uniquement"};
  platform::ControlArray<platform::CheckBox> Coche;  // Coche(1) .. Coche(24)
  platform::CommandButton Commande7{*this, "&Ajouter"};
  platform::CommandButton Command1{*this, "&Trier"};
  platform::CommandButton Commande6{*this, "&Supprimer incorrects"};
  platform::CommandButton Commande5{*this, "&Recharger original"};
  platform::CommandButton Commande2{*this, "&Enregistrer/compresser"};
  platform::CommandButton Commande1{*this, "&Quitter"};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;

 private:
  void Label1_Change();
  void Etiquette2_Change();
  void Commande3_Click();
  void Commande4_Click();
  void Liste_Click();
  void Texte1_Change();
  void Texte2_Change();
  void Commande1_Click();
  // Sets a caption only when it differs, so that its change handling runs
  // only on a real change.
  void changer(platform::Label& label, const std::string& caption);
  void montrer_nb();
  void montrer_liste();
  void regler_boutons_vue();
  void fermer();
  void echec_chargement(const Bilan_chargement& b);

  Listes_dico listes_;
  platform::Form* principale_ = nullptr;
  bool a_charger_ = false;       // the next activation loads the dictionary
  bool remplissage_ = false;     // the view is being refilled from the lists
  bool initialisation_ = false;  // design captions being put back: no change handling
};

// The editor's windows, created on first use.
namespace forms {
::tri_dico& tri_dico();
// The editor as it is, nullptr when not created.
::tri_dico* tri_dico_existant();
::charge_dico& charge_dico();
::enr_dico& enr_dico();
// The editor and its two progress windows gone (see detruire_fenetres_dico).
void detruire_tri_dico();
}  // namespace forms

namespace commandes_dico {
// "Aff&ichage" > "&Range dictionnaire" (menu_rage_dico): shows the editor,
// repaints it and disables the main window; the load runs when the editor is
// activated.
void ranger_dico(platform::Form& principale);
}  // namespace commandes_dico
