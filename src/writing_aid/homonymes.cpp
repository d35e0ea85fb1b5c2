/*
 * Finds the lines of a word base that differ from a given word by one small change, one stage per
 * call. Stages either scan all lines of a suitable length with a test or build altered spellings
 * and look them up. Word and lines are compared in capitals, and the result is sorted by line
 * number. Liste_homonymes then filters what is displayed.
 */
#include "writing_aid/homonymes.h"

#include <algorithm>

#include "common/cp1252.h"

namespace {

// Occurrences of a confused letter that get a variant each.
constexpr int kVariantesMaximales = 4;

struct Confusion {
  std::string_view lue;  // in capitals
  std::string_view voulue;
};
// Stages 2 to 7, in order.
constexpr Confusion kConfusions[] = {{"L", "I"}, {"I", "L"}, {"I", "Y"}, {"Y", "I"}, {"O", "AU"}, {"AU", "O"}};

size_t prefixe_commun(std::string_view a, std::string_view b) {
  const size_t m = std::min(a.size(), b.size());
  size_t k = 0;
  while (k < m && a[k] == b[k]) ++k;
  return k;
}

size_t suffixe_commun(std::string_view a, std::string_view b) {
  const size_t m = std::min(a.size(), b.size());
  size_t k = 0;
  while (k < m && a[a.size() - 1 - k] == b[b.size() - 1 - k]) ++k;
  return k;
}

// Whether `court` is `long_` without one of its characters at a 0-based
// index from `bas` to `haut` (long_ one character longer).
bool sans_un_caractere(std::string_view long_, std::string_view court, size_t bas, size_t haut) {
  // Dropping index j works when the first j characters agree (j <= pre) and the m - j after it
  // agree too (j >= m - suf). For ABCD and ABD, pre is 2, suf is 1 and m is 3, so only j = 2 fits.
  const size_t m = court.size();
  const size_t pre = prefixe_commun(long_, court);
  const size_t suf = suffixe_commun(long_, court);
  const size_t debut = std::max(bas, m > suf ? m - suf : 0);
  return debut <= std::min(haut, pre);
}

// Whether `l` is `w` with one of its characters from the third on written
// twice (l one character longer).
bool un_caractere_double(std::string_view l, std::string_view w) {
  // For BALLE and BALE, pre is 3 and suf is 2, so only j = 3 is tried, and l[3] equals w[2].
  // Starting at 3 keeps the first two characters from counting as doubled.
  const size_t n = w.size();
  const size_t pre = prefixe_commun(l, w);
  const size_t suf = suffixe_commun(l, w);
  // Removing the second copy, at j, gives w back.
  for (size_t j = std::max<size_t>(3, n > suf ? n - suf : 0); j <= std::min(n, pre); ++j)
    if (l[j] == w[j - 1]) return true;
  return false;
}

// Both words must have the same length and not be empty, which stage 10 ensures. The count stops
// at two, enough to refuse.
bool un_caractere_interieur_different(std::string_view l, std::string_view w) {
  const size_t n = w.size();
  if (l[0] != w[0] || l[n - 1] != w[n - 1]) return false;
  int differences = 0;
  for (size_t k = 1; k + 1 < n && differences < 2; ++k) differences += l[k] != w[k];
  return differences == 1;
}

template <class Test>
void parcourir_longueur(const Base_mots& base, size_t longueur, std::vector<uint32_t>& out, Test test) {
  for (uint32_t n : base.de_longueur(longueur))
    if (test(base.majuscules(n))) out.push_back(n);
}

std::vector<uint32_t> etape_extremites(const Base_mots& base, std::string_view w) {
  const size_t n = w.size();
  std::vector<uint32_t> out;
  parcourir_longueur(base, n + 1, out, [w](std::string_view l) {
    return l.substr(1) == w || (l.substr(0, w.size()) == w && l.back() != '.');
  });
  // Keeps n - 1 from wrapping round and w.back() from reading an empty word.
  if (n >= 1)
    parcourir_longueur(base, n - 1, out, [w](std::string_view l) {
      return (w.substr(0, l.size()) == l && w.back() != '.') || w.substr(1) == l;
    });
  return out;
}

// Changes one occurrence at a time, not all together: with L read for I, BALLE gives BAILE, then
// BALIE.
std::vector<uint32_t> etape_confusion(const Base_mots& base, const std::string& w, const Confusion& c) {
  std::vector<uint32_t> out;
  size_t depuis = 0;
  for (int k = 0; k < kVariantesMaximales; ++k) {
    const size_t p = w.find(c.lue, depuis);
    if (p == std::string::npos) break;
    std::string variante = w;
    variante.replace(p, c.lue.size(), c.voulue);
    // The range is half open and counts positions in the base's own order; ordre turns each into a
    // line number.
    const auto [debut, fin] = base.egales(variante);
    for (size_t i = debut; i < fin; ++i) out.push_back(base.ordre(i));
    depuis = p + 1;
  }
  return out;
}

}  // namespace

std::vector<uint32_t> lignes_etape_homonymes(const Base_mots& base, std::string_view mot, int etape) {
  const std::string w = cp1252::upper(mot);
  const size_t n = w.size();
  std::vector<uint32_t> out;
  switch (etape) {
    case 1: out = etape_extremites(base, w); break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: out = etape_confusion(base, w, kConfusions[etape - 2]); break;
    case 8:
      // Only inner characters may go, indexes 1 to n - 2, as the ends belong to stage 1. In the
      // second scan the line is the longer one, so its last inner index is n - 1.
      if (n >= 3)
        parcourir_longueur(base, n - 1, out, [&w, n](std::string_view l) { return sans_un_caractere(w, l, 1, n - 2); });
      if (n + 1 >= 3)
        parcourir_longueur(base, n + 1, out, [&w, n](std::string_view l) { return sans_un_caractere(l, w, 1, n - 1); });
      break;
    case 9:
      if (n >= 3) parcourir_longueur(base, n + 1, out, [&w](std::string_view l) { return un_caractere_double(l, w); });
      break;
    case 10:
      if (n >= 3)
        parcourir_longueur(base, n, out, [&w](std::string_view l) { return un_caractere_interieur_different(l, w); });
      break;
    default: break;
  }
  // The scans do not promise line order, and unique only removes equal numbers that are side by
  // side.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// mot_cherche must already be in small letters, because only ligne is lowered before the
// comparison.
bool Liste_homonymes::ajouter(std::string_view ligne, std::string_view mot_cherche) {
  if (ligne.empty() || cp1252::lower(ligne) == mot_cherche) return false;
  if (!vues_.emplace(ligne).second) return false;
  entrees_.emplace_back(ligne);
  return true;
}

// Both go together: a line left in vues_ would be refused by the next search.
void Liste_homonymes::vider() {
  entrees_.clear();
  vues_.clear();
}
