/*
 * Classifies Windows-1252 letters and cuts a text into its distinct words, using a set to detect
 * repeats and a vector to keep their order.
 */
#include "writing_aid/liste_mots.h"

#include <unordered_set>

#include "common/cp1252.h"

// From 0xC0 up all bytes are letters except the signs × (0xD7) and ÷ (0xF7).
bool lettre_mot(uint8_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  if (c >= 0xC0 && c != 0xD7 && c != 0xF7) return true;
  return c == 0x8A || c == 0x9A || c == 0x8C || c == 0x9C || c == 0x8E || c == 0x9E || c == 0x9F;
}

bool petite_lettre(uint8_t c) { return cp1252::upper(c) != c; }

std::vector<std::string> liste_mots_texte(std::string_view texte) {
  std::vector<std::string> items;
  std::unordered_set<std::string> vus;
  std::string mot;
  auto finir = [&] {
    if (!mot.empty() && mot != "-" && mot != "'" && vus.insert(mot).second) items.push_back(mot);
    mot.clear();
  };
  for (size_t i = 0; i < texte.size(); ++i) {
    const auto c = static_cast<uint8_t>(texte[i]);
    // A CR or LF standing alone matches no branch and is dropped, so "a\nb" gives "ab".
    if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') {
      finir();
      ++i;
    } else if (c == ' ' || c == ':' || c == ';' || c == '?' || c == '!' || c == ',') {
      finir();
    } else if ((c >= '0' && c <= '9') || c == '\'' || c == '-' || lettre_mot(c)) {
      mot += static_cast<char>(c);
    }
  }
  finir();
  return items;
}
