#pragma once
// The three word files as the translator's tool windows search them
// (english1.zub, english2.zub, english3.zub), held in memory with indexes of
// their lines in capitals, and read again whenever one of them changes: its
// size or time, or a rewrite by this program. The searches give the words
// that reading the files line by line would give, in the same order.
//
// Which line of a pair a search looks at is the window's side: the French
// line on the French side, the English line on the other. Every search
// passes over the records whose French line is empty.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "translator/fichiers_trad.h"
#include "translator/hachage_texte.h"

// The positions that hold one key, in file order.
class Index_lignes {
 public:
  // Positions must come in increasing order.
  void ajouter(std::string cle, uint32_t position);
  template <class F>
  void pour_chaque(std::string_view cle, F&& f) const {
    const auto it = tetes_.find(cle);
    if (it == tetes_.end()) return;
    for (uint32_t i = it->second.premier; i != kAucun; i = suivants_[i]) f(positions_[i]);
  }
  // The first position of the key; -1 when none.
  int64_t premier(std::string_view cle) const;

 private:
  static constexpr uint32_t kAucun = UINT32_MAX;
  struct Chaine {
    uint32_t premier;
    uint32_t dernier;
  };
  std::unordered_map<std::string, Chaine, Hachage_texte, std::equal_to<>> tetes_;
  std::vector<uint32_t> positions_;
  std::vector<uint32_t> suivants_;
};

// One side's indexes of a list of lines (capital forms): the whole line,
// the line without its last character, the line without its first.
struct Index_cote {
  Index_lignes entiere;
  Index_lignes sans_derniere;
  Index_lignes sans_premiere;
};

class Mots_trad {
 public:
  Mots_trad(std::vector<Trad_enr> mots, std::vector<std::string> identiques, std::vector<Trad_enr> expressions);

  const std::vector<Trad_enr>& mots() const { return mots_; }                 // english1.zub
  const std::vector<std::string>& identiques() const { return identiques_; }  // english2.zub
  const std::vector<Trad_enr>& expressions() const { return expressions_; }   // english3.zub

  // Whether a file holds the word on the side, as a whole line (capitals
  // compared): a side line of english1.zub or english3.zub, or a line of
  // english2.zub. The ignored words are the window's business.
  bool connu(std::string_view mot, bool francais) const;
  // The records of english1.zub (French line not empty) by their side line.
  const Index_cote& index_mots(bool francais) const { return francais ? mots_fr_ : mots_ang_; }
  // The lines of english2.zub.
  const Index_cote& index_identiques() const { return identiques_index_; }
  // A record's line on the side, and the other one.
  static const std::string& cote(const Trad_enr& r, bool francais) { return francais ? r.francais : r.anglais; }
  static const std::string& autre(const Trad_enr& r, bool francais) { return francais ? r.anglais : r.francais; }

 private:
  std::vector<Trad_enr> mots_;
  std::vector<std::string> identiques_;
  std::vector<Trad_enr> expressions_;
  Index_cote mots_fr_, mots_ang_, identiques_index_;
  Index_lignes expressions_fr_, expressions_ang_;
};

// The word files of `dossier` (with its trailing "/") as they stand now,
// from memory when none of them changed since they were last read.
std::shared_ptr<const Mots_trad> mots_trad(const std::string& dossier, const Noms_fichiers_trad& noms);
// Whether a spelling walk passes over the word: a word file holds it on the
// side (Mots_trad::connu) or it is one of the ignored words, capitals compared.
bool mot_connu_ou_ignore(const Mots_trad& mots, std::string_view mot, bool francais,
                         const std::vector<std::string>& ignores);
// After this program rewrote a word file: the next mots_trad() reads again.
void oublier_mots_trad();

// Step 3 of the tool windows' walks over `texte`: from `fin` (1-based, just
// after the current word) to the next word, separators passed over. The word
// is then texte[position, fin); past the last word, position is beyond the
// text and fin its length + 1.
void mot_suivant_trad(std::string_view texte, int64_t& position, int64_t& fin);
// The current word of a walk; empty past the end.
std::string mot_courant_trad(std::string_view texte, int64_t position, int64_t fin);
