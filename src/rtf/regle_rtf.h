#pragma once
// The horizontal ruler's markers moved with the mouse: which marker a press
// picks up, and what dropping it stores. Positions are view pixels (the ruler
// starts where the view does); stored values are quarter millimetres.
#include <array>

#include "rtf/document_rtf.h"
#include "rtf/ecran_rtf.h"

// etat_regle: which marker is picked up. 0 none, 1 the left-margin marker,
// 2 the right-margin marker, 4 to 11 the marker of tab stop etat_regle - 3.
// 3 is never used.
inline constexpr int kRegleLibre = 0;
inline constexpr int kRepereMargeGauche = 1;
inline constexpr int kRepereMargeDroite = 2;
inline constexpr int kRepereTabulation1 = 4;
inline constexpr int kReperesRegle = 2 + kTabulations;

// A marker's horizontal span, pixels.
struct Etendue_repere {
  int gauche = 0;
  int largeur = 0;
};

// The markers in the order a press tries them: the left margin, the right
// margin, then tab stops 1 to 8.
using Reperes_regle = std::array<Etendue_repere, kReperesRegle>;

// The etat_regle value of the marker at place k (0-based) of that order.
int etat_du_repere(int k);
// The place in that order of the marker an etat_regle value names; -1 for
// 0, 3 and anything out of range.
int place_du_repere(int etat);

// The first marker in that order whose span holds x strictly (left < x <
// left + width), as its etat_regle value; 0 when none does.
int repere_sous(const Reperes_regle& reperes, double x);

// The page as the view shows it when a marker is dropped.
struct Depot_regle {
  double z = 1;           // zoom, 1 = 100 %
  Rectangle_px papier;    // the paper in the view
  Rectangle_px zone;      // the text area in the paper; its width as the page gives it
  Etendue_repere repere;  // the dropped marker, where it lies now
  double x = 0;           // the pointer at the drop
  int ligne = 0;          // the caret's paragraph
};

// Stores the drop of the marker `etat` (1, 2, 4 to 11) into `d`.
// The left margin is read from its marker's left edge and the right margin
// from its marker's right edge, the edges the page layout draws them by: a
// marker dropped where the layout put it keeps its margin exactly, whatever
// the rounding at the zoom. A tab stop is read from the pointer, on which the
// dragged marker is centred, and written for the caret's paragraph only.
// A value outside 16 bits, or a zoom that is not positive, changes nothing.
void deposer_repere(Document_rtf& d, int etat, const Depot_regle& depot);
