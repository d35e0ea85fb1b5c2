#pragma once
// The correction dictionary as the spelling passes read it: every entry in
// file order, decoded once, with its capital form and what lets a pass jump
// over a run of entries that share a rejected beginning without visiting each.
// Nothing writes the dictionary while a pass runs, so one pass reads it once;
// the program keeps the last one read and reads the file again only when it
// has changed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Dico_orthographe {
 public:
  Dico_orthographe() = default;
  // The entries of a whole dictionary file held in memory (the line codec of
  // the dictionary, lines cut at CR LF or LF).
  static Dico_orthographe depuis_contenu(std::string_view contenu);
  // The entries given, in this order (tests, benchmarks).
  static Dico_orthographe depuis_entrees(const std::vector<std::string>& entrees);

  size_t taille() const { return longueurs_.size(); }
  bool vide() const { return longueurs_.empty(); }
  std::string_view entree(size_t i) const { return {texte_.data() + debuts_[i], longueurs_[i]}; }
  // The entry in capitals (Windows-1252 case table).
  std::string_view majuscules(size_t i) const { return {majuscules_.data() + debuts_[i], longueurs_[i]}; }
  size_t longueur(size_t i) const { return longueurs_[i]; }

  // The first entry after `i` whose capital form does not begin with the
  // first `k` characters of entry i's capital form; taille() when there is
  // none. Entry i itself must have at least k characters. Every entry in
  // between begins with them.
  size_t fin_du_bloc(size_t i, size_t k) const;

 private:
  void indexer();

  std::string texte_;       // the entries one after another
  std::string majuscules_;  // the same in capitals
  std::vector<uint32_t> debuts_;
  std::vector<uint32_t> longueurs_;
  // communs_[i]: characters that the capital forms of entries i - 1 and i
  // share at their start (0 for the first entry).
  std::vector<uint32_t> communs_;
  // suivant_plus_court_[i]: the first j > i with communs_[j] < communs_[i],
  // taille() when there is none.
  std::vector<uint32_t> suivant_plus_court_;
};

// The dictionary file at `chemin` as the passes read it: read again only when
// its size or modification time differs from the last read of the same path.
// A missing or unreadable file is an empty dictionary.
std::shared_ptr<const Dico_orthographe> dico_orthographe(const std::string& chemin);
