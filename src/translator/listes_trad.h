#pragma once
// The translation lists: the expression pairs of english3.zub and the word
// pairs of english1.zub, each held twice, French side first and English side
// first, with a first-letter index per list; and `lettre_trad`, the class of
// the characters that make up a word everywhere in the translator.
//
// A loading makes a new list set that nothing changes afterwards; it is held
// by a shared pointer, so that a run that started over one set keeps it when
// the lists are reloaded or the window closes.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "translator/fichiers_trad.h"
#include "translator/hachage_texte.h"

namespace detail_trad {
constexpr std::array<bool, 256> make_lettres() {
  std::array<bool, 256> t{};
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = t[c + 32] = true;
  t['\''] = true;
  // Every byte whose capital form is 192 or more: the accented letters (and,
  // as the Windows tables give it, × and ÷).
  for (int c = 0xC0; c <= 0xFF; ++c) t[c] = true;
  // œ Œ š Š ž Ž ÿ Ÿ, whose capitals lie below 192, are letters too.
  for (int c : {0x9C, 0x8C, 0x9A, 0x8A, 0x9E, 0x8E, 0xFF, 0x9F}) t[c] = true;
  return t;
}
inline constexpr std::array<bool, 256> kLettres = make_lettres();
}  // namespace detail_trad

// Whether the character belongs to a word: A to Z in either case, the
// apostrophe, a character whose capital form is 192 or more, and œ š ž ÿ
// with their capitals. Everything else (space, digits, punctuation, CR, LF,
// other signs) separates words.
inline bool lettre_trad(uint8_t c) { return detail_trad::kLettres[c]; }
inline bool lettre_trad(char c) { return lettre_trad(static_cast<uint8_t>(c)); }
// Whether every character of the text belongs to a word (an empty text does).
inline bool que_des_lettres_trad(std::string_view s) {
  for (char c : s)
    if (!lettre_trad(c)) return false;
  return true;
}

// Entries per element of a chain (the original's list boxes held at most this many).
inline constexpr int kEntreesParElement = 17000;

// One entry: the source side, the character 31, the target side; the sides
// are split at the first character 31 of that text, so a side holding one
// (which the files should never do) splits as the original split it.
struct Entree_trad {
  std::string source;
  std::string cible;
  std::string source_maj;  // cp1252::upper(source), made once per loading
  std::string cible_maj;
  // The item as the original's list box held it.
  std::string item() const { return source + '\x1f' + cible; }
};

// First and last entry of each initial: 4 rows x 256 columns. Column c is the
// initial whose code is c (the first character of the item in capitals).
//   row 0: element of the first entry with that initial
//   row 1: its item number (from 0) + 1
//   row 2: element of the last entry
//   row 3: its item number + 1
// A column of zeros has no entry.
struct Index_initiales {
  std::array<std::array<int32_t, 256>, 4> rangee{};

  bool vide(uint8_t c) const { return rangee[1][c] == 0; }
  // The entries to examine for initial c, as positions in the whole chain:
  // [first, last], both included. Only when !vide(c).
  size_t premiere(uint8_t c) const {
    return static_cast<size_t>(rangee[0][c]) * kEntreesParElement + static_cast<size_t>(rangee[1][c] - 1);
  }
  size_t derniere(uint8_t c) const {
    return static_cast<size_t>(rangee[2][c]) * kEntreesParElement + static_cast<size_t>(rangee[3][c] - 1);
  }
};

// A chain (english.Lt1 ... Lt4): the entries in file order; element k holds
// the entries kEntreesParElement * k to kEntreesParElement * (k + 1) - 1.
class Chaine_trad {
 public:
  Chaine_trad() = default;
  explicit Chaine_trad(std::vector<Entree_trad> entrees);

  const std::vector<Entree_trad>& entrees() const { return entrees_; }
  size_t taille() const { return entrees_.size(); }
  const Entree_trad& operator[](size_t i) const { return entrees_[i]; }
  // The highest element number: 0 for an empty chain or one of at most
  // kEntreesParElement entries.
  int derniere_liste() const;
  // Element k (0 to derniere_liste()), possibly empty.
  std::span<const Entree_trad> element(int k) const;
  const Index_initiales& index() const { return index_; }

  // The first entry (in chain order) whose capital source side is `maj`;
  // -1 when none. The translators' lookups go through this.
  int64_t premiere_de(std::string_view maj) const;
  // The lengths of the non-empty capital source sides that begin with the
  // byte c, longest first.
  const std::vector<uint32_t>& longueurs(uint8_t c) const { return longueurs_[c]; }

 private:
  std::vector<Entree_trad> entrees_;
  Index_initiales index_;
  std::unordered_map<std::string, uint32_t, Hachage_texte, std::equal_to<>> premieres_;
  std::array<std::vector<uint32_t>, 256> longueurs_;
};

// The four chains of one loading. Lt1 and Lt3 are parallel (item i of both
// comes from record i of english3.zub), so are Lt2 and Lt4 (english1.zub).
struct Listes_trad {
  Chaine_trad Lt1;  // expressions, French first
  Chaine_trad Lt2;  // words, French first
  Chaine_trad Lt3;  // expressions, English first
  Chaine_trad Lt4;  // words, English first
  // Highest element numbers of the expression chains and of the word chains.
  int derniere_liste_expr = 0;
  int derniere_liste_mots = 0;

  const Index_initiales& index_expr_fr() const { return Lt1.index(); }
  const Index_initiales& index_mots_fr() const { return Lt2.index(); }
  const Index_initiales& index_expr_ang() const { return Lt3.index(); }
  const Index_initiales& index_mots_ang() const { return Lt4.index(); }
};

// The list set of the pairs given, expressions and words.
std::shared_ptr<const Listes_trad> construire_listes(const std::vector<Trad_enr>& expressions,
                                                     const std::vector<Trad_enr>& mots);

// The engine of charger_listes: english3.zub and english1.zub read from
// `dossier` into a new list set. A missing or unreadable file gives empty
// chains and an index of zeros; nothing is reported.
std::shared_ptr<const Listes_trad> charger_listes_trad(const std::string& dossier, const Noms_fichiers_trad& noms);
