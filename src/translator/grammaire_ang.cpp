// article_an and ordre_mots_ang.
//
// ordre_mots_ang asks, for every pair of adjacent words, whether the pair or
// its swapped order stands as whole words in some English side of Lt3. Such
// an occurrence is always two adjacent words of the side joined by exactly
// one space, so an index of those word pairs gives the only items that can
// hold it; the first-occurrence rule is then checked on them alone. The
// yields of the walk through the list are kept: one per element that the
// walk would have gone through before it found both orders.
#include "translator/grammaire_ang.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "common/cp1252.h"
#include "translator/grammaire_ang_internal.h"

namespace {

// The second word of a pair: the translator's letters without the apostrophe.
bool lettre_reduite(char c) { return c != '\'' && lettre_trad(c); }

class Porteurs_index : public Porteurs_expressions {
 public:
  explicit Porteurs_index(const std::shared_ptr<const Listes_trad>& listes) : listes_(listes), lt3_(&listes->Lt3) {
    for (size_t i = 0; i < lt3_->taille(); ++i) {
      const std::string& s = (*lt3_)[i].source_maj;
      // Each word and the one after it, when exactly one space joins them.
      size_t debut_prec = std::string::npos;
      size_t fin_prec = 0;
      size_t p = 0;
      while (p < s.size()) {
        if (!lettre_trad(s[p])) {
          ++p;
          continue;
        }
        size_t fin = p;
        while (fin < s.size() && lettre_trad(s[fin])) ++fin;
        if (debut_prec != std::string::npos && fin_prec + 1 == p && s[fin_prec] == ' ') {
          auto& items = index_[s.substr(debut_prec, fin - debut_prec)];
          if (items.empty() || items.back() != i) items.push_back(static_cast<uint32_t>(i));
        }
        debut_prec = p;
        fin_prec = fin;
        p = fin;
      }
    }
  }

  bool pour(const std::shared_ptr<const Listes_trad>& listes) const { return listes_.lock() == listes; }

  int64_t premier(std::string_view sonde) override {
    const auto it = index_.find(std::string(sonde));
    if (it == index_.end()) return -1;
    for (uint32_t i : it->second)
      if (cote_porte((*lt3_)[i].source_maj, sonde)) return i;
    return -1;
  }

 private:
  std::weak_ptr<const Listes_trad> listes_;
  const Chaine_trad* lt3_;  // valid while the caller holds the list set
  std::unordered_map<std::string, std::vector<uint32_t>> index_;
};

}  // namespace

bool cote_porte(std::string_view cote, std::string_view sonde) {
  const size_t p = cote.find(sonde);
  if (p == std::string_view::npos) return false;
  const size_t fin = p + sonde.size();
  return (p == 0 || !lettre_trad(cote[p - 1])) && (fin == cote.size() || !lettre_trad(cote[fin]));
}

std::shared_ptr<Porteurs_expressions> porteurs_rapides(const std::shared_ptr<const Listes_trad>& listes) {
  // One index, for the list set of the runs going on; the next loading makes another.
  static std::shared_ptr<Porteurs_index> index;
  if (!index || !index->pour(listes)) {
    index.reset();
    index = std::make_shared<Porteurs_index>(listes);
  }
  return index;
}

std::string article_an(std::string t) {
  std::string m = cp1252::upper(t);
  static constexpr char kVoyelles[] = {'A', 'E', 'I', 'O', 'U', 'Y'};
  const auto chaine = [](size_t k) { return std::string{'A', ' ', kVoyelles[k]}; };
  // The first occurrence of each string in the text as it stands. An "n"
  // inserted after the "a" at p leaves every occurrence before p whole and
  // makes none; only the one at p goes.
  std::array<size_t, 6> premiere{};
  for (size_t k = 0; k < premiere.size(); ++k) premiere[k] = m.find(chaine(k));
  for (;;) {
    size_t p = std::string::npos;
    for (size_t q : premiere) {
      if (q == std::string::npos) continue;
      if (q == 0 || !lettre_trad(t[q - 1])) {
        p = q;
        break;
      }
    }
    if (p == std::string::npos) return t;
    t.insert(p + 1, 1, 'n');
    m.insert(p + 1, 1, 'N');
    for (size_t k = 0; k < premiere.size(); ++k) {
      if (premiere[k] == std::string::npos || premiere[k] < p) continue;
      premiere[k] = premiere[k] > p ? premiere[k] + 1 : m.find(chaine(k), p + 2);
    }
  }
}

