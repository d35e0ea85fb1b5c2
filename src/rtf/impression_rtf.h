#pragma once
// The editor's page on paper: the layout walk of the preview in the page's
// own units (quarter millimetres), every visual line starting at the left
// margin and the first one at the top margin, characters at their size x 1.1
// points, measured as the screen measures them at 100 % (a screen pixel is a
// page unit) and the pen moved by those widths, so that the printed lines
// break where the screen's do; a new sheet whenever a line would pass the
// bottom margin.
#include <string_view>

#include "rtf/disposition.h"
#include "rtf/document_rtf.h"
#include "rtf/mesure_rtf.h"

// The sheets the walk prints on, in page units.
class Feuilles_rtf {
 public:
  virtual ~Feuilles_rtf() = default;
  // Prints `texte` with its top-left corner at (x, y) with the pen `s` (its
  // size in points as the screen measures it at 100 %).
  virtual void imprimer(double x, double y, std::string_view texte, const Stylo& s) = 0;
  // Ends the sheet; what follows goes onto the next one.
  virtual void nouvelle_feuille() = 0;
};

// The walk's frame on paper: the screen's at 100 %, with pen x from the left
// margin, stops from it, a line ending by width at the right margin (never
// while the page is to be fitted) and the first line's top at the top margin.
Cadre_marche cadre_impression(const Geometrie_page& g, bool page_a_ajuster);

// Prints the whole document onto `f`. A new sheet starts only when the
// current one holds something, so a line taller than an empty sheet prints
// on it, and no blank sheet comes before or after the text. A page without
// area (zero or negative width or height) prints nothing: false then.
bool imprimer_feuilles(const Document_rtf& d, bool page_a_ajuster, Cache_mesure& m, Feuilles_rtf& f);
