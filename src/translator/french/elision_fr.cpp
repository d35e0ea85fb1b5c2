// Elision: le, de, me, te, la, ce and que before a vowel lose their last
// letter and the space to an apostrophe.
//
// Each rule only ever looks at the first occurrence of its literal in the
// text, and the literals cannot overlap one another (each begins with a
// consonant and ends with a vowel after a space), so an elision neither makes
// nor unmakes an occurrence of another rule, nor changes the character before
// one. The sweeps of the rule table, each started again from the first rule
// after one elision, therefore elide for each rule in turn its occurrences
// from the start of the text until the first one inside a longer word: the
// same text, found here in one walk per rule, with the same yield before each
// elision and before the last, empty sweep.
#include <string>

#include "translator/french/etapes_fr.h"
#include "translator/french/tables_fr.h"
#include "translator/french/texte_fr.h"

void elision_fr(Contexte_trad& c) {
  if (!c.coche1()) return;
  Boite_trad& boite = c.francais();
  for (const tables_fr::Regle_elision& regle : tables_fr::kReglesElision) {
    const std::string litteral = texte_fr::majuscules(regle.litteral);
    size_t p = texte_fr::chercher(boite.texte(), litteral);
    while (p != std::string::npos && texte_fr::debut_de_mot(boite.texte(), p)) {
      if (!c.ceder()) return;
      const std::string& t = boite.texte();
      // The kept letters, the apostrophe, then the vowel and what follows.
      boite.ecrire(t.substr(0, p + regle.gardees) + '\'' + t.substr(p + regle.gardees + 2));
      p = texte_fr::chercher(boite.texte(), litteral, p + regle.gardees + 1);
    }
  }
  c.ceder();
}
