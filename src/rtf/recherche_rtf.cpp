/*
 * Searches the text forwards and backwards and replaces all occurrences in memory. The searches
 * and est_occurrence share egal_en for comparing, either exactly or in cp1252 capitals.
 * remplacer_tout alternates chercher_avant with a replacement, marks what it inserted so as not to
 * replace it again, and has modification_locale describe each edit against the text as it stood
 * just before. The edits are therefore valid only when replayed in order.
 */
#include "rtf/recherche_rtf.h"

#include <algorithm>

#include "common/cp1252.h"

namespace {

bool egal_en(std::string_view texte, size_t debut, std::string_view cherche, bool respecter_case) {
  // Keeps the loop below from reading past the end of the text.
  if (debut + cherche.size() > texte.size()) return false;
  if (respecter_case) return texte.compare(debut, cherche.size(), cherche) == 0;
  for (size_t k = 0; k < cherche.size(); ++k)
    if (cp1252::upper(static_cast<uint8_t>(texte[debut + k])) != cp1252::upper(static_cast<uint8_t>(cherche[k])))
      return false;
  return true;
}

// The edit that replaces the `longueur` characters at `position` of `texte`
// by `insere`, as the comparison of the whole texts before and after finds
// it: only the characters next to the replaced span need looking at.
Modification modification_locale(std::string_view texte, int position, int longueur, std::string_view insere) {
  Modification m;
  m.l1 = static_cast<int>(texte.size());
  m.l2 = m.l1 - longueur + static_cast<int>(insere.size());
  const int d = m.d();
  const int fin_insere = position + static_cast<int>(insere.size());
  // Reads position k (1-based) of the text after the edit without building it: the unchanged head,
  // the inserted text, then the old tail shifted by d.
  const auto nouveau = [&](int k) {
    if (k < position) return texte[static_cast<size_t>(k - 1)];
    if (k < fin_insere) return insere[static_cast<size_t>(k - position)];
    return texte[static_cast<size_t>(k - d - 1)];
  };
  // Nothing before `position` changes, so the search for the first difference starts there. It can
  // run past the replaced span: removing one "a" from "aaab" by replacing "aa" with "a" at 1 gives
  // a = 3.
  int a = position;
  while (a <= m.l2 && a <= m.l1 && nouveau(a) == texte[static_cast<size_t>(a - 1)]) ++a;
  if (a > m.l2) a = m.l2 + 1;
  m.a = a;
  m.b = 1;
  // Behind the replaced span the texts agree, d apart.
  for (int p = std::min(m.l1, position + longueur - 1); p >= 1; --p) {
    // An old character whose shifted place falls before the new text has no counterpart and counts
    // as different. In the same "aaab" example d is -1, position 2 matches, and position 1 stops
    // the scan with b = 1, so a may exceed b.
    if (p + d < 1 || texte[static_cast<size_t>(p - 1)] != nouveau(p + d)) {
      m.b = p;
      break;
    }
  }
  return m;
}

}  // namespace

bool est_occurrence(std::string_view selection, std::string_view cherche, bool respecter_case) {
  return selection.size() == cherche.size() && egal_en(selection, 0, cherche, respecter_case);
}

int chercher_avant(std::string_view texte, std::string_view cherche, int depuis, bool respecter_case) {
  const int n = static_cast<int>(texte.size());
  const int m = static_cast<int>(cherche.size());
  if (depuis < 1) depuis = 1;
  if (depuis > n + 1) return 0;
  if (m == 0) return depuis;
  if (respecter_case) {
    const size_t p = texte.find(cherche, static_cast<size_t>(depuis - 1));
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
  }
  // Computed once, as a quick filter before the full comparison.
  const uint8_t premier = cp1252::upper(static_cast<uint8_t>(cherche[0]));
  for (int i = depuis; i + m - 1 <= n; ++i)
    if (cp1252::upper(static_cast<uint8_t>(texte[static_cast<size_t>(i - 1)])) == premier &&
        egal_en(texte, static_cast<size_t>(i - 1), cherche, false))
      return i;
  return 0;
}

int chercher_arriere(std::string_view texte, std::string_view cherche, int jusqu_a, bool respecter_case) {
  const int n = static_cast<int>(texte.size());
  const int m = static_cast<int>(cherche.size());
  jusqu_a = std::min(jusqu_a, n + 1);
  if (jusqu_a < 1) return 0;
  if (m == 0) return jusqu_a;
  // n - m + 1 is the last place where the find text fits; when it is longer than the text this is
  // below 1 and the loop does not run.
  for (int i = std::min(jusqu_a, n - m + 1); i >= 1; --i)
    if (egal_en(texte, static_cast<size_t>(i - 1), cherche, respecter_case)) return i;
  return 0;
}

Tout_remplace remplacer_tout(std::string_view texte, int position, std::string_view cherche,
                             std::string_view remplacement, bool respecter_case) {
  Tout_remplace r;
  r.texte.assign(texte);
  r.curseur = std::max(position - 1, 0);
  // 1 for every character this command inserted, beside the text.
  std::vector<char> insere(texte.size(), 0);
  const int m = static_cast<int>(cherche.size());
  const int lr = static_cast<int>(remplacement.size());
  const auto libre = [&](int p) {
    for (int k = 0; k < m; ++k)
      if (insere[static_cast<size_t>(p - 1 + k)]) return false;
    return true;
  };
  // No occurrence begins before `depuis` that is not passed over.
  int depuis = 1;
  // An empty find text would match everywhere, so it replaces nothing.
  int p = m == 0 ? 0 : position;
  // Each pass uses up m characters that were not inserted here, which bounds the number of passes.
  // With "aaa", "a" and "aa" from position 1, the replacements fall at 1, 3 and 5, giving six
  // letters and a caret at 6.
  while (p >= 1 && p + m - 1 <= static_cast<int>(r.texte.size()) &&
         egal_en(r.texte, static_cast<size_t>(p - 1), cherche, respecter_case)) {
    r.modifications.push_back(modification_locale(r.texte, p, m, remplacement));
    r.texte.replace(static_cast<size_t>(p - 1), static_cast<size_t>(m), remplacement);
    r.curseur = p - 1 + lr;
    // The marks must follow the text character for character, or `libre` would test the wrong
    // places.
    insere.erase(insere.begin() + (p - 1), insere.begin() + (p - 1 + m));
    insere.insert(insere.begin() + (p - 1), static_cast<size_t>(lr), 1);
    // Only an occurrence running into the changed span can be new before it.
    if (r.modifications.size() > 1) depuis = std::max(1, p - m + 1);
    // Left at 0 when the search below meets no free occurrence, which ends the outer loop.
    p = 0;
    for (int i = chercher_avant(r.texte, cherche, depuis, respecter_case); i != 0;
         i = chercher_avant(r.texte, cherche, i + 1, respecter_case)) {
      if (libre(i)) {
        p = i;
        break;
      }
    }
  }
  return r;
}
