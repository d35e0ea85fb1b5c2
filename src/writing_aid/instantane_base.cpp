/*
 * Turns the contents of the two word files into an in-memory index and shares one copy of it among
 * callers. depuis_contenus cuts the lines and fills parallel arrays, then indexer sorts the line
 * numbers by capital form and builds the structures the lookups search. Those lookups depend on
 * that order: egales and commencant_par give ranges of positions, which plus_petite_ligne reduces
 * to a line number. instantane_base keeps the latest snapshot under a mutex and builds another
 * when the folder, the file states or the contents differ.
 */
#include "writing_aid/instantane_base.h"

#include <sys/stat.h>

#include <algorithm>
#include <mutex>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"
#include "writing_aid/compactage_base.h"

Base_mots Base_mots::depuis_contenus(std::string_view mots, std::string fiches) {
  Base_mots b;
  b.lisible_ = true;
  b.texte_.reserve(mots.size());
  b.majuscules_.reserve(mots.size());
  size_t debut = 0;
  while (debut < mots.size()) {
    const auto bout = line_end(mots, debut);
    const size_t fin = bout ? bout->stop : mots.size();
    const size_t suite = bout ? bout->next : mots.size();
    const std::string_view l = mots.substr(debut, std::min(fin - debut, kLigneMotMaximale));
    // Line ends are not stored and capitals are made byte for byte, so one start and one length
    // serve both texts: "le\nla" gives "lela", starts 0 and 2, lengths 2 and 2.
    b.debuts_.push_back(static_cast<uint32_t>(b.texte_.size()));
    b.longueurs_.push_back(static_cast<uint32_t>(l.size()));
    b.texte_.append(l);
    for (char c : l) b.majuscules_.push_back(static_cast<char>(cp1252::upper(static_cast<uint8_t>(c))));
    debut = suite;
  }
  b.fiches_ = std::move(fiches);
  b.indexer();
  return b;
}

Fiche_mot Base_mots::fiche(uint32_t n) const {
  // Without this test n - 1 would wrap round to the largest uint32_t.
  if (n == 0) return {};
  const size_t debut = static_cast<size_t>(n - 1) * Fiche_mot::kTaille;
  if (debut >= fiches_.size()) return {};
  return decoder_fiche(std::string_view(fiches_).substr(debut, Fiche_mot::kTaille));
}

void Base_mots::indexer() {
  const uint32_t n = nb_lignes();
  ordre_.resize(n);
  for (uint32_t k = 0; k < n; ++k) ordre_[k] = k + 1;
  // A compacted base is already in this order, and words added since its
  // last compaction stand at its end: only they are sorted, then merged in
  // (both steps stable, so equal forms stay in line order).
  uint32_t trie = n == 0 ? 0 : 1;
  while (trie < n && majuscules(trie) <= majuscules(trie + 1)) ++trie;
  if (trie < n) {
    const auto avant = [this](uint32_t a, uint32_t b) { return majuscules(a) < majuscules(b); };
    std::stable_sort(ordre_.begin() + trie, ordre_.end(), avant);
    std::inplace_merge(ordre_.begin(), ordre_.begin() + trie, ordre_.end(), avant);
  }
  minima_.assign(2 * static_cast<size_t>(n), 0);
  std::copy(ordre_.begin(), ordre_.end(), minima_.begin() + n);
  // Goes from n - 1 down to 1 so that both children are ready before their parent; slot 0 is
  // unused.
  for (size_t i = n; i-- > 1;) minima_[i] = std::min(minima_[2 * i], minima_[2 * i + 1]);
  for (uint32_t k = 1; k <= n; ++k) {
    const size_t l = longueurs_[k - 1];
    if (par_longueur_.size() <= l) par_longueur_.resize(l + 1);
    par_longueur_[l].push_back(k);
  }
}

std::pair<size_t, size_t> Base_mots::egales(std::string_view maj) const {
  const auto debut = std::lower_bound(ordre_.begin(), ordre_.end(), maj,
                                      [this](uint32_t a, std::string_view m) { return majuscules(a) < m; });
  const auto fin =
      std::upper_bound(debut, ordre_.end(), maj, [this](std::string_view m, uint32_t a) { return m < majuscules(a); });
  return {static_cast<size_t>(debut - ordre_.begin()), static_cast<size_t>(fin - ordre_.begin())};
}

