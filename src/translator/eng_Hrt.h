#pragma once
// The spelling window "Orthographe": walks one box of the translator word by
// word and stops at the first word that no word file and no ignored word
// holds, with the near words of the files in its list. The user skips the
// word once or for as long as the program runs, replaces it in the box, adds
// it with its translation to the word files or removes a pair from them
// (through the small windows eng_inp and eng_out), or checks a word typed in
// the word box. The word files are read as they stand at each word, so a
// word just added counts at once.
#include "translator/fenetre_mots_trad.h"

class saisie_trad;

class eng_Hrt : public fenetre_mots_trad {
 public:
  eng_Hrt();
  bool cote_francais() const override;

  platform::CommandButton Commande3{*this};  // "&Ignorer"; "&Stop" during a search
  platform::CommandButton Commande6{*this};  // "&Supprimer"
  platform::CommandButton Commande4{*this};  // "Ignorer &toujours"
  platform::CommandButton Commande1{*this};  // "&Remplacer"
  platform::CommandButton Commande5{*this};  // "&Ajouter"
  platform::CommandButton Commande2{*this};  // "A&nnuler"
  platform::CommandButton Commande7{*this};  // "Vérifier"

  // 1 when the word of the word box is known.
  int mot_connu_trad = 0;
  // 1 once "&Ajouter" wrote a word file: closing offers to reload the lists.
  int fichiers_trad_modifies = 0;

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void remettre_dessin();
  void marche();  // the Click of "&Ignorer"
  // Steps 3 to 6 of the walk: true when it stops on an unknown word, false
  // when it passed the end of the walked text.
  bool avancer();
  void tester_mot_connu();
  void lister_approches();
  void Texte1_Change();
  void Commande4_Click();
  void Commande7_Click();
  void Commande1_Click();
  void Commande2_Click();
  void ajouter_mot_trad();
  void supprimer_mot_trad();
  // The small window of an addition or a removal shown with the word.
  void montrer_saisie(saisie_trad& s);
  // Waits for its answer: the French and English texts by the side; false
  // (the small window unloaded, this one enabled) when either is empty.
  bool attendre_paire(saisie_trad& s, std::string& f, std::string& a);

  int demarre_ = 0;
};

namespace forms {
::eng_Hrt& eng_Hrt();
::eng_Hrt* eng_Hrt_existant();
}  // namespace forms
