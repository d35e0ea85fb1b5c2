/*
 * Holds the document's storage rules: cells and paragraph tables are read through guards that
 * answer out-of-range indexes with defaults. Cell i goes with character i counted from 1, while
 * the text itself is indexed from 0. Paragraph numbers come from counting CR LF pairs.
 */
#include "rtf/document_rtf.h"

#include <algorithm>

// The reference may point into the vector, so it must not be kept across a call that grows the
// cells.
const Cellule_rtf& Document_rtf::cellule(int i) const {
  if (i < 0 || i >= static_cast<int>(cellules.size())) return defaut;
  return cellules[static_cast<size_t>(i)];
}

void Document_rtf::assurer_cellules(int n) {
  if (n < 0) return;
  // Cell n needs n + 1 entries because cell 0 exists: n = 40000 gives 40001.
  const size_t voulu = static_cast<size_t>(std::max(n + 1, kCellulesMin));
  if (cellules.size() < voulu) cellules.resize(voulu, defaut);
}

int16_t Document_rtf::tabulation(int ligne, int k) const {
  if (ligne < 0 || ligne >= kParagraphes || k < 1 || k > kTabulations) return 0;
  return tabulations[static_cast<size_t>(ligne)][static_cast<size_t>(k - 1)];
}

void Document_rtf::set_tabulation(int ligne, int k, int16_t valeur) {
  if (ligne < 0 || ligne >= kParagraphes || k < 1 || k > kTabulations) return;
  tabulations[static_cast<size_t>(ligne)][static_cast<size_t>(k - 1)] = valeur;
}

const Tabulations_ligne& Document_rtf::tabulations_de(int ligne) const {
  // One shared empty row lets the function return a reference even for a paragraph outside the
  // table.
  static const Tabulations_ligne aucune{};
  if (ligne < 0 || ligne >= kParagraphes) return aucune;
  return tabulations[static_cast<size_t>(ligne)];
}

int16_t Document_rtf::decalage_de(int ligne) const {
  if (ligne < 0 || ligne >= kParagraphes) return 0;
  return decalage[static_cast<size_t>(ligne)];
}

void Document_rtf::set_decalage(int ligne, int16_t niveau) {
  if (ligne < 0 || ligne >= kParagraphes) return;
  decalage[static_cast<size_t>(ligne)] = niveau;
}

void reinitialiser_document(Document_rtf& d, std::string texte, const Cellule_rtf& defaut) {
  d.texte = std::move(texte);
  d.defaut = defaut;
  d.defaut.code = 0;
  const size_t n = d.texte.size();
  // The two extra cells are cell 0 and the one after the last character.
  d.cellules.assign(std::max(n + 2, static_cast<size_t>(kCellulesMin)), d.defaut);
  // The cast keeps bytes above 127 positive: 0xE9 is stored as 233, not -23.
  for (size_t i = 0; i < n; ++i) d.cellules[i + 1].code = static_cast<uint8_t>(d.texte[i]);
  d.page = Geometrie_page{};
  d.tabulations.assign(kParagraphes, Tabulations_ligne{});
  d.decalage.assign(kParagraphes, 0);
}

int nombre_sauts(std::string_view texte) {
  int n = 0;
  // Writing p + 1 < size, not p < size - 1, keeps an empty text from wrapping around to a huge
  // bound.
  for (size_t p = 0; p + 1 < texte.size(); ++p)
    if (texte[p] == '\r' && texte[p + 1] == '\n') ++n;
  return n;
}

int paragraphe_du_curseur(std::string_view texte, int sel_start) {
  // In "a\r\nb", position 3 gives paragraph 1, while position 2, between CR and LF, still gives 0.
  return nombre_sauts(texte.substr(0, static_cast<size_t>(std::clamp(sel_start, 0, static_cast<int>(texte.size())))));
}

void trier_tabulations(Document_rtf& d) {
  for (Tabulations_ligne& t : d.tabulations) std::sort(t.begin(), t.end());
}
