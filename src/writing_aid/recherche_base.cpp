/*
 * Finds the line of the base that stands for a word and steps from one such line to its
 * neighbours. The word is put in capitals and the base returns ranges of its sorted order; the
 * choice inside a range is then made by line number. Lines equal to the word are tried first, and
 * longer lines beginning with it only when no equal line qualifies.
 */
#include "writing_aid/recherche_base.h"

#include <algorithm>

#include "common/cp1252.h"

uint32_t chercher_entree(const Base_mots& base, std::string_view mot) {
  const std::string maj = cp1252::upper(mot);
  if (const uint32_t exacte = base.premiere_egale(maj)) return exacte;
  const auto [debut, fin] = base.commencant_par(maj);
  // The exact lines open the range; there are none here.
  return base.plus_petite_ligne(debut, fin);
}

namespace {

// The nearest non-empty line of [debut, fin) of the order below `courante`
// (vers_le_bas) or above it, 0 when none.
uint32_t voisine(const Base_mots& base, size_t debut, size_t fin, uint32_t courante, bool vers_le_bas) {
  // The range is not in line-number order, so it is read to its end. Numbers start at 1, so 0 can
  // mean "none yet".
  uint32_t meilleure = 0;
  for (size_t k = debut; k < fin; ++k) {
    const uint32_t n = base.ordre(k);
    if (base.ligne(n).empty()) continue;
    if (vers_le_bas ? (n < courante && n > meilleure) : (n > courante && (meilleure == 0 || n < meilleure)))
      meilleure = n;
  }
  return meilleure;
}

uint32_t entree_voisine(const Base_mots& base, std::string_view mot, uint32_t courante, bool vers_le_bas) {
  const std::string maj = cp1252::upper(mot);
  const auto [debut_exactes, fin_exactes] = base.egales(maj);
  if (const uint32_t n = voisine(base, debut_exactes, fin_exactes, courante, vers_le_bas)) return n;
  const auto [debut, fin] = base.commencant_par(maj);
  // Past the exact lines, every line of the range is longer than the word.
  return voisine(base, fin_exactes > debut ? fin_exactes : debut, fin, courante, vers_le_bas);
}

}  // namespace

uint32_t entree_precedente(const Base_mots& base, std::string_view mot, uint32_t courante) {
  return entree_voisine(base, mot, courante, true);
}

uint32_t entree_suivante(const Base_mots& base, std::string_view mot, uint32_t courante) {
  return entree_voisine(base, mot, courante, false);
}

uint32_t entree_editeur_precedente(const Base_mots& base, std::string_view mot, uint32_t courante) {
  const std::string maj = cp1252::upper(mot);
  const auto [debut_exactes, fin_exactes] = base.egales(maj);
  if (const uint32_t n = voisine(base, debut_exactes, fin_exactes, courante, true)) return n;
  const auto [debut, fin] = base.commencant_par(maj);
  uint32_t premiere = 0;
  for (size_t k = std::max(debut, fin_exactes); k < fin; ++k) {
    const uint32_t n = base.ordre(k);
    if (n < courante && !base.ligne(n).empty() && (premiere == 0 || n < premiere)) premiere = n;
  }
  return premiere;
}

bool ligne_exacte(const Base_mots& base, uint32_t n, std::string_view mot) {
  // The bounds are tested first so that majuscules is called only with an existing line number.
  return n >= 1 && n <= base.nb_lignes() && base.majuscules(n) == cp1252::upper(mot);
}
