/*
 * Formats and reads decimals by swapping comma and point around the standard conversions, and
 * rounds doubles to 16 bits, either held at the limits or refused.
 */
#include "rtf/nombres_rtf.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/nombres.h"

std::string texte_decimal(float v) {
  char tampon[32];
  const auto r = std::to_chars(tampon, tampon + sizeof tampon, v);
  std::string s(tampon, r.ptr);
  std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

std::optional<double> lire_decimal(std::string_view texte) {
  std::string s(texte);
  std::replace(s.begin(), s.end(), ',', '.');
  return nombre_en_tete(s);
}

int16_t entier16(double v) { return arrondi_borne<int16_t>(v); }

std::optional<int16_t> arrondi16(double v) {
  const double r = std::nearbyint(v);
  // Tested after rounding: 32767.4 passes as 32767, while 32767.5 becomes 32768 and gives nothing.
  if (!(r >= INT16_MIN && r <= INT16_MAX)) return std::nullopt;
  return static_cast<int16_t>(r);
}
