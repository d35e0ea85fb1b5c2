#pragma once
// The two small windows over the spelling window that ask for the
// translation of the word being added (eng_inp) or removed (eng_out). They
// are not modal: the spelling window's procedure waits, letting events run,
// until the window is hidden or its caption becomes "Enregistrement..."
// (its "&OK"); it then makes the change, puts the waiting caption back and
// waits again while the window stays open.
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

class eng_Hrt;

class saisie_trad : public platform::Form {
 public:
  static constexpr const char* kEnregistrement = "Enregistrement...";

  // The spelling window over which it stands (not owned).
  void set_orthographe(eng_Hrt* w) { orthographe_ = w; }
  // The caption while it waits for the user.
  virtual std::string legende_attente() const = 0;
  // Whether the waiting procedure may go on: hidden, or "&OK" pressed.
  bool reponse_donnee() const { return !Visible() || Caption() == kEnregistrement; }

  platform::Label Etiquette1{*this};
  platform::Label Etiquette2{*this};
  platform::TextBox Texte2{*this};  // the word
  platform::Label Etiquette3{*this};
  platform::TextBox Texte1{*this};           // the translation
  platform::CommandButton Commande2{*this};  // "&Annuler", then "&Quitter"
  platform::CommandButton Commande1{*this};  // "&OK"

 protected:
  explicit saisie_trad(const std::string& explication);
  void Form_Load() override;
  void Form_Activate() override;
  // Whether "&OK" is enabled after a change of the translation box.
  virtual bool ok_apres_traduction() const = 0;
  eng_Hrt* orthographe_ = nullptr;

 private:
  void Commande1_Click();
  void Commande2_Click();
  void Texte2_Change();
  void Texte1_Change();
  std::string explication_;
};

// "Ajouter (Français/Anglais)" or "Ajouter (Anglais/Français)" by the
// spelling window's side.
class eng_inp : public saisie_trad {
 public:
  eng_inp();
  std::string legende_attente() const override;

 protected:
  bool ok_apres_traduction() const override { return !Texte1.Text().empty(); }
};

// "Supprimer".
class eng_out : public saisie_trad {
 public:
  eng_out();
  std::string legende_attente() const override { return "Supprimer"; }

 protected:
  bool ok_apres_traduction() const override { return !Texte1.Text().empty() && !Texte2.Text().empty(); }
};

namespace forms {
// Created on first use for the spelling window given, then loaded.
::eng_inp& eng_inp(::eng_Hrt& orthographe);
::eng_out& eng_out(::eng_Hrt& orthographe);
::eng_inp* eng_inp_existant();
::eng_out* eng_out_existant();
}  // namespace forms
