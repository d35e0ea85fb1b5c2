/*
 * Maps the ruler's markers to their etat_regle values and turns a drop into a stored margin or tab
 * stop. repere_sous gives the value for a press, and deposer_repere takes it back with the view's
 * geometry, converting pixels to quarter millimetres by dividing by the zoom. kOrdre links places
 * and values both ways.
 */
#include "rtf/regle_rtf.h"

#include <cstdint>
#include <optional>

#include "rtf/nombres_rtf.h"

namespace {
// Place k holds the value of the k-th marker tried; 3 is skipped.
constexpr std::array<int, kReperesRegle> kOrdre = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11};
}  // namespace

int etat_du_repere(int k) { return k >= 0 && k < kReperesRegle ? kOrdre[static_cast<size_t>(k)] : kRegleLibre; }

int place_du_repere(int etat) {
  for (int k = 0; k < kReperesRegle; ++k)
    if (kOrdre[static_cast<size_t>(k)] == etat) return k;
  return -1;
}

int repere_sous(const Reperes_regle& reperes, double x) {
  for (int k = 0; k < kReperesRegle; ++k) {
    const Etendue_repere& r = reperes[static_cast<size_t>(k)];
    if (r.gauche < x && x < r.gauche + r.largeur) return etat_du_repere(k);
  }
  return kRegleLibre;
}

void deposer_repere(Document_rtf& d, int etat, const Depot_regle& depot) {
  // The zoom divides below; this form of the test refuses a NaN as well.
  if (!(depot.z > 0)) return;
  // The edges the layout draws the margin markers by, for the values stored now.
  const Reperes places = reperes(depot.papier, depot.zone, Tailles_reperes{0, 0, 0, 0, 0, 0});
  const int bord_gauche = places.forme1;
  const int bord_droit = places.forme2;
  if (etat == kRepereMargeGauche) {
    // Without this, a margin of 101 at zoom 0.3 would lie at 30.3, be read back from pixel 30, and
    // become 100.
    if (depot.repere.gauche == bord_gauche) return;
    if (auto v = arrondi16((depot.repere.gauche - depot.papier.gauche) / depot.z)) d.page.marge_gauche = *v;
    return;
  }
  if (etat == kRepereMargeDroite) {
    const int droite = depot.repere.gauche + depot.repere.largeur;
    if (droite == bord_droit) return;
    if (auto v = arrondi16((depot.papier.gauche + depot.papier.largeur - droite) / depot.z)) d.page.marge_droite = *v;
    return;
  }
  const int place = place_du_repere(etat);
  // Refuses unknown values (-1). Value 4 has place 2 and so sets stop 1; value 11 has place 9 and
  // sets stop 8.
  if (place < 2) return;
  if (auto v = arrondi16((depot.x - depot.papier.gauche - depot.zone.gauche) / depot.z))
    d.set_tabulation(depot.ligne, place - 1, *v);
}
