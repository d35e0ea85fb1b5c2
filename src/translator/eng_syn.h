#pragma once
// The window "Mots approchés" / "Synonymes": walks one box of the translator
// word by word, shows each word and lists its near words or its synonyms
// from the word files; the user replaces the word in the box by a listed
// word or a typed one, or searches a word typed in the word box.
#include "translator/fenetre_mots_trad.h"

class eng_syn : public fenetre_mots_trad {
 public:
  eng_syn();
  // The captions ending in "(français)".
  bool cote_francais() const override;
  // The synonym captions; the others are the near words.
  bool synonymes() const;

  platform::CommandButton Commande3{*this};  // "&Suivant"; "&Stop" during a search
  platform::CommandButton Commande1{*this};  // "&Remplacer"
  platform::CommandButton Commande2{*this};  // "&Annuler"
  platform::CommandButton Commande7{*this};  // "&Vérifier"

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void remettre_dessin();
  void marche();  // the Click of "&Suivant"
  void rechercher_mot();
  void Texte1_Change();
  void Commande7_Click();
  void Commande1_Click();
  void Commande2_Click();

  bool demarre_ = false;  // the walk has started
};

namespace forms {
::eng_syn& eng_syn();
::eng_syn* eng_syn_existant();
}  // namespace forms
