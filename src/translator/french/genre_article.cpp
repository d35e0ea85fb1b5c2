// Article gender: le/la, ce/cette and un/une set from the French sides of the
// expression list. Where the list knows the first word with both genders, the
// word after it decides; where it knows the first word with one gender and
// the word after it with both, the first word decides.
#include <string>

#include "translator/french/etapes_fr.h"
#include "translator/french/index_expressions_fr.h"
#include "translator/french/tables_fr.h"
#include "translator/french/texte_fr.h"

namespace {

using texte_fr::majuscules;

struct Constats {
  bool m1 = false;  // the masculine form and the first word begin a French side
  bool f1 = false;  // the same with the feminine form
  bool m2 = false;  // the masculine form and the second-word text are a French side
  bool f2 = false;  // the same with the feminine form
};

// The form the findings choose: 'm', 'f', or 0 to leave the determiner.
char forme_choisie(const Constats& k) {
  if (k.m1 && k.f1 && k.m2 && !k.f2) return 'm';
  if (k.m1 && k.f1 && !k.m2 && k.f2) return 'f';
  if (k.m1 && !k.f1 && k.m2 && k.f2) return 'm';
  if (!k.m1 && k.f1 && k.m2 && k.f2) return 'f';
  return 0;
}

// A French side equal to the form and the word, or beginning with them and a space.
bool debut_connu(const Index_expressions_fr& index, const std::string& forme_mot) {
  return index.cote_egal(forme_mot) || index.cote_commence_par(forme_mot + ' ');
}

}  // namespace

void genre_article(Contexte_trad& c) {
  const auto index = index_expressions_fr(c.listes_partagees());
  Boite_trad& boite = c.francais();
  for (const tables_fr::Bloc_genre& bloc : tables_fr::kBlocsGenre) {
    const std::string cherche = majuscules(bloc.cherche);
    const std::string masculin = majuscules(bloc.masculin);
    const std::string feminin = majuscules(bloc.feminin);
    const size_t longueur = bloc.cherche.size();
    size_t s = 0;
    for (;;) {
      const std::string& t = boite.texte();
      const size_t p = texte_fr::chercher(t, cherche, s);
      if (p == std::string::npos) break;
      if (!texte_fr::debut_de_mot(t, p)) {
        s = p + 1;
        continue;
      }
      // The first word runs to the next space; any other character outside
      // the letters turns the occurrence away, and the search goes on there.
      size_t e1 = p + longueur;
      while (e1 < t.size() && t[e1] != ' ' && lettre_trad(t[e1])) ++e1;
      if (e1 < t.size() && t[e1] != ' ') {
        if (e1 + 1 >= t.size()) break;
        s = e1;
        continue;
      }
      const std::string premier = majuscules(std::string_view(t).substr(p + longueur, e1 - p - longueur));
      // The second word with the one character that ends it.
      std::string second;
      if (e1 + 1 < t.size()) {
        size_t e2 = e1 + 1;
        while (e2 < t.size() && lettre_trad(t[e2])) ++e2;
        second = majuscules(std::string_view(t).substr(e1 + 1, e2 + 1 - (e1 + 1)));
      }
      Constats k;
      k.m1 = debut_connu(*index, masculin + premier);
      k.f1 = debut_connu(*index, feminin + premier);
      k.m2 = index->cote_egal(masculin + second);
      k.f2 = index->cote_egal(feminin + second);
      if (!c.ceder()) return;
      if (const char choix = forme_choisie(k))
        boite.ecrire(t.substr(0, p) + std::string(choix == 'm' ? bloc.masculin : bloc.feminin) +
                     t.substr(p + longueur));
      // Resumes at the old position of the space, not moved by the change.
      if (e1 + 1 >= boite.texte().size()) break;
      s = e1;
    }
  }
}
