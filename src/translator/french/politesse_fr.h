#pragma once
// The subject pronouns of the French text counted, and from the counts the
// politeness rewrite: the text addresses the reader formally ("tu" -> "vous",
// "ta" -> "votre", "t'" -> "vous ") or familiarly ("vous" -> "tu", "te" or
// "toi"), one occurrence of each kind per call.
#include <string_view>

#include "translator/contexte_trad.h"

struct Compte_pronoms {
  int nb_je = 0;
  int nb_tu = 0;
  int nb_il = 0;  // il, on and elle
  int nb_nous = 0;
  int nb_vous = 0;
  int nb_ils = 0;         // ils and elles
  int nb_guillemets = 0;  // the double quotation mark, wherever it stands
};

// Whole words, letter case ignored.
Compte_pronoms compter_pronoms(std::string_view texte);

// Whether the counts call for the formal rewrite, and for the familiar one
// (both may; the formal one then runs first).
bool reecriture_polie(const Compte_pronoms& n);
bool reecriture_familiere(const Compte_pronoms& n);

// The formal rewrite: the first whole-word "tu", the first whole-word "ta"
// and the first "t'" at a word start, each rewritten in the box.
void vouvoyer(Boite_trad& boite);
// The familiar rewrite of the first whole-word "vous".
void tutoyer(Boite_trad& boite);
