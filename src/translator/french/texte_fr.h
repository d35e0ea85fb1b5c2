#pragma once
// Small text tools the French stages share: the searches they make with
// letter case ignored and accents significant, and the word-boundary tests.
// Positions here are 0-based; the stages' own comments say where the
// original's 1-based positions differ.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/cp1252.h"
#include "translator/listes_trad.h"

namespace texte_fr {

inline uint8_t octet(char c) { return static_cast<uint8_t>(c); }
inline char maj(char c) { return static_cast<char>(cp1252::upper(octet(c))); }
inline char min(char c) { return static_cast<char>(cp1252::lower(octet(c))); }

// Whether the character at i stands outside a word: before the text, past
// its end, or a character outside lettre_trad.
inline bool hors_mot(std::string_view t, size_t i) { return i >= t.size() || !lettre_trad(t[i]); }
// Whether p starts the text or follows a character outside lettre_trad.
inline bool debut_de_mot(std::string_view t, size_t p) { return p == 0 || !lettre_trad(t[p - 1]); }

// Whether t holds `motif_maj` (capitals) at p, letter case ignored.
inline bool egal_maj(std::string_view t, size_t p, std::string_view motif_maj) {
  if (p > t.size() || t.size() - p < motif_maj.size()) return false;
  for (size_t j = 0; j < motif_maj.size(); ++j)
    if (maj(t[p + j]) != motif_maj[j]) return false;
  return true;
}
// The same against a literal in small letters, compared with the text in
// small letters.
inline bool egal_min(std::string_view t, size_t p, std::string_view motif_min) {
  if (p > t.size() || t.size() - p < motif_min.size()) return false;
  for (size_t j = 0; j < motif_min.size(); ++j)
    if (min(t[p + j]) != motif_min[j]) return false;
  return true;
}

// The first position at or after `depuis` where t holds `motif_maj`
// (capitals, not empty), letter case ignored; npos when none.
inline size_t chercher(std::string_view t, std::string_view motif_maj, size_t depuis = 0) {
  if (motif_maj.empty() || depuis > t.size() || t.size() - depuis < motif_maj.size()) return std::string_view::npos;
  const char premier = motif_maj[0];
  const size_t dernier = t.size() - motif_maj.size();
  for (size_t i = depuis; i <= dernier; ++i)
    if (maj(t[i]) == premier && egal_maj(t, i, motif_maj)) return i;
  return std::string_view::npos;
}

inline std::string majuscules(std::string_view s) { return cp1252::upper(s); }

}  // namespace texte_fr
