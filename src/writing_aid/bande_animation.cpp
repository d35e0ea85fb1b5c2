/*
 * Draws the strip cell by cell on a white bitmap and wraps it as a clip of one row. The picture of
 * a cell comes from the desktop theme or, failing that, from a small drawing function, and is then
 * centred and blended into its slot. The cell numbers come from animation.h, so the strip and the
 * animation that steps through it must change together.
 */
#include "writing_aid/bande_animation.h"

#include <algorithm>

#include "platform/desktop.h"
#include "writing_aid/animation.h"

namespace {

// A cell: the picture control's 495 x 510 twips.
constexpr int kLargeurCellule = 33;      // pixels
constexpr int kHauteurCellule = 34;      // pixels
constexpr int kTailleIcone = 32;         // pixels
constexpr int kTaillePremiereImage = 4;  // pixels: the picture at cell 33
constexpr platform::Colour kBlanc = platform::rgb(255, 255, 255);

platform::Picture livre_dessine(int taille) {
  platform::Picture p(taille, taille, kBlanc);
  const int m = taille / 8;
  p.box(m, m, taille - 1 - m, taille - 1 - m, platform::rgb(120, 60, 20), true);
  p.box(m + 2, m + 2, taille - 3 - m, taille - 3 - m, platform::rgb(250, 240, 210), true);
  for (int y = m + 5; y < taille - m - 4; y += 4) p.line(m + 5, y, taille - m - 6, y, platform::rgb(90, 90, 90));
  return p;
}

platform::Picture image_dessinee(int taille) {
  platform::Picture p(taille, taille, kBlanc);
  p.box(0, 0, taille - 1, taille - 1, platform::rgb(60, 60, 60), false);
  p.box(1, 1, taille - 2, taille - 2, platform::rgb(150, 200, 255), true);
  for (int x = 1; x < taille - 1; ++x) {
    // The green rises to a peak in the middle: for taille 32, x = 1 starts at row 29, x = 15 and
    // 16 at row 15.
    const int sommet = taille - 2 - std::min(x, taille - 1 - x);
    p.line(x, sommet, x, taille - 2, platform::rgb(40, 140, 40));
  }
  return p;
}

platform::Picture icone(const char* nom, int taille, platform::Picture (*dessin)(int)) {
  platform::Picture p = platform::theme_icon(nom, taille);
  return p.empty() ? dessin(taille) : p;
}

// `source` centred in `cellule`, its colours mixed with white: opacite 0 is
// white, 1 the picture itself.
void poser(platform::Picture& bande, int cellule, const platform::Picture& source, double opacite) {
  // For a 32-pixel picture the spare pixels give x0 = cellule * 33 and y0 = 1; a source wider than
  // the cell would spill into its neighbours.
  const int x0 = cellule * kLargeurCellule + (kLargeurCellule - source.width()) / 2;
  const int y0 = (kHauteurCellule - source.height()) / 2;
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) {
      const platform::Colour c = source.pixel(x, y);
      // Adding 0.5 before the cast rounds to the nearest value: v = 55 at opacite 0.25 gives
      // 205.5, cast to 205.
      auto melange = [opacite](int v) { return static_cast<int>(255 - (255 - v) * opacite + 0.5); };
      bande.set_pixel(x0 + x, y0 + y,
                      platform::rgb(melange(c & 0xFF), melange((c >> 8) & 0xFF), melange((c >> 16) & 0xFF)));
    }
}

}  // namespace

platform::PictureClip bande_animation() {
  platform::Picture bande(kLargeurCellule * kCellulesAnimation, kHauteurCellule, kBlanc);
  const platform::Picture livre = icone("accessories-dictionary", kTailleIcone, livre_dessine);
  for (int k = 0; k <= kDerniereCelluleRepos; ++k)
    poser(bande, k, livre, static_cast<double>(k) / kDerniereCelluleRepos);
  poser(bande, kCelluleImageTrouvee, livre, 1);
  const int premiere = kCelluleImageTrouvee + 1;
  for (int k = premiere; k <= kDerniereCellule; ++k) {
    // Integer steps from 4 to 32 pixels: k = 33 gives 4, k = 44 gives 4 + 28 * 11 / 23 = 17, k =
    // 56 gives 32.
    const int taille =
        kTaillePremiereImage + (kTailleIcone - kTaillePremiereImage) * (k - premiere) / (kDerniereCellule - premiere);
    poser(bande, k, icone("image-x-generic", taille, image_dessinee), 1);
  }
  return platform::PictureClip(bande, 1, kCellulesAnimation);
}
