/*
 * Turns the pairs of the expression and word files into the four chains of a list set. Each pair
 * becomes two entries, one per direction, and the chain constructor derives from them in a single
 * pass the index of initials, the map of first sources and the source lengths that lookups try.
 * The set is filled completely before it is handed out as a pointer to const.
 */
#include "translator/listes_trad.h"

#include <algorithm>

#include "common/cp1252.h"

namespace {

Entree_trad entree(const std::string& source, const std::string& cible) {
  Entree_trad e;
  // The original split the item source + Chr(31) + target at its first 31.
  const size_t coupure = source.find('\x1f');
  // With source "a", 31, "b" and target "c", the entry becomes source "a" and target "b", 31, "c",
  // so item() still gives the same joined text.
  if (coupure == std::string::npos) {
    e.source = source;
    e.cible = cible;
  } else {
    e.source = source.substr(0, coupure);
    e.cible = source.substr(coupure + 1) + '\x1f' + cible;
  }
  e.source_maj = cp1252::upper(e.source);
  e.cible_maj = cp1252::upper(e.cible);
  return e;
}

}  // namespace

Chaine_trad::Chaine_trad(std::vector<Entree_trad> entrees) : entrees_(std::move(entrees)) {
  premieres_.reserve(entrees_.size());
  std::array<std::vector<uint32_t>, 256> longueurs;
  for (size_t i = 0; i < entrees_.size(); ++i) {
    const Entree_trad& e = entrees_[i];
    // The initial is the item's first character in capitals: Chr(31) itself
    // for an empty source side.
    const uint8_t c = e.source_maj.empty() ? uint8_t{31} : static_cast<uint8_t>(e.source_maj[0]);
    // Entry 17000 gives element 1, item 1. Items count from 1 so that a 0 in row 1 can mean an
    // initial without entries.
    const int element = static_cast<int>(i / kEntreesParElement);
    const int item = static_cast<int>(i % kEntreesParElement) + 1;
    // Only the first entry of an initial passes this test, since it writes an item of at least 1;
    // rows 2 and 3 are overwritten each time and end on the last entry.
    if (index_.rangee[0][c] == 0 && index_.rangee[1][c] == 0) {
      index_.rangee[0][c] = element;
      index_.rangee[1][c] = item;
    }
    index_.rangee[2][c] = element;
    index_.rangee[3][c] = item;
    // An entry with an empty source counts in the index but stays out of the map and the lengths,
    // so a lookup is never offered a length of 0.
    if (e.source_maj.empty()) continue;
    // On a duplicate source try_emplace keeps the earlier position, which makes the first entry in
    // file order win.
    premieres_.try_emplace(e.source_maj, static_cast<uint32_t>(i));
    longueurs[c].push_back(static_cast<uint32_t>(e.source_maj.size()));
  }
  for (int c = 0; c < 256; ++c) {
    auto& l = longueurs[c];
    // Sorting puts equal lengths side by side, as unique needs, and the longest first: 3, 5, 5
    // becomes 5, 3.
    std::sort(l.begin(), l.end(), std::greater<>());
    l.erase(std::unique(l.begin(), l.end()), l.end());
    longueurs_[c] = std::move(l);
  }
}

int Chaine_trad::derniere_liste() const {
  // The empty case is apart because size() - 1 would wrap around. 17000 entries give 0, 17001 give
  // 1.
  return entrees_.empty() ? 0 : static_cast<int>((entrees_.size() - 1) / kEntreesParElement);
}

std::span<const Entree_trad> Chaine_trad::element(int k) const {
  // Both ends are held to the size: of 20000 entries, element 1 has the last 3000 and element 2 is
  // empty.
  const size_t debut = std::min(entrees_.size(), static_cast<size_t>(k) * kEntreesParElement);
  const size_t fin = std::min(entrees_.size(), debut + kEntreesParElement);
  return {entrees_.data() + debut, fin - debut};
}

int64_t Chaine_trad::premiere_de(std::string_view maj) const {
  const auto it = premieres_.find(maj);
  return it == premieres_.end() ? -1 : static_cast<int64_t>(it->second);
}

std::shared_ptr<const Listes_trad> construire_listes(const std::vector<Trad_enr>& expressions,
                                                     const std::vector<Trad_enr>& mots) {
  auto l = std::make_shared<Listes_trad>();
  const auto chaines = [](const std::vector<Trad_enr>& paires, Chaine_trad& francais_d_abord,
                          Chaine_trad& anglais_d_abord) {
    std::vector<Entree_trad> fr;
    std::vector<Entree_trad> ang;
    fr.reserve(paires.size());
    ang.reserve(paires.size());
    for (const Trad_enr& p : paires) {
      fr.push_back(entree(p.francais, p.anglais));
      ang.push_back(entree(p.anglais, p.francais));
    }
    francais_d_abord = Chaine_trad(std::move(fr));
    anglais_d_abord = Chaine_trad(std::move(ang));
  };
  chaines(expressions, l->Lt1, l->Lt3);
  chaines(mots, l->Lt2, l->Lt4);
  l->derniere_liste_expr = l->Lt1.derniere_liste();
  l->derniere_liste_mots = l->Lt2.derniere_liste();
  return l;
}

std::shared_ptr<const Listes_trad> charger_listes_trad(const std::string& dossier, const Noms_fichiers_trad& noms) {
  const auto expressions = lire_paires(dossier + noms.fic_trad_expressions);
  const auto mots = lire_paires(dossier + noms.fic_trad_mots);
  return construire_listes(expressions ? *expressions : std::vector<Trad_enr>{},
                           mots ? *mots : std::vector<Trad_enr>{});
}
