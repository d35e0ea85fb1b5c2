/*
 * Checks the size and place of a picture's window on a 15000 x 12000 screen.
 */
#include "writing_aid/place_image.h"

#include <gtest/gtest.h>

namespace {

TEST(PlaceImage, SizedToThePictureCentredOnItsHostAndKeptOnTheScreen) {
  const Rect_twips hote{3000, 2000, 495, 510};
  struct Cas {
    int largeur, hauteur, cadre_l, cadre_h;
    Rect_twips hote;
    Rect_twips attendu;
    const char* pourquoi;
  };
  // With no frame given the window adds 120 and 440 to the picture; the larger frame of 300 x 600
  // replaces them. The right edge wins over the left: a width of 20120 gives 15000 - 20120 =
  // -5120, not 0.
  const Cas cas[] = {
      // 3000 + 247.5 - 810 = 2437.5, to the even 2438; 2000 + 255 - 715 = 1540.
      {1500, 990, 0, 0, hote, {2438, 1540, 1620, 1430}, "100 x 66 pixels: 1620 x 1430"},
      {1500, 990, 300, 600, hote, {2348, 1460, 1800, 1590}, "a larger frame: the picture still fits"},
      {1500, 990, 0, 0, {14500, 100, 495, 510}, {13380, 0, 1620, 1430}, "near the right edge: moved left"},
      {20000, 1000, 0, 0, hote, {-5120, 1535, 20120, 1440}, "wider than the screen: the right edge stays on it"},
      {1000, 18000, 0, 0, hote, {2688, -6440, 1120, 18440}, "the same for the height"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(placer_fenetre_image(c.largeur, c.hauteur, c.cadre_l, c.cadre_h, c.hote, 15000, 12000), c.attendu)
        << c.pourquoi;
}

}  // namespace
