// The ruler under the mouse: a press picks a marker up, the mouse carries it,
// the next press drops it; a double click opens the page set-up.
#include <cmath>

#include "platform/menu.h"
#include "rtf/meprtf.h"
#include "rtf/regle_rtf.h"
#include "rtf/rtf.h"

// Tab markers count from 1, so place 2 is marker 1. The state must name a marker: callers deal
// with kRegleLibre first.
platform::Shape& rtf::repere_regle(int etat) {
  if (etat == kRepereMargeGauche) return Forme1;
  if (etat == kRepereMargeDroite) return Forme2;
  return repere_tabulation(place_du_repere(etat) - 1);
}

// The first press stores the marker found under the pointer as the state, and the next one drops
// it. The right button opens the menu only while no marker is held; otherwise it drops the marker
// too.
void rtf::regle_souris(int bouton, double x) {
  if (bouton == platform::vbRightButton && etat_.etat_regle == kRegleLibre) {
    platform::PopupMenu(image2_mep);
    return;
  }
  if (etat_.etat_regle == kRegleLibre) {
    Reperes_regle r;
    for (int k = 0; k < kReperesRegle; ++k) {
      const platform::Shape& f = repere_regle(etat_du_repere(k));
      r[static_cast<size_t>(k)] = {f.Left(), f.Width()};
    }
    etat_.etat_regle = repere_sous(r, x);
    return;
  }
  const platform::Shape& f = repere_regle(etat_.etat_regle);
  Depot_regle depot;
  depot.z = zoom();
  depot.papier = papier();
  depot.zone = zone();
  depot.repere = {f.Left(), f.Width()};
  depot.x = x;
  depot.ligne = paragraphe_du_curseur(doc_.texte, Texte2.SelStart());
  // The drop needs the state that names the marker, so the ruler is freed after it. The layout
  // then sorts the stops and places the markers from the document.
  deposer_repere(doc_, etat_.etat_regle, depot);
  etat_.etat_regle = kRegleLibre;
  disposer_page();
  dessiner_curseur();
}

void rtf::regle_souris_suivre(double x) {
  if (etat_.etat_regle == kRegleLibre) return;
  platform::Shape& f = repere_regle(etat_.etat_regle);
  // Centres the marker on the pointer: x 100 and width 9 give 95.5, rounded to 96. The document is
  // untouched until the drop.
  f.set_Left(static_cast<int>(std::nearbyint(x - f.Width() / 2.0)));
}

void rtf::ouvrir_mise_en_page() { forms::meprtf().Show(); }