void article_an(Contexte_trad& c) {
  std::string t = article_an(c.anglais().texte());
  if (t != c.anglais().texte()) c.anglais().ecrire(std::move(t));
}

void ordre_mots_ang(Contexte_trad& c, Porteurs_expressions& porteurs) {
  const int derniere = c.listes().derniere_liste_expr;
  Copie_anglaise b(c);
  std::string& t = b.texte;
  // The yields of a lookup that stopped at the item `arret` (-1: it went
  // through the whole list); false when the run was stopped.
  const auto parcourir = [&](int64_t arret) {
    const int64_t dernier = arret < 0 ? derniere : arret / kEntreesParElement;
    for (int64_t e = 0; e <= dernier; ++e)
      if (!b.ceder()) return false;
    return true;
  };

  // Phase 1: pairs of words. A swap keeps the length; the walk goes on after
  // the old separator.
  size_t v = 0;
  while (true) {
    const size_t n = t.size();
    size_t sep = v;
    while (sep < n && lettre_trad(t[sep])) ++sep;
    if (sep >= n) break;
    if (t[sep] != ' ') {
      v = sep + 1;
      if (v + 1 >= n) break;
      continue;
    }
    size_t fin = sep + 1;
    while (fin < n && lettre_reduite(t[fin])) ++fin;
    if (sep > v && fin > sep + 1) {
      const std::string premier_mot = t.substr(v, sep - v);
      const std::string second_mot = t.substr(sep + 1, fin - sep - 1);
      const std::string inverse = second_mot + " " + premier_mot;
      const int64_t tel_quel = porteurs.premier(cp1252::upper(std::string_view(t).substr(v, fin - v)));
      const int64_t echange = porteurs.premier(cp1252::upper(inverse));
      if (!parcourir(tel_quel >= 0 && echange >= 0 ? std::max(tel_quel, echange) : -1)) {
        b.rendre();
        return;
      }
      if (echange >= 0 && tel_quel < 0) {
        t.replace(v, fin - v, inverse);
        b.changee();
      }
    }
    v = sep + 1;
    if (v + 1 >= n) break;
  }

  // Phase 2: doubled words. A word has a previous one only when exactly one
  // space stands between them; after a doubled word the next has none.
  bool a_precedent = false;
  std::string precedent;
  size_t debut = 0;
  for (size_t p = 0; p < t.size(); ++p) {
    if (lettre_trad(t[p])) continue;
    const std::string_view mot(t.data() + debut, p - debut);
    if (a_precedent && !mot.empty() && !precedent.empty() && mot == precedent) {
      const int64_t porteur = porteurs.premier(cp1252::upper(precedent + " " + precedent));
      if (!parcourir(porteur)) {
        b.rendre();
        return;
      }
      if (porteur < 0) {
        // The second copy and the space before it; the character after it stays.
        t.erase(debut - 1, p - debut + 1);
        p = debut - 1;
        b.changee();
      }
      a_precedent = false;
    } else {
      precedent.assign(mot);
      a_precedent = t[p] == ' ';
    }
    debut = p + 1;
  }
  b.rendre();
}

void ordre_mots_ang(Contexte_trad& c) {
  const auto listes = c.listes_partagees();
  const auto porteurs = porteurs_rapides(listes);
  ordre_mots_ang(c, *porteurs);
}

void installer_etapes_ang() {
  Etapes_trad& e = etapes_trad();
  e.article_an = [](Contexte_trad& c) { article_an(c); };
  e.ordre_mots_ang = [](Contexte_trad& c) { ordre_mots_ang(c); };
  e.conjugaison_ang = [](Contexte_trad& c) { conjugaison_ang(c); };
}
