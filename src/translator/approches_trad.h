#pragma once
// The two searches of the translator's word files that help the user find a
// word: the near words (one letter more or less at either end, or one or
// two letters replaced) and the synonyms (the words of the same side that
// share the word's first translation). They fill a list of the window that
// runs them and stop at its stop button.
#include <string>
#include <unordered_set>

#include "translator/mots_trad.h"

// What a search sees of the window that runs it.
class Fenetre_recherche_trad {
 public:
  virtual ~Fenetre_recherche_trad() = default;
  // The word: the text of the window's word box, read afresh at each
  // comparison (the user may change it while the search yields).
  virtual std::string mot() const = 0;
  // A found entry goes at the end of the list.
  virtual void ajouter(const std::string& entree) = 0;
  // The yield and the stop test: true when the stop button was clicked.
  virtual bool arreter() = 0;
  // The points where the list is repainted.
  virtual void repeindre() {}
};

// The entries that the list receives: each once, never the word itself
// (written the same way), nothing while the word is empty.
class Liste_trouvee {
 public:
  explicit Liste_trouvee(Fenetre_recherche_trad& f) : f_(f) {}
  void proposer(const std::string& entree, const std::string& mot);

 private:
  Fenetre_recherche_trad& f_;
  std::unordered_set<std::string> vues_;
};

// lister_approches over the words of english1.zub (on the side) and
// english2.zub. Stage 1: one character more or less at an end, english1.zub;
// stage 2 the same in english2.zub; stage 3: one letter a to z in place of
// each character; stage 4: two. False when it was stopped.
bool lister_approches(const Mots_trad& m, bool francais, Fenetre_recherche_trad& f);

// lister_synonymes: the first record of english1.zub whose side line is the
// word gives the translation; every record whose other line is that
// translation gives its side line. False when it was stopped.
bool lister_synonymes(const Mots_trad& m, bool francais, Fenetre_recherche_trad& f);
