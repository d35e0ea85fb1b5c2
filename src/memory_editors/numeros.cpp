/*
 * Converts number-box text to numbers and back, reading infinities and NaN as 0 and printing whole
 * numbers below 1e15 without an exponent.
 */
#include "memory_editors/numeros.h"

#include <cmath>
#include <cstdio>

#include "common/nombres.h"

double numero_de(std::string_view texte) {
  const double n = nombre_en_tete(texte).value_or(0.0);
  return std::isfinite(n) ? n : 0.0;
}

std::string texte_de_numero(double n) {
  char tampon[32];
  // The 1e15 bound keeps the cast to long long in range; larger values take the %.15g form.
  if (std::trunc(n) == n && std::fabs(n) < 1e15)
    std::snprintf(tampon, sizeof tampon, "%lld", static_cast<long long>(n));
  else std::snprintf(tampon, sizeof tampon, "%.15g", n);
  return tampon;
}
