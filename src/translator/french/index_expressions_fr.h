#pragma once
// The French sides of the expression chain english.Lt1 in capitals, with the
// structures that answer the grammar stages' questions without walking the
// whole list: a trigram index that finds the items holding a probe, and the
// sides sorted for the tests of equality and of prefix.
//
// The stages only ask whether some French side meets a condition, never
// which one or in what order, so an answer depends on the probe alone; each
// answer is kept for the life of the list set.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "translator/listes_trad.h"

class Index_expressions_fr {
 public:
  explicit Index_expressions_fr(const Chaine_trad& lt1);

  // Whether the first occurrence of `sonde_maj` (capitals, not empty) in some
  // French side begins that side or follows a character outside
  // lettre_trad; the probe may end inside a longer word.
  bool present_debut_de_mot(std::string_view sonde_maj);
  // The same, and the occurrence ends the side or is followed by a character
  // outside lettre_trad (whole words).
  bool present_mots_entiers(std::string_view sonde_maj);
  // Whether some French side, in capitals, equals `maj`.
  bool cote_egal(std::string_view maj) const;
  // Whether some French side, in capitals, begins with `maj`.
  bool cote_commence_par(std::string_view maj) const;

  size_t taille() const { return cotes_.size(); }

 private:
  bool present(std::string_view sonde_maj, bool mots_entiers);
  bool chercher_present(std::string_view sonde_maj, bool mots_entiers) const;
  bool present_dans(uint32_t item, std::string_view sonde_maj, bool mots_entiers) const;

  std::vector<std::string> cotes_;       // French side of item i, capitals
  std::vector<std::string_view> tries_;  // the same, sorted
  // Items holding each trigram (three bytes as one key), each item once, in
  // chain order: postes_[debut, fin).
  std::unordered_map<uint32_t, std::pair<uint32_t, uint32_t>> trigrammes_;
  std::vector<uint32_t> postes_;
  std::unordered_map<std::string, bool> debut_de_mot_;
  std::unordered_map<std::string, bool> mots_entiers_;
};

// The index of the context's list set, built at its first use and kept while
// that list set is the one in use.
std::shared_ptr<Index_expressions_fr> index_expressions_fr(const std::shared_ptr<const Listes_trad>& listes);
