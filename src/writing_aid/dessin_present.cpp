/*
 * Builds the small default landscape in memory by painting shapes back to front, so each later
 * shape covers those before it.
 */
#include "writing_aid/dessin_present.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kLargeur = 96;  // pixels
constexpr int kHauteur = 72;  // pixels

}  // namespace

platform::Picture image_par_defaut() {
  using platform::rgb;
  platform::Picture p(kLargeur, kHauteur, rgb(255, 255, 255));
  // A frame and its sky.
  p.box(0, 0, kLargeur - 1, kHauteur - 1, rgb(90, 90, 90), false);
  p.box(4, 4, kLargeur - 5, kHauteur - 5, rgb(60, 60, 60), false);
  p.box(5, 5, kLargeur - 6, kHauteur - 6, rgb(170, 210, 250), true);
  // The sun.
  for (int y = -7; y <= 7; ++y)
    for (int x = -7; x <= 7; ++x)
      if (x * x + y * y <= 49) p.set_pixel(72 + x, 20 + y, rgb(250, 200, 40));
  // Two hills, the far one darker.
  for (int x = 5; x <= kLargeur - 6; ++x) {
    // Each hill is a ridge sloping away from its peak: loin is 44 at x = 34 and 72 at x = 90,
    // where the min stops it at 66, the last row inside the frame.
    const int loin = 44 + std::abs(x - 34) / 2;
    const int pres = 52 + std::abs(x - 66) / 3;
    p.line(x, std::min(loin, kHauteur - 6), x, kHauteur - 6, rgb(60, 130, 60));
    p.line(x, std::min(pres, kHauteur - 6), x, kHauteur - 6, rgb(100, 170, 70));
  }
  return p;
}
