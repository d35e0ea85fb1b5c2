#pragma once
// The trial binarisation: the ink of the sample zone of the window's copy of
// the page, at the ink colour, colour tolerance and image size under trial,
// as the ink map OCR.tmp that the trial separation reads.
//
// The map keeps the unscaled page width W as its row length: (H + 1) x W
// bytes then 80 more, all 0 but the ink; the pixel (x, y) of the page, when
// kept, is the byte Fix(x s) + Fix(y s) W (0-based) with s the image size /
// 100 in single precision. Below 100 % a row (column) is read only when
// Fix(y s) differs from Fix((y - 1) s), so scaled row and column 0 stay empty.
#include <functional>
#include <string>

#include "autoconfig/recensement_couleurs.h"
#include "common/pixel_view.h"
#include "page/zones.h"
#include "recognition/binarisation.h"

class Poste_auto;
class Reglages_extraction;

struct Entree_binarisation_auto {
  Pixel_view page;
  Rectangle_page zone;  // page pixels, both edges inside
  Taille_tuile tuile;   // the viewport's inner size: the tiles of the scan
  Encre_couleur encre;
  int taille_image = 100;  // %
};

// The bytes of OCR.tmp. The scan goes tile by tile, skipping the tiles that
// miss the zone; `montrer_tuile(x0, y0)` is called before each tile is read.
std::string binariser_auto(const Entree_binarisation_auto& e,
                           const std::function<void(int x0, int y0)>& montrer_tuile = {});

// The stage: the window kept on the screen, the map of the copy with the
// settings of `r` (Texte3, OCR.jauge1, "Taille de l'image"), OCR1.tmp deleted
// and OCR.tmp written in one write; then one yield and the copy emptied.
// Returns the map (what OCR.tmp holds) for the trial separation, with the
// page's width (its row length) and height.
Page_binarisee analyse_image_auto(Poste_auto& poste, const Reglages_extraction& r);
