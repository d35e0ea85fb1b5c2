#pragma once
// The attribute cells follow an edit of the document text: the span that
// changed is found by comparing the texts from each end, the cells behind it
// move with the characters, and the changed span takes the look of its first
// cell.
#include <string_view>
#include <vector>

#include "rtf/document_rtf.h"

// What one edit changed, as the comparison from each end finds it: the old
// span [a, b] became the new span [a, b + d] (1-based; around repeated
// characters b may lie below a - 1).
struct Modification {
  int a = 1;
  int b = 1;
  int l1 = 0;  // the old length
  int l2 = 0;  // the new length
  int d() const { return l2 - l1; }
};

Modification trouver_modification(std::string_view ancien, std::string_view nouveau);

// Moves the cells of the old text as `m` says and dresses the changed span;
// `nouveau` is the text after the edit, whose characters the codes of the
// changed span take (none when it is empty: the caller writes them). The vector grows when the text does,
// through `defaut`, and never shrinks.
void appliquer_modification(const Modification& m, std::string_view nouveau, std::vector<Cellule_rtf>& cellules,
                            const Cellule_rtf& defaut);

// `cellules` describe `ancien`; afterwards they describe `nouveau`. The codes
// of cells 1 to the new length are the new characters; cells past the new
// end keep what they held.
void suivre_modification(std::string_view ancien, std::string_view nouveau, std::vector<Cellule_rtf>& cellules,
                         const Cellule_rtf& defaut);
