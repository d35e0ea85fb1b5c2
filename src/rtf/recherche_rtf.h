#pragma once
// Finding and replacing in the editor's text. Positions are 1-based character
// positions; 0 means not found. Without `respecter_case` letters compare in
// capitals.
#include <string>
#include <string_view>
#include <vector>

#include "rtf/suivi.h"

// The selection `selection` is an occurrence of `cherche`.
bool est_occurrence(std::string_view selection, std::string_view cherche, bool respecter_case);

// The first occurrence that begins at `depuis` or later. The empty text is
// found at `depuis` while that lies within the text or right after it.
int chercher_avant(std::string_view texte, std::string_view cherche, int depuis, bool respecter_case);
// The last occurrence that begins at position `jusqu_a` or before, in one
// backward scan.
int chercher_arriere(std::string_view texte, std::string_view cherche, int jusqu_a, bool respecter_case);

// Every replacement of "&Tout remp.": the occurrence selected at `position`
// first, then each one found again from the start of the text, in text
// order, passing over any that overlaps text this command inserted (so the
// loop ends even when the replacement holds the find text). The text is
// worked on in memory; each replacement is recorded as the edit the tracking
// of the cells replays.
struct Tout_remplace {
  std::string texte;
  std::vector<Modification> modifications;
  int curseur = 0;  // the caret after the last text inserted (0-based)
};
Tout_remplace remplacer_tout(std::string_view texte, int position, std::string_view cherche,
                             std::string_view remplacement, bool respecter_case);
