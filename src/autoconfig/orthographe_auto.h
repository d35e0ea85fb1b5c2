#pragma once
// The spelling passes of the auto-configuration trials, one per level it
// probes (25, 50, 75 and 100 %). Each corrects the trial text against the
// correction dictionary word start by word start and gives back the
// corrected text with every "¤" turned into a space and no double space, or
// an empty text as soon as one word start matches nothing, even joined with
// the next line. The search compares the results to choose the lowest level
// that gives the 100 % text.
//
// The passes take the text and give it back; the window's label, the yield
// and the stop flag go through Poste_essai.
#include <string>

#include "correction/spelling/dico_orthographe.h"

// What a trial pass needs of the window `auto`. Every member has a silent
// default.
class Poste_essai {
 public:
  virtual ~Poste_essai() = default;
  // One pass of the event loop; called every few hundred dictionary lines.
  virtual void ceder() {}
  // True once the search's run flag auto_en_cours has been cleared. It only
  // changes inside ceder(); the pass reads it after every dictionary line
  // and ends at once, leaving the text as far as it was corrected, its "¤"
  // still in it.
  virtual bool arret_demande() { return false; }
  // The text as it stands, for auto.Etiquette1: at some yields while it
  // changes, and once more with the partial text when the pass stops.
  virtual void montrer_texte(const std::string& texte) {}
};

// Each pass over `texte` with `dico` (dico_orthographe(chemin_dico()) in the
// program). Returns the corrected text, an empty text when a word start finds
// no candidate, or the partial text after a stop. An empty dictionary (a
// missing or unreadable file) empties the text at the first word looked up.
std::string orthographe_25_auto(std::string texte, const Dico_orthographe& dico, Poste_essai& poste);
std::string orthographe_50_auto(std::string texte, const Dico_orthographe& dico, Poste_essai& poste);
std::string orthographe_75_auto(std::string texte, const Dico_orthographe& dico, Poste_essai& poste);
std::string orthographe_100_auto(std::string texte, const Dico_orthographe& dico, Poste_essai& poste);
