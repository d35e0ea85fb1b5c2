#pragma once
// Where the preview puts the paper, the text area, the rulers' markers and
// the scroll bars, in pixels, from the page and the zoom. Rounding is to the
// nearest whole pixel with halves to even.
#include <string_view>

#include "rtf/document_rtf.h"

struct Rectangle_px {
  int gauche = 0;
  int haut = 0;
  int largeur = 0;
  int hauteur = 0;
  bool operator==(const Rectangle_px&) const = default;
};

// To the nearest whole number, halves to even, held within int's range.
int arrondi_entier(double v);

// The zoom of an entry of the zoom box, 1 = 100 %: the number at its front
// ("50%" gives 0.5); an entry without a positive number reads as 100 %.
double zoom_de(std::string_view entree);

// The paper's size and the text area inside it (the page less its margins);
// the text area's size may come out zero or negative.
struct Page_ecran {
  int papier_largeur = 0;
  int papier_hauteur = 0;
  Rectangle_px zone;
};
Page_ecran page_ecran(const Geometrie_page& g, double z);

// Brings a paper that has left the view back into it, by these tests in this
// order: top below the view, bottom above it, left right of it, right left of it.
void garder_en_vue(Rectangle_px& papier, int vue_largeur, int vue_hauteur);

// The scroll bars' maxima (view + paper) and the values that match the
// paper's place; the paper's top is the vertical maximum - value - paper height.
struct Defilements {
  int max_h = 1;
  int max_v = 1;
  int valeur_h = 1;
  int valeur_v = 1;
};
Defilements defilements(const Rectangle_px& papier, int vue_largeur, int vue_hauteur);
// The paper's left (or top) for a scroll value.
int place_defilee(int maximum, int valeur, int taille_papier);

// The markers of the two rulers, in view pixels (the rulers start where the view does).
struct Tailles_reperes {
  int forme1 = 0, forme2 = 0, forme4 = 0, forme18 = 0;  // widths
  int forme14 = 0, forme20 = 0;                         // heights
};
struct Reperes {
  int forme1 = 0;   // left margin: left edge on the text area's left edge
  int forme2 = 0;   // right margin: right edge on the text area's right edge
  int tabs = 0;     // the eight tab markers parked left of the left margin
  int forme18 = 0;  // the paper's left edge
  int forme19 = 0;  // its right edge
  int forme14 = 0;  // top margin (top of the marker)
  int forme15 = 0;  // bottom margin
  int forme20 = 0;  // the paper's top edge
  int forme21 = 0;  // its bottom edge
};
Reperes reperes(const Rectangle_px& papier, const Rectangle_px& zone, const Tailles_reperes& t);
// The left of tab marker `stop`'s circle, centred on the stop (a stop of 0
// on the left margin).
int repere_tabulation(int stop, double z, const Rectangle_px& papier, const Rectangle_px& zone, int largeur_forme4);
