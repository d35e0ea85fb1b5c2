/*
 * Packs the entries into two parallel byte strings, as read and in capitals, then indexes how much
 * each capital form shares with the one before it. Both builders append every entry before
 * indexing, since the index compares neighbours. A one-slot cache under a mutex shares the
 * finished dictionary between callers.
 */
#include "correction/spelling/dico_orthographe.h"

#include <filesystem>
#include <mutex>

#include "common/cp1252.h"
#include "common/systeme_fichiers.h"
#include "correction/dictionary/ligne_dico.h"

namespace {

void ajouter(std::string& texte, std::string& majuscules, std::vector<uint32_t>& debuts,
             std::vector<uint32_t>& longueurs, std::string_view entree) {
  // One start and one length serve both strings, so each character must give exactly one capital
  // byte.
  debuts.push_back(static_cast<uint32_t>(texte.size()));
  longueurs.push_back(static_cast<uint32_t>(entree.size()));
  texte.append(entree);
  for (char c : entree) majuscules.push_back(static_cast<char>(cp1252::upper(static_cast<uint8_t>(c))));
}

}  // namespace

Dico_orthographe Dico_orthographe::depuis_contenu(std::string_view contenu) {
  Dico_orthographe d;
  d.texte_.reserve(contenu.size());
  d.majuscules_.reserve(contenu.size());
  parcourir_dico(contenu, [&](std::string_view, std::string_view entree) {
    ajouter(d.texte_, d.majuscules_, d.debuts_, d.longueurs_, entree);
    return true;
  });
  d.indexer();
  return d;
}

Dico_orthographe Dico_orthographe::depuis_entrees(const std::vector<std::string>& entrees) {
  Dico_orthographe d;
  for (const auto& e : entrees) ajouter(d.texte_, d.majuscules_, d.debuts_, d.longueurs_, e);
  d.indexer();
  return d;
}

void Dico_orthographe::indexer() {
  const size_t n = longueurs_.size();
  communs_.assign(n, 0);
  for (size_t i = 1; i < n; ++i) {
    const std::string_view a = majuscules(i - 1), b = majuscules(i);
    const size_t m = std::min(a.size(), b.size());
    size_t k = 0;
    while (k < m && a[k] == b[k]) ++k;
    communs_[i] = static_cast<uint32_t>(k);
  }
  // Next shorter shared start, from the end with a stack of candidates.
  suivant_plus_court_.assign(n, static_cast<uint32_t>(n));
  std::vector<uint32_t> pile;
  // Going backwards, the stack holds later entries whose counts rise strictly towards its top.
  // Equal counts are popped too, so a link lands on a strictly smaller one: counts 0, 3, 4, 2 give
  // links 4, 3, 3, 4.
  for (size_t i = n; i-- > 0;) {
    while (!pile.empty() && communs_[pile.back()] >= communs_[i]) pile.pop_back();
    if (!pile.empty()) suivant_plus_court_[i] = pile.back();
    pile.push_back(static_cast<uint32_t>(i));
  }
}

// With CAR, CARTE, CARTON, CAS and k = 3 from entry 0, CARTE shares 3 and its link skips CARTON to
// reach CAS, which shares 2: the result is 3.
size_t Dico_orthographe::fin_du_bloc(size_t i, size_t k) const {
  const size_t n = taille();
  size_t j = i + 1;
  // Between j and suivant_plus_court_[j] every shared start is at least
  // communs_[j], so a whole stretch that keeps k characters is passed at once.
  while (j < n && communs_[j] >= k) j = suivant_plus_court_[j];
  return j;
}

std::shared_ptr<const Dico_orthographe> dico_orthographe(const std::string& chemin) {
  struct Cache {
    std::mutex verrou;
    std::string chemin;
    uintmax_t taille = 0;
    std::filesystem::file_time_type date{};
    bool present = false;
    std::shared_ptr<const Dico_orthographe> dico;
  };
  static Cache cache;
  std::lock_guard<std::mutex> garde(cache.verrou);

  // Size and date are taken before the read, so a change that lands in between shows up as a
  // difference at the next call.
  std::error_code ec;
  const auto taille = systeme::taille(chemin, ec);
  const bool present = !ec;
  std::filesystem::file_time_type date{};
  if (present) date = systeme::date(chemin, ec);
  if (cache.dico && cache.chemin == chemin && cache.present == present &&
      (!present || (cache.taille == taille && cache.date == date)))
    return cache.dico;

  const Fichier_dico fichier = lire_fichier_dico(chemin);
  auto dico = std::make_shared<const Dico_orthographe>(
      fichier.etat == Fichier_dico::Etat::lu ? Dico_orthographe::depuis_contenu(fichier.contenu) : Dico_orthographe());
  cache.chemin = chemin;
  cache.present = present;
  cache.taille = present ? taille : 0;
  cache.date = date;
  // A pass still holding the previous dictionary keeps it alive.
  cache.dico = dico;
  return dico;
}
