#pragma once
// The word-list editor "Editeur de dictionnaire Français/Anglais": one of
// the translator's three word files at a time, as a chain of sorted pages
// of which one is shown; entries are picked, added one by one or from the
// bulk table, deleted, searched (eng_cher), and the list reloaded or saved.
// Leaving it after a save may reload the translator's lists.
//
// A save that fails says so and keeps the changes counted as unsaved; a
// word file that exists but cannot be read loads as an empty list that is
// never saved over it.
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "translator/chaine_editeur.h"

class english;

class eng_edi : public platform::Form {
 public:
  eng_edi();
  // The translator window given back when the editor closes (not owned).
  void set_traducteur(english* e) { traducteur_ = e; }

  platform::ListBox Liste{*this};  // the page whose number is in Etiquette1
  platform::Label Etiquette2{*this};
  platform::Label Etiquette1{*this};  // the page number
  platform::SpinButton Spin1{*this};
  platform::OptionButton Option1{*this};      // identical words, english2.zub
  platform::OptionButton Option2{*this};      // single words, english1.zub
  platform::OptionButton Option3{*this};      // expressions, english3.zub
  platform::TextBox Texte1{*this};            // the French side (the word)
  platform::TextBox Texte2{*this};            // the English side
  platform::CommandButton Commande3{*this};   // "&Ajouter"
  platform::CommandButton Commande4{*this};   // "&Supprimer"
  platform::CommandButton Commande5{*this};   // "&Recharger"
  platform::CommandButton Commande2{*this};   // "&Enregistrer"
  platform::CommandButton Commande8{*this};   // "&Chercher"
  platform::CommandButton Commande10{*this};  // "Tableau"
  platform::CommandButton Commande1{*this};   // "&Quitter"
  // The bulk table, below Ligne1.
  platform::Line Ligne1{*this};
  platform::Label Etiquette3{*this};
  platform::Label Etiquette4{*this};
  platform::Label Etiquette5{*this};
  platform::TextBox Texte3{*this, true};
  platform::TextBox Texte4{*this, true};
  platform::CheckBox Coche1{*this};
  platform::CommandButton Commande7{*this};  // "Clear"
  platform::CommandButton Commande6{*this};  // "Envoyer tableau de traduction vers liste en cours"

  const Chaine_editeur& chaine() const { return chaine_; }
  // The number in Etiquette1.
  int page_montree() const;
  // The code of the option selected (1, 2 or 3).
  int code_option() const;
  // The item selected in page n (-1 none).
  int selection(int n) const;
  // Shows item i of page n as the search does, selecting it as a click would.
  void montrer_trouve(int n, int i);

  // Set by "&Enregistrer"; nothing clears it while the program runs.
  static int listes_enregistrees;

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void afficher_liste_trad(int code);
  // Yes, No or Cancel; a Yes whose save failed counts as Cancel.
  int proposer_enregistrement();
  bool enregistrer_liste_trad();
  bool ecrire(int code, const std::vector<std::string>& lignes);
  void echec_enregistrement(int code);
  void reselectionner(int code);
  void ajouter_entree_trad();
  void verifier_ajout();
  void Liste_Click();
  void Liste_DblClick();
  void supprimer();
  void Commande5_Click();
  void Commande2_Click();
  void Commande8_Click();
  void Commande10_Click();
  void envoyer_tableau();
  void envoyer(const std::string& f, const std::string& e);
  void Commande1_Click();
  void page_precedente();
  void page_suivante();
  // Page n in the list box, with its height and its selection.
  void montrer_page(int n, int hauteur);
  void suivre(const std::vector<Mouvement_page>& mouvements);

  english* traducteur_ = nullptr;
  Chaine_editeur chaine_;
  std::vector<int> hauteurs_;    // per page, twips
  std::vector<int> selections_;  // per page, the item selected while it is not shown
  int illisible_ = 0;            // the code of a list loaded from a file that could not be read
                                 // or whose lines a save would lose
  std::string refus_;            // why such a file is not saved, when its lines are the cause
  bool remplissage_ = false;     // the list box is being filled: its clicks are not the user's
};

namespace forms {
::eng_edi& eng_edi();
::eng_edi* eng_edi_existant();
}  // namespace forms
