#pragma once
// The zones drawn on the options window's preview: nine slots of each kind
// and the sample, rectangles in view pixels. Only what the window's "&OK"
// needs is here so far; the drawing belongs with the preview.
#include <array>

struct RectangleVue {
  double gauche = 0;
  double haut = 0;
  double largeur = 1;  // an unused slot is 1 x 1 at the view's origin
  double hauteur = 1;
  bool visible = false;
};

enum class GenreZone { Extraction = 0, Exclusion = 1, Colonne = 2 };

struct Zones {
  static constexpr int kEmplacements = 9;
  // emplacements[kind][k - 1] is slot k (Forme7(k), Forme9(k), Forme11(k)).
  std::array<std::array<RectangleVue, kEmplacements>, 3> emplacements{};
  // "Zone:", "Exclus:", "Colonne:": 0 = kind not used, else the slot drawn.
  std::array<int, 3> compteurs{};
  RectangleVue echantillon;  // Forme8

  RectangleVue& emplacement(GenreZone g, int k) { return emplacements[static_cast<int>(g)].at(k - 1); }
};

// Hides every slot whose width or height is 1 (a slot not in use), slot by
// slot, kinds in the order extraction, exclusion, column; others keep their state.
void masquer_emplacements_inutilises(Zones& z);
