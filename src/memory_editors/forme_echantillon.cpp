/*
 * Converts between a picture and the grid of 128 cell states, in both directions. One way, exact
 * black pixels become ink in an Image_car, from which lire_grille derives the states; the other
 * way, each state that is not empty is painted as a black square. A partial cell gets 2 x 2 = 4
 * pixels, within the 1 to 10 that read back as partial, and a full one gets 25, above 10. An
 * indifferent cell is also painted whole, so it reads back as full.
 */
#include "memory_editors/forme_echantillon.h"

#include <algorithm>

#include "recognition/forme.h"

namespace {
constexpr int32_t kNoir = 0;
constexpr int32_t kBleu = 0xFF0000;  // R + 256 G + 65536 B
constexpr int32_t kVert = 0x00FF00;
constexpr int32_t kRouge = 0x0000FF;
constexpr int kCote = 5;  // pixels of a cell's side
// Of a blue cell, "<" paints this corner square.
constexpr int kCoteBleu = 2;

void peindre(const Mutable_pixel_view& image, int x, int y, int32_t couleur) {
  // Squares that overrun a small picture are cut here, which lets dessiner_grille loop without
  // checking its size.
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
  image.row(y)[x] = mot_de_couleur(couleur);
}
}  // namespace

int32_t couleur_case(uint8_t etat) {
  switch (etat) {
    case kCasePleine: return kNoir;
    case kCasePartielle: return kBleu;
    case kCaseIndifferente: return kVert;
    default: return kRouge;
  }
}

uint8_t etat_couleur(int32_t couleur) {
  switch (couleur) {
    case kNoir: return kCasePleine;
    case kBleu: return kCasePartielle;
    case kVert: return kCaseIndifferente;
    default: return kCaseVide;
  }
}

grille_forme grille_echantillon(const Pixel_view& image) {
  Image_car car;
  for (int y = 0; y < Image_car::kLignes; ++y)
    for (int x = 0; x < Image_car::kColonnes; ++x)
      if (image.colour(x, y) == kNoir) car.poser(x, y, true);
  return lire_grille(car, kLectureStandard);
}

void dessiner_grille(const grille_forme& grille, const Mutable_pixel_view& image) {
  for (int y = 0; y < image.height; ++y) std::fill_n(image.row(y), image.width, mot_de_couleur(kRouge));
  for (int k = 0; k < 128; ++k) {
    const uint8_t e = grille.cases[k];
    // The picture is already red, so an empty cell needs no painting.
    if (e == kCaseVide) continue;
    const int cote = e == kCasePartielle ? kCoteBleu : kCote;
    // Cell 37, for instance, is in column 5 of row 2, so its corner is at x = 25, y = 10.
    const int x0 = (k % grille_forme::kColonnes) * kCote;
    const int y0 = (k / grille_forme::kColonnes) * kCote;
    for (int j = 0; j < cote; ++j)
      for (int i = 0; i < cote; ++i) peindre(image, x0 + i, y0 + j, kNoir);
  }
}

bool grille_vide(const grille_forme& grille) {
  return std::all_of(grille.cases.begin(), grille.cases.end(), [](uint8_t e) { return e == kCaseVide; });
}

void poser_vue_caractere(const Pixel_view& vue, const Mutable_pixel_view& image) {
  for (int y = 0; y < std::min(vue.height, image.height); ++y)
    std::copy_n(vue.row(y), std::min(vue.width, image.width), image.row(y));
  // Pixels of a larger picture outside the sample area keep the colours just copied.
  for (int y = 0; y < std::min(Image_car::kLignes, image.height); ++y)
    for (int x = 0; x < std::min(Image_car::kColonnes, image.width); ++x)
      if (couleur_de_mot(image.row(y)[x]) != kNoir) image.row(y)[x] = mot_de_couleur(kRouge);
}
