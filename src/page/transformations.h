#pragma once
// The page transforms: quarter turns, half turn, the two mirrors and the
// colour inversion, over a picture's pixel buffer; the carrying of the zones
// with the page; the place of the main window's page view afterwards.
#include <array>
#include <cstdint>
#include <functional>

#include "page/cadre_page.h"
#include "page/zones.h"
#include "platform/picture.h"

enum class Transformation {
  QuartGauche,        // "90° à gauche", "Pivoter": (x, y) -> (y, W - 1 - x)
  QuartDroite,        // "90° à droite", "+": (x, y) -> (H - 1 - y, x)
  DemiTour,           // "Rotation 180°": (x, y) -> (W - 1 - x, H - 1 - y)
  MiroirVertical,     // "Retournement vert.", "V.": (x, y) -> (x, H - 1 - y)
  MiroirHorizontal,   // "Retournement Horiz.", "Miroir": (x, y) -> (W - 1 - x, y)
  InversionCouleurs,  // "Inverser couleurs": colour c -> 16777215 - c
};

inline bool est_quart_de_tour(Transformation t) {
  return t == Transformation::QuartGauche || t == Transformation::QuartDroite;
}

// The options window's progress bar (filtre1.jauge10): it only rises.
struct Progression {
  int valeur = 0;                    // 0..100
  std::function<void(int)> montrer;  // called with each new, higher value
};

// The transformed page: H x W for a quarter turn, W x H otherwise. The
// source is read whole before anything is written (a new picture is made).
// The page is visited in rows of tiles `hauteur_tuile` pixels high, from
// t = 0 while t <= H; after each row the bar takes 100 t / H (fraction
// dropped) when that is higher, so it reaches 100 only when H is a multiple
// of the tile height. A tile height below 1 is taken as 1. The empty page
// gives the empty picture and leaves the bar alone.
platform::Picture transformer_page(const platform::Picture& page, Transformation t, int hauteur_tuile = 1,
                                   Progression* progression = nullptr);

// The zones as a transform saves them: left and top relative to the page's
// origin in the preview, width and height, in preview pixels rounded half to
// even into 32 bits (clamped to the 32-bit range: a tall page passes 32767).
struct Geometrie_zone {
  int32_t gauche = 0;
  int32_t haut = 0;
  int32_t largeur = 0;
  int32_t hauteur = 0;
};
struct Geometrie_zones {
  Geometrie_zone echantillon;
  std::array<std::array<Geometrie_zone, Zones::kEmplacements>, 3> emplacements{};
};
// Every slot of the three kinds and the sample, used or not, shown or not.
Geometrie_zones sauver_geometrie(const Zones& z, const Cadre& page);
// Places each saved zone on the transformed page (`page` is the preview of
// the new page): each keeps the part of the page it covered. The inversion
// moves nothing.
void placer_zones(Zones& z, const Geometrie_zones& g, Transformation t, const Cadre& page);
Rectangle_vue placer_zone(const Geometrie_zone& g, Transformation t, const Cadre& page);

// Where the main window's page view OCR.Dessin1 stands after a transform
// of the options window into a page of l x h pixels, in the image pane
// OCR.Image1 of pane_largeur x pane_hauteur: the inversion keeps `avant`; the
// quarter turns fit the page into the pane with ajuster_page (the view has
// just taken the page's full size, which a pane of size 0 leaves it); the
// half turn and the mirrors show it at full size centred in the pane.
Cadre_page placer_vue_principale(Transformation t, int l, int h, int pane_largeur, int pane_hauteur,
                                 const Cadre_page& avant);
// The same after a transform of the simple-mode window: the quarter turns
// fit as above; the mirrors (and the half turn) show the page at full size
// where the view stood; the inversion keeps `avant`.
Cadre_page placer_vue_principale_simple(Transformation t, int l, int h, int pane_largeur, int pane_hauteur,
                                        const Cadre_page& avant);
