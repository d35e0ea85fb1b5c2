#pragma once
// What the spelling window eng_Hrt and the near-word and synonym window
// eng_syn share: a walk word by word over the shared text of the translator
// (texte_traduction, position_trad, fin_mot_trad), the current word in
// Texte1, the replacement in Texte2, the words found in Liste1, the
// next-word button that is the stop button while a search runs, and the
// replacement of the word in the translator's box.
//
// The caption that the translator gives the window tells its side: the
// French box and the French lines of the word files, or the English ones.
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"

class english;

class fenetre_mots_trad : public platform::Form {
 public:
  // The translator window whose boxes the window works on (not owned).
  void set_traducteur(english* e) { traducteur_ = e; }

  platform::TextBox Texte1{*this};  // the current word (editable)
  platform::TextBox Texte2{*this};  // the replacement
  platform::ListBox Liste1{*this};  // the words found, in the order found

  // The French side: the caption ends with "(français)" (eng_syn) or is
  // "Orthographe (français)" (eng_Hrt).
  virtual bool cote_francais() const = 0;

 protected:
  fenetre_mots_trad() = default;

  // The translator's box of the window's side.
  platform::TextBox* boite_cote() const;
  // The current word of the walk.
  std::string mot_courant() const;
  // Whether the walked text `t` is neither the side box's selection nor its
  // whole text (false without a translator window).
  bool hors_boite(const std::string& t) const;
  // Whether `t` is neither of the translator window's two boxes (false
  // without a translator window).
  bool hors_traducteur(const std::string& t) const;
  // A press of the next-word button while a search runs: it reads "&Stop"
  // or "Stop"; it then reads "Stop", which the search takes as the request
  // to stop, and the press does nothing else.
  static bool demander_arret(platform::CommandButton& suivant);
  // Enables or disables the window's translator window (and repaints it
  // when enabling).
  void rendre_traducteur(bool actif);

  // A search of the word files with its start and end steps: the window's
  // controls to disable while it runs, its next-word button (the stop
  // button), the caption that button takes at the end.
  struct Recherche {
    std::vector<platform::Control*> a_desactiver;
    platform::CommandButton* suivant;
    const char* libelle_fin;  // "Ignorer" or "Suivant"
    platform::CommandButton* fermer;
  };
  // Runs lister_approches (or lister_synonymes); the end steps leave
  // "&Remplacer" enabled only when the walk covers the side box as it stands.
  void rechercher(const Recherche& r, platform::CommandButton& remplacer, bool synonymes);

  // "&Remplacer": the current word replaced in the side box by Texte2.
  void remplacer_dans_boite();
  // "&Remplacer" with its buttons: a word box that no longer holds the
  // current word leaves "&Remplacer" and the next-word button disabled and
  // the check button enabled; the replacement is made all the same.
  void remplacer(platform::CommandButton& remplacer, platform::CommandButton& suivant,
                 platform::CommandButton& verifier);
  // "Vérifier": the typed word becomes the walked text, from its start;
  // false (nothing done) when the word box is empty. The walk then runs.
  bool prendre_mot_tape(platform::CommandButton& suivant, platform::CommandButton& verifier);

  english* traducteur_ = nullptr;
};
