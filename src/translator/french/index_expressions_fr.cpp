/*
 * Answers whether some French side of the list equals, begins with or holds a probe. The
 * constructor copies the capital texts and derives from them a sorted array of views and a table
 * from trigram to item numbers. Equality and prefix questions go to the sorted array; the others
 * pass through a cache of answers, then the trigram table, then a direct check of each candidate.
 * index_expressions_fr shares one such object between successive calls made with the same list
 * set.
 */
#include "translator/french/index_expressions_fr.h"

#include <algorithm>

#include "translator/french/texte_fr.h"

namespace {

// Answers kept per list set at most; past it they are forgotten and found again.
constexpr size_t kReponsesGardees = 1u << 20;

// Packs three bytes into one key: "LES" gives 0x4C4553. Each byte is made unsigned first, or an
// accented letter such as 0xC0 could spread sign bits over the others. i + 2 must lie inside s.
uint32_t cle(std::string_view s, size_t i) {
  return static_cast<uint32_t>(static_cast<uint8_t>(s[i])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[i + 1])) << 8 | static_cast<uint8_t>(s[i + 2]);
}

}  // namespace

Index_expressions_fr::Index_expressions_fr(const Chaine_trad& lt1) {
  cotes_.reserve(lt1.taille());
  for (const Entree_trad& e : lt1.entrees()) cotes_.push_back(e.source_maj);
  // The views point into cotes_, so it must be complete here and must not change afterwards.
  tries_.assign(cotes_.begin(), cotes_.end());
  std::sort(tries_.begin(), tries_.end());

  std::vector<std::pair<uint32_t, uint32_t>> paires;  // (trigram, item)
  for (uint32_t i = 0; i < cotes_.size(); ++i) {
    const std::string& h = cotes_[i];
    for (size_t j = 0; j + 3 <= h.size(); ++j) paires.emplace_back(cle(h, j), i);
  }
  std::sort(paires.begin(), paires.end());
  // A side repeating a trigram gives equal pairs, which the sort puts side by side: "LA LA " gives
  // four pairs and keeps three.
  paires.erase(std::unique(paires.begin(), paires.end()), paires.end());
  postes_.reserve(paires.size());
  trigrammes_.reserve(paires.size() / 4 + 1);
  for (size_t j = 0; j < paires.size();) {
    const uint32_t k = paires[j].first;
    const auto debut = static_cast<uint32_t>(postes_.size());
    for (; j < paires.size() && paires[j].first == k; ++j) postes_.push_back(paires[j].second);
    trigrammes_.emplace(k, std::make_pair(debut, static_cast<uint32_t>(postes_.size())));
  }
}

bool Index_expressions_fr::present_dans(uint32_t item, std::string_view sonde, bool mots_entiers) const {
  const std::string_view h = cotes_[item];
  const size_t p = h.find(sonde);  // the first occurrence only
  if (p == std::string_view::npos || !texte_fr::debut_de_mot(h, p)) return false;
  return !mots_entiers || texte_fr::hors_mot(h, p + sonde.size());
}

bool Index_expressions_fr::chercher_present(std::string_view sonde, bool mots_entiers) const {
  if (sonde.size() < 3) {
    for (uint32_t i = 0; i < cotes_.size(); ++i)
      if (present_dans(i, sonde, mots_entiers)) return true;
    return false;
  }
  // Every item holding the probe holds each of its trigrams: the rarest
  // one's items are the only candidates.
  const std::pair<uint32_t, uint32_t>* plus_rare = nullptr;
  for (size_t j = 0; j + 3 <= sonde.size(); ++j) {
    const auto it = trigrammes_.find(cle(sonde, j));
    if (it == trigrammes_.end()) return false;
    if (!plus_rare || it->second.second - it->second.first < plus_rare->second - plus_rare->first)
      plus_rare = &it->second;
  }
  for (uint32_t k = plus_rare->first; k < plus_rare->second; ++k)
    if (present_dans(postes_[k], sonde, mots_entiers)) return true;
  return false;
}

bool Index_expressions_fr::present(std::string_view sonde, bool mots_entiers) {
  auto& reponses = mots_entiers ? mots_entiers_ : debut_de_mot_;
  const std::string cle_reponse(sonde);
  if (const auto it = reponses.find(cle_reponse); it != reponses.end()) return it->second;
  if (reponses.size() >= kReponsesGardees) reponses.clear();
  const bool r = chercher_present(sonde, mots_entiers);
  reponses.emplace(cle_reponse, r);
  return r;
}

bool Index_expressions_fr::present_debut_de_mot(std::string_view sonde_maj) { return present(sonde_maj, false); }

bool Index_expressions_fr::present_mots_entiers(std::string_view sonde_maj) { return present(sonde_maj, true); }

bool Index_expressions_fr::cote_egal(std::string_view maj) const {
  return std::binary_search(tries_.begin(), tries_.end(), maj);
}

bool Index_expressions_fr::cote_commence_par(std::string_view maj) const {
  // Sides sharing a prefix stand together in sorted order, so the first one not below maj settles
  // it: for "LA M" among "LA", "LA MAISON" and "LE" that is "LA MAISON".
  const auto it = std::lower_bound(tries_.begin(), tries_.end(), maj);
  return it != tries_.end() && it->starts_with(maj);
}

std::shared_ptr<Index_expressions_fr> index_expressions_fr(const std::shared_ptr<const Listes_trad>& listes) {
  static std::weak_ptr<const Listes_trad> liste_indexee;
  static std::shared_ptr<Index_expressions_fr> index;
  // The weak pointer does not keep an abandoned list set alive; once the set is freed it locks to
  // null, so a new set at the same address is not mistaken for it.
  if (!index || liste_indexee.lock() != listes) {
    index.reset();
    index = std::make_shared<Index_expressions_fr>(listes->Lt1);
    liste_indexee = listes;
  }
  return index;
}
