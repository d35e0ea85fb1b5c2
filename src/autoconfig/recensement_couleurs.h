#pragma once
// The ink-colour census of the sample zone: every colour of the zone's pixels
// goes into a list kept in text order (the decimal text of R + 256 G + 65536
// B, compared byte by byte, as the window's sorted list box holds it), and
// neighbouring entries of that list are merged with a growing tolerance until
// at most ten candidates remain.
//
// The page is read tile by tile, as the window's viewport shows it; a pixel
// whose colour equals one of the four colours last read (in or out of the
// zone, -1 outside the picture included) adds nothing, so the list grows only
// where the colour changes. The census never yields and never tests a flag.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/pixel_view.h"
#include "page/zones.h"

// The viewport's inner size in pixels: the size of a tile.
struct Taille_tuile {
  int largeur = 1;
  int hauteur = 1;
};

struct Resultat_recensement {
  // The entries of Liste1 in text order, each the decimal text of a colour.
  std::vector<std::string> liste;
  // The ink-colour tolerance (%) that the last merge which removed an entry
  // left in OCR.jauge1: round(t / 2.55) of its last removal; none when no
  // merge removed anything (the gauge then keeps its value).
  std::optional<int> tolerance;
};

// At most this many entries survive the merge.
inline constexpr int kCouleursMaxi = 10;
// The merge runs as soon as the list holds more than this many entries.
inline constexpr int kEntreesAvantFusion = 30000;

// The census of the pixels of `page` inside `zone` (page pixels, both edges
// included). `montrer_tuile(x0, y0)` is called for each tile read, before its
// pixels, so that the window can show it; it may be empty. A zone wholly off
// the page gives an empty list.
Resultat_recensement recensement_couleurs(const Pixel_view& page, const Rectangle_page& zone, Taille_tuile tuile,
                                          const std::function<void(int x0, int y0)>& montrer_tuile = {});

// The merge over colours added so far (duplicates included): on return the
// distinct colours in text order, merged down to kCouleursMaxi when more
// remain; `tolerance` is set at each removal.
void fusionner_couleurs(std::vector<int32_t>& couleurs, std::optional<int>& tolerance);

// Whether a sorts before b by their decimal texts.
bool avant_en_texte(int32_t a, int32_t b);
