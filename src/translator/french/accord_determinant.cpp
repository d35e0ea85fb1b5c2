// Determiner agreement: a determiner whose noun never follows a determiner of
// the same kind in the expression list's French sides, but follows one of the
// other kind, becomes the first determiner of the other kind.
#include <string>

#include "translator/french/etapes_fr.h"
#include "translator/french/index_expressions_fr.h"
#include "translator/french/tables_fr.h"
#include "translator/french/texte_fr.h"

namespace {

using texte_fr::majuscules;

// The first determiner of the phase that occurs at or after s, the later
// ones searched only when the earlier ones do not occur at all.
size_t occurrence(const std::string& t, const tables_fr::Phase_accord& phase, size_t s, size_t& longueur) {
  for (std::string_view d : phase.cherches) {
    if (d.empty()) break;
    const size_t p = texte_fr::chercher(t, majuscules(d), s);
    if (p != std::string::npos) {
      longueur = d.size();
      return p;
    }
  }
  return std::string::npos;
}

}  // namespace

void accord_determinant(Contexte_trad& c) {
  const auto index = index_expressions_fr(c.listes_partagees());
  Boite_trad& boite = c.francais();
  for (const tables_fr::Phase_accord& phase : tables_fr::kPhasesAccord) {
    size_t s = 0;
    for (;;) {
      const std::string& t = boite.texte();
      size_t longueur = 0;
      const size_t p = occurrence(t, phase, s, longueur);
      if (p == std::string::npos) break;
      if (!texte_fr::debut_de_mot(t, p)) {
        s = p + 1;
        continue;
      }
      // The word: the letters right after the determiner and its space.
      const size_t debut_mot = p + longueur;
      size_t e = debut_mot;
      while (e < t.size() && lettre_trad(t[e])) ++e;
      const std::string mot_maj = majuscules(std::string_view(t).substr(debut_mot, e - debut_mot));
      bool propre = index->present_debut_de_mot(majuscules(std::string_view(t).substr(p, e - p)));
      for (std::string_view d : phase.autres)
        if (!propre) propre = index->present_debut_de_mot(majuscules(d) + mot_maj);
      bool autre = false;
      for (std::string_view d : phase.alternatives)
        if (!propre && !autre) autre = index->present_debut_de_mot(majuscules(d) + mot_maj);
      if (!c.ceder()) return;
      if (!propre && autre)
        boite.ecrire(t.substr(0, p) + std::string(phase.alternatives[0]) + t.substr(debut_mot, e - debut_mot) +
                     t.substr(e));
      // The scan resumes at the old end of the word, not moved by the change
      // of length, while that lies before the last character.
      if (e + 1 >= boite.texte().size()) break;
      s = e;
    }
  }
}
