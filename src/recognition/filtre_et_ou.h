#pragma once
// The And/Or page filter: evens out the colours of the page in blocks of
// H x V pixels before binarisation. With "And" each block whose pixels are not
// all of one colour is painted with the bitwise AND of its colours (darker),
// with "Or" with their bitwise OR (lighter). Colours are combined as
// R + 256 G + 65536 B words, so each channel on its own.
//
// Blocks have their top-left corners at (1 + a H, 1 + b V): row 0 and column
// 0 of the page never change. A block is combined from its seed, the pixel
// one right and one down of its corner, and its own pixels inside the page; a
// block whose seed lies outside the page is left alone. Every block is
// combined from the colours the page had before the filter.
#include <functional>

#include "common/pixel_view.h"
#include "common/progress.h"

// The filter choice of the options window (filtre1.Option1..Option4).
enum class Choix_filtre { Aucun, Et, Ou, Coller };

struct Parametres_filtre {
  Choix_filtre choix = Choix_filtre::Aucun;
  int largeur = 6;  // H, 1..80 (filtre1.DéfilementH1)
  int hauteur = 6;  // V, 1..40 (filtre1.DéfilementV1)
};

// The filter choice of the four option values (-1 or nonzero = selected);
// "Aucun" when none is.
Choix_filtre choix_filtre(int aucun, int et, int ou, int coller);

// Runs the filter on `page` in place. Does nothing at all (no status, no
// yield) unless the choice is "Et" or "Ou". Otherwise writes the status
// "Utilisation du filtre", yields, and walks the page in rows of windows of at
// most 79 x 39 pixels; after each row it yields and, unless the run was
// stopped meanwhile, calls `montrer_page` and sets the progress bar. A stop
// (seen right after a yield) closes every open file and returns, keeping the
// rows filtered so far.
void filtre_et_ou(const Mutable_pixel_view& page, const Parametres_filtre& p, Avancement& progres,
                  const std::function<void()>& montrer_page = {});
