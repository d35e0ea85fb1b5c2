#pragma once
// The editor of the two external-program menus. Loaded hidden at start-up so
// that the main window's submenus exist from the start; never unloaded
// afterwards, only shown and hidden.
#include <array>
#include <string>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "shell/external_menus/menus_com.h"

// The main window's items that the editor fills, and the main window itself,
// enabled and repainted when the editor closes.
struct Menus_exterieurs_cibles {
  platform::Form* principale = nullptr;
  platform::MenuItem* separateur = nullptr;
  std::array<platform::MenuItem*, 2> titres{};
  std::array<std::array<platform::MenuItem*, menus_ext::kEntrees>, 2> elements{};
};

class menu_act : public platform::Form {
 public:
  menu_act();
  // The items to build; before the loading.
  void brancher(const Menus_exterieurs_cibles& cibles) { cibles_ = cibles; }

  // The 82 lines of menus.com, " " for a blank one.
  menus_ext::Liste_menus Liste1 = menus_ext::liste_vide();
  // Box 0 the title, box 2j + 1 the caption and 2j + 2 the command line of entry j.
  platform::ControlArray<platform::TextBox> Texte1;
  platform::ControlArray<platform::CommandButton> Commande1;  // "+" beside box i = 2, 4, .. 40
  platform::ControlArray<platform::CommandButton> Commande2;  // "-" beside box i
  platform::CommandButton Commande5{*this, "-"};
  platform::CommandButton Commande6{*this, "Inv. Sous menu"};
  platform::CommandButton Commande9{*this, "Inv. menus"};
  platform::CommandButton Commande7{*this, "<"};
  platform::CommandButton Commande8{*this, ">"};
  platform::OptionButton Option1{*this, "Menu 1"};
  platform::OptionButton Option2{*this, "Menu 2"};
  platform::CommandButton Commande3{*this, "&Enregistrer"};
  platform::CommandButton Commande4{*this, "&Quitter/Annuler"};
  platform::Label Etiquette1{*this};  // "Menus / Sous menus"
  platform::Label Etiquette2{*this};  // "Ligne de commande"
  platform::Label Etiquette3{*this};  // the instructions
  platform::CommonDialog CMDialog1;

  // The caption box of the current entry: odd, 1..39.
  int ligne_courante = 1;
  // The list position of box 0: 0 for "Menu 1", 41 for "Menu 2".
  int base() const { return base_; }

  // Fills the main window's two submenus from the list.
  void construire_menus_exterieurs();

 protected:
  void Form_Load() override;

 private:
  void Texte1_Change(int i);
  void Texte1_Click(int i);
  void choisir_ligne(int i);
  void regler_fleches();
  void remplir_boites();
  // Puts `texte` into box i when it differs from what the box shows (the box's
  // change then stores it).
  void mettre(int i, const std::string& texte);
  void plus(int i);
  void moins(int i);
  void descendre();
  void monter();
  void inverser_titres();
  void inverser_menus();
  void enregistrer();
  void annuler();
  void fermer();

  Menus_exterieurs_cibles cibles_;
  int base_ = 0;
};

namespace forms {
::menu_act& menu_act();
// Created but not loaded: to wire it before its loading.
::menu_act& menu_act_sans_charger();
::menu_act* menu_act_existant();
void detruire_menu_act();
}  // namespace forms
