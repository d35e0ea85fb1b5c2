#pragma once
// The word base as every reader of the writing aid sees it, held in memory:
// the lines of ortho1.zub as stored, their capital forms, the records of
// ortho2.zub, and the lines in the order of their capital forms, which serves
// the lookup (equality and beginnings in capitals), the sentence checker and
// the near words (in small letters: under the Windows-1252 tables the two
// tests are the same). ortho3.zub is read by position when an entry is shown.
//
// The snapshot is taken again whenever one of the three files has changed
// (inode, size, modification time) or this process has written a file since
// it was taken, so every reader sees the latest state of the base.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "writing_aid/base_mots.h"

class Base_mots {
 public:
  Base_mots() = default;
  // The base from the contents of ortho1.zub and ortho2.zub (lines cut at
  // CR LF or LF, a last line without an end counted; of a line longer than
  // kLigneMotMaximale only its beginning is kept).
  static Base_mots depuis_contenus(std::string_view mots, std::string fiches);

  // False when ortho1.zub could not be read or is longer than
  // kTailleMotsMaximale: readers then find no word, and the entry navigation
  // changes nothing.
  bool lisible() const { return lisible_; }
  // Lines are numbered from 1, as the base numbers its words.
  uint32_t nb_lignes() const { return static_cast<uint32_t>(longueurs_.size()); }
  std::string_view ligne(uint32_t n) const { return {texte_.data() + debuts_[n - 1], longueurs_[n - 1]}; }
  std::string_view majuscules(uint32_t n) const { return {majuscules_.data() + debuts_[n - 1], longueurs_[n - 1]}; }
  // Record N (1-based), 14 zero bytes past the end of ortho2.zub.
  Fiche_mot fiche(uint32_t n) const;
  const std::string& fiches() const { return fiches_; }

  // Positions in the order of the capital forms (byte order; equal forms in
  // line order): ordre(k) is a line number.
  uint32_t ordre(size_t k) const { return ordre_[k]; }
  // The range [debut, fin) of that order whose capital forms equal `maj`,
  // or begin with it.
  std::pair<size_t, size_t> egales(std::string_view maj) const;
  std::pair<size_t, size_t> commencant_par(std::string_view maj) const;
  // The smallest line number in [debut, fin) of the order, 0 when empty.
  uint32_t plus_petite_ligne(size_t debut, size_t fin) const;
  // The first line equal to `maj` in capitals, 0 when none.
  uint32_t premiere_egale(std::string_view maj) const;
  // Lines of each length, in line order (the near words compare lengths first).
  const std::vector<uint32_t>& de_longueur(size_t n) const;

  // The files as they were when the snapshot was taken (for the cache).
  struct Etat_fichier {
    bool present = false;
    uint64_t inode = 0;
    int64_t taille = 0;
    int64_t date_ns = 0;
    bool operator==(const Etat_fichier&) const = default;
  };

 private:
  void indexer();

  bool lisible_ = false;
  std::string texte_;
  std::string majuscules_;
  std::vector<uint32_t> debuts_;
  std::vector<uint32_t> longueurs_;
  std::string fiches_;
  std::vector<uint32_t> ordre_;
  // A tree of minima over ordre_, leaves at [taille, 2 x taille).
  std::vector<uint32_t> minima_;
  std::vector<std::vector<uint32_t>> par_longueur_;
};

// The snapshot of the base in `dossier` (with its trailing "/"), once an
// interrupted replacement of its files is finished (reprendre_base_mots).
std::shared_ptr<const Base_mots> instantane_base(const std::string& dossier);