std::pair<size_t, size_t> Base_mots::commencant_par(std::string_view maj) const {
  const auto debut = std::lower_bound(ordre_.begin(), ordre_.end(), maj,
                                      [this](uint32_t a, std::string_view m) { return majuscules(a) < m; });
  // Cutting each form to the length of `maj` makes every form that begins with it compare equal.
  // Among LA, LE, LES, LI, the beginning LE gives [1, 3); an empty `maj` gives the whole order.
  const auto fin = std::upper_bound(debut, ordre_.end(), maj, [this](std::string_view m, uint32_t a) {
    return m < majuscules(a).substr(0, m.size());
  });
  return {static_cast<size_t>(debut - ordre_.begin()), static_cast<size_t>(fin - ordre_.begin())};
}

uint32_t Base_mots::plus_petite_ligne(size_t debut, size_t fin) const {
  const size_t n = ordre_.size();
  uint32_t m = UINT32_MAX;
  for (size_t l = debut + n, r = fin + n; l < r; l /= 2, r /= 2) {
    if (l & 1) m = std::min(m, minima_[l++]);
    if (r & 1) m = std::min(m, minima_[--r]);
  }
  return m == UINT32_MAX ? 0 : m;
}

uint32_t Base_mots::premiere_egale(std::string_view maj) const {
  const auto [debut, fin] = egales(maj);
  // Equal forms stand in line order, so the first position already holds the smallest line number.
  return debut == fin ? 0 : ordre_[debut];
}

const std::vector<uint32_t>& Base_mots::de_longueur(size_t n) const {
  // Static, so the reference returned for an absent length stays valid after the call.
  static const std::vector<uint32_t> aucune;
  return n < par_longueur_.size() ? par_longueur_[n] : aucune;
}

namespace {

Base_mots::Etat_fichier etat_fichier(const std::string& chemin) {
  const auto st = systeme::etat(chemin);
  if (!st) return {};
  return {true, static_cast<uint64_t>(st->st_ino), static_cast<int64_t>(st->st_size),
          static_cast<int64_t>(st->st_mtim.tv_sec) * 1000000000 + st->st_mtim.tv_nsec};
}

}  // namespace

std::shared_ptr<const Base_mots> instantane_base(const std::string& dossier) {
  struct Cache {
    std::mutex verrou;
    std::string dossier;
    Base_mots::Etat_fichier mots, fiches;
    uint64_t generation = 0;
    bool mots_lus = false;
    std::string contenu_mots, contenu_fiches;
    std::shared_ptr<const Base_mots> base;
  };
  static Cache cache;
  // Held through the reading and the building too, so concurrent callers wait for one snapshot
  // rather than each making their own.
  std::lock_guard<std::mutex> garde(cache.verrou);

  reprendre_base_mots(dossier);
  const std::string chemin_mots = dossier + kFichierMots;
  const std::string chemin_fiches = dossier + kFichierFiches;
  // States and generation are taken before the contents are read: a change made during the reading
  // then differs from what is cached, and the next call looks again.
  const auto mots = etat_fichier(chemin_mots);
  const auto fiches = etat_fichier(chemin_fiches);
  const uint64_t generation = generation_ecritures();
  const bool memes_fichiers = cache.base && cache.dossier == dossier && cache.mots == mots && cache.fiches == fiches;
  if (memes_fichiers && cache.generation == generation) return cache.base;

  std::string contenu_mots, contenu_fiches;
  const bool mots_lus = read_whole_file(chemin_mots, contenu_mots, kTailleMotsMaximale);
  if (!mots_lus) contenu_mots.clear();
  // Only the records of the lines are ever read; past them ortho2.zub holds
  // at most what a failed recording left.
  int64_t lignes = 0;
  for (size_t debut = 0; debut < contenu_mots.size(); ++lignes) {
    const auto bout = line_end(contenu_mots, debut);
    debut = bout ? bout->next : contenu_mots.size();
  }
  read_whole_file(chemin_fiches, contenu_fiches, lignes * Fiche_mot::kTaille);
  // Stored before the comparison, so that when the contents prove equal the next call can return
  // early.
  cache.generation = generation;
  // This process wrote a file since, perhaps not one of these: the contents
  // tell, which costs far less than taking the snapshot again.
  if (memes_fichiers && mots_lus == cache.mots_lus && contenu_mots == cache.contenu_mots &&
      contenu_fiches == cache.contenu_fiches)
    return cache.base;

  // Built before the contents are moved into the cache below. Callers still holding the previous
  // snapshot keep it alive through their own pointer.
  cache.base = std::make_shared<const Base_mots>(mots_lus ? Base_mots::depuis_contenus(contenu_mots, contenu_fiches)
                                                          : Base_mots());
  cache.dossier = dossier;
  cache.mots = mots;
  cache.fiches = fiches;
  cache.mots_lus = mots_lus;
  cache.contenu_mots = std::move(contenu_mots);
  cache.contenu_fiches = std::move(contenu_fiches);
  return cache.base;
}
