#pragma once
// The character editor's shape test: whether the shape memory recognises the
// picture shown, and what it holds when that is another text.
#include <optional>
#include <string>
#include <vector>

#include "common/records.h"

// What the shape analysis found for a picture.
struct Reconnaissance_forme {
  // The characters of its five codes above 32 (space, NUL and control
  // characters left out), in order; empty when it found nothing.
  std::string texte;
  float score = 1;  // 0 for an exact match
  // Where: -1 an exact compressed shape, 0 a near one, 1..19999 a slot, above
  // 20000 an adapted pass; 21000 when nothing was found.
  float forme_trouvee = 21000;
};

// The shape analysis of `img_lignes` (40 rows of 80 characters, "!" = ink)
// with the extraction's options ("Tolérance maxi", "Tolérance forme 0%") and
// "Formes adaptées" as the last extraction set it. It works on a row of its
// own, so the character table of the last extraction is left as it was.
Reconnaissance_forme reconnaitre_forme(const std::vector<std::string>& img_lignes, const Options_extraction& options,
                                       bool formes_adaptees);

// The message that asks the user to type the recognised text, when it is
// not the record's; nothing when the analysis names neither a slot nor an
// exact compressed shape for a text of several letters. Windows-1252.
std::optional<std::string> message_forme_reconnue(const Reconnaissance_forme& r);
