/*
 * Searches a text for a word by comparing capital forms byte by byte, and cuts out the characters
 * around a position. occurrence_depuis does the searching; the next and previous searches are
 * built on it.
 */
#include "writing_aid/occurrences.h"

#include <cmath>

#include "common/cp1252.h"

namespace {

// Characters on each side of the word in its context.
constexpr double kLargeurContexte = 30;

// The caller ensures that debut + mot.size() stays within the text.
bool egal_a(std::string_view texte, size_t debut, std::string_view mot) {
  for (size_t k = 0; k < mot.size(); ++k)
    if (cp1252::upper(static_cast<uint8_t>(texte[debut + k])) != cp1252::upper(static_cast<uint8_t>(mot[k])))
      return false;
  return true;
}

}  // namespace

size_t occurrence_depuis(std::string_view texte, std::string_view mot, size_t depuis) {
  if (texte.empty() || depuis < 1 || depuis > texte.size()) return 0;
  if (mot.empty()) return depuis;
  if (mot.size() > texte.size()) return 0;
  for (size_t i = depuis - 1; i + mot.size() <= texte.size(); ++i)
    if (egal_a(texte, i, mot)) return i + 1;
  return 0;
}

size_t occurrence_suivante(std::string_view texte, std::string_view mot, size_t p) {
  // When p is the last position, p + 1 lies past the text and the result is 0.
  return occurrence_depuis(texte, mot, p + 1);
}

size_t occurrence_precedente(std::string_view texte, std::string_view mot, size_t p) {
  size_t derniere = 0;
  // Walks forward from the start, stepping one character so that overlaps count: for "aa" in
  // "aaaa" and p = 3 it passes 1 and 2, and returns 2.
  for (size_t q = premiere_occurrence(texte, mot); q != 0 && q < p; q = occurrence_depuis(texte, mot, q + 1))
    derniere = q;
  return derniere;
}

std::string contexte_mot(std::string_view texte, size_t p, size_t longueur) {
  const double m = static_cast<double>(texte.size());
  const double l = static_cast<double>(longueur);
  // Negative for a word over 30 characters, which trims it on both sides: 40 characters at p = 1
  // give h = -5, hence characters 6 to 35. Signed arithmetic is needed for this.
  const double h = (kLargeurContexte - l) / 2;
  // A side cut short is not made up on the other: p = 3 with 4 letters keeps 2 characters before
  // and up to 13 after.
  double gauche = std::min(h, static_cast<double>(p) - 1);
  double droite = h;
  if (static_cast<double>(p) + l - 1 + droite > m) droite = m - (static_cast<double>(p) + l - 1);
  const double debut = std::nearbyint(static_cast<double>(p) - gauche);
  const double nombre = std::nearbyint(gauche + droite + l);
  std::string out;
  if (debut < 1 || nombre <= 0) return out;
  for (size_t i = static_cast<size_t>(debut) - 1, fin = i + static_cast<size_t>(nombre); i < fin && i < texte.size();
       ++i) {
    if (texte[i] == '\r') out += ' ';
    else if (texte[i] != '\n') out += texte[i];
  }
  return out;
}
