// The sample picture's rules: pixels to cells (">"), cells to pixels ("<")
// and the main window's character taken on an empty grid.
#include "memory_editors/forme_echantillon.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/fixtures.h"

namespace {

constexpr int32_t kNoir = 0;
// Red sits in the low byte, as in Windows colour values; 0xFF0000 would be blue.
constexpr int32_t kRouge = 0x0000FF;

// A picture of 82 x 42 pixels, the size of the editor's sample picture.
struct Image {
  // Rows follow one another without padding, so the width also serves as the stride.
  explicit Image(int32_t fond, int w = 82, int h = 42)
      : largeur(w), hauteur(h), mots(static_cast<size_t>(w * h), mot_de_couleur(fond)) {}
  Mutable_pixel_view vue() { return {mots.data(), largeur, hauteur, largeur}; }
  int32_t couleur(int x, int y) const { return couleur_de_mot(mots[static_cast<size_t>(y * largeur + x)]); }
  void poser(int x, int y, int32_t c) { mots[static_cast<size_t>(y * largeur + x)] = mot_de_couleur(c); }
  int largeur, hauteur;
  std::vector<uint32_t> mots;
};

// The counts sit on both sides of the limits: 0 is empty, 1 to 10 partial, 11 to 25 full.
TEST(Echantillon, InkPixelsOfABlockMakeItsCell) {
  struct Cas {
    int pixels;
    int32_t encre;
    uint8_t attendu;
    const char* pourquoi;
  } cas[] = {
      {0, kNoir, kCaseVide, "no ink: red"},
      {1, kNoir, kCasePartielle, "1 pixel: blue"},
      {10, kNoir, kCasePartielle, "10 pixels: still blue"},
      {11, kNoir, kCasePleine, "11 pixels: black"},
      {25, kNoir, kCasePleine, ""},
      {25, 0x010101, kCaseVide, "a colour other than pure black is no ink"},
  };
  for (const Cas& c : cas) {
    Image image(kRouge);
    // Block of cell 21: x 25..29, y 5..9.
    for (int i = 0; i < c.pixels; ++i) image.poser(25 + i % 5, 5 + i / 5, c.encre);
    const grille_forme g = grille_echantillon(image.vue());
    EXPECT_EQ(g.cases[21], c.attendu) << c.pourquoi;
    grille_forme autres = g;
    // With its own cell cleared, the grid must be empty: no ink may spill into a neighbour.
    autres.cases[21] = kCaseVide;
    EXPECT_TRUE(grille_vide(autres)) << c.pourquoi;
  }
}

TEST(Echantillon, CellsPaintTheirBlocks) {
  // A white ground, so that a pixel left unpainted shows, the margin beyond the 80 x 40 of the
  // cells included.
  Image image(0xFFFFFF);
  grille_forme g = fixtures::grid_from_art({});
  // Cell 17 is row 1, column 1, whose block starts at (5, 5). Its 2 x 2 black pixels make 4,
  // within the 1 to 10 that read back as partial.
  g.cases[17] = kCasePartielle;
  dessiner_grille(g, image.vue());
  for (int y = 0; y < image.hauteur; ++y)
    for (int x = 0; x < image.largeur; ++x) {
      const bool noir = (x == 5 || x == 6) && (y == 5 || y == 6);
      EXPECT_EQ(image.couleur(x, y), noir ? kNoir : kRouge) << x << ", " << y;
    }
}

TEST(Echantillon, CellsThereAndBackKeepTheirStatesButIndifferentOnes) {
  const grille_forme g = fixtures::grid_from_art({"!. ?", "", "", "", "", "", "", "   ! .?"});
  Image image(kRouge);
  dessiner_grille(g, image.vue());
  const grille_forme retour = grille_echantillon(image.vue());
  grille_forme attendu = g;
  // An indifferent cell is painted as a full block, which the reading cannot tell from a full
  // cell.
  for (auto& e : attendu.cases)
    if (e == kCaseIndifferente) e = kCasePleine;  // 25 pixels
  EXPECT_EQ(retour, attendu);
}

TEST(Echantillon, TheCharacterViewIsTakenBlackOnRed) {
  Image vue(0xFFFFFF, 80, 40);
  vue.poser(0, 0, kNoir);
  vue.poser(79, 39, kNoir);
  // Grey is not pure black, so it must turn red like the white around it.
  vue.poser(3, 3, 0x808080);
  Image image(kRouge);
  poser_vue_caractere(vue.vue(), image.vue());
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x) {
      const bool noir = (x == 0 && y == 0) || (x == 79 && y == 39);
      EXPECT_EQ(image.couleur(x, y), noir ? kNoir : kRouge) << x << ", " << y;
    }
  EXPECT_EQ(image.couleur(81, 41), kRouge) << "outside the view: as it was";
}

}  // namespace
