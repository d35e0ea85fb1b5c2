#pragma once
// The attribute cells follow an edit of the document text: the span that
// changed is found by comparing the texts from each end, the cells behind it
// move with the characters, and the changed span takes the look of its first
// cell.
#include <string_view>
#include <vector>

#include "rtf/document_rtf.h"

// `cellules` describe `ancien`; afterwards they describe `nouveau` (the
// vector grows when the text does, through `defaut`, and never shrinks).
// Afterwards the codes of cells 1 to the new length are the new characters;
// cells past the new end keep what they held.
void suivre_modification(std::string_view ancien, std::string_view nouveau, std::vector<Cellule_rtf>& cellules,
                         const Cellule_rtf& defaut);
