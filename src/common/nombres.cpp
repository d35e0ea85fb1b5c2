/*
 * Measures by hand the number at the start of the text, then lets strtod convert that stretch
 * alone, so other forms strtod accepts, such as "inf" or hexadecimal, are not taken: "0x10" gives
 * 0.
 */
#include "common/nombres.h"

#include <cstdlib>
#include <string>

namespace {
bool est_chiffre(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::optional<double> nombre_en_tete(std::string_view ligne) {
  size_t i = 0;
  while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == '\t')) ++i;
  const size_t debut = i;
  if (i < ligne.size() && (ligne[i] == '-' || ligne[i] == '+')) ++i;
  size_t chiffres = 0;
  while (i < ligne.size() && est_chiffre(ligne[i])) ++i, ++chiffres;
  if (i < ligne.size() && ligne[i] == '.') {
    ++i;
    while (i < ligne.size() && est_chiffre(ligne[i])) ++i, ++chiffres;
  }
  // Digits on both sides of the period count together, so "5." and ".5" are numbers while "-." is
  // not.
  if (chiffres == 0) return std::nullopt;
  // An exponent counts only when digits follow it ("1e3" is 1000, "2e" is 2).
  if (i < ligne.size() && (ligne[i] == 'e' || ligne[i] == 'E')) {
    size_t j = i + 1;
    if (j < ligne.size() && (ligne[j] == '-' || ligne[j] == '+')) ++j;
    if (j < ligne.size() && est_chiffre(ligne[j])) {
      while (j < ligne.size() && est_chiffre(ligne[j])) ++j;
      i = j;
    }
  }
  // strtod needs a terminated string, which a view does not promise.
  const std::string texte(ligne.substr(debut, i - debut));
  return std::strtod(texte.c_str(), nullptr);
}
