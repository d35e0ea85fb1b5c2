/*
 * Keeps the preview's zones in step with the counters, the buttons and the pointer. A counter
 * change goes through changer_compteur to changement_compteur, which updates drawing states,
 * button enabling, colours and visibility together. Clicks then switch the current slot between
 * waiting and drawing, and pointer moves stretch it while it is being drawn. Once drawn, the slots
 * are turned into rectangles relative to the page. Everything works on the one Zones passed in;
 * nothing is kept here between calls.
 */
#include "page/zones.h"

namespace {

int indice(Genre_zone g) { return static_cast<int>(g); }

constexpr int kCompteurMaxi = 9;

void colorer(Zones& z) {
  for (Genre_zone g : kGenres)
    for (Rectangle_vue& r : z.emplacements[indice(g)]) {
      switch (g) {
        case Genre_zone::Extraction: r.bord = kBordExtraction; break;
        case Genre_zone::Exclusion:
          r.bord = kBordExclusion;
          r.hachure = kBordExclusion;
          break;
        case Genre_zone::Colonne: r.bord = kBordColonne; break;
      }
    }
}

// z.compteurs[k] must already hold the new value. Example: Extraction goes to 1 while Exclusion is
// at 2 and Colonne at 0: Extraction waits for a click, Exclusion is locked, and both their buttons
// are enabled; Colonne is skipped.
void changement_compteur(Zones& z, Genre_zone g) {
  const int k = indice(g);
  const int n = z.compteurs[k];
  if (n != 0) {
    z.etats[k] = Etat_dessin::Attente;
    for (Genre_zone autre : kGenres) {
      if (autre == g || z.compteur(autre) == 0) continue;
      z.etats[indice(autre)] = Etat_dessin::Verrouille;
      z.bascules[k] = true;
      z.bascules[indice(autre)] = true;
    }
    // Gives the slot that was current its normal colour back before the new one is painted red.
    colorer(z);
    for (Rectangle_vue& r : z.emplacements[k]) r.visible = true;
    Rectangle_vue& courant = z.emplacement(g, n);
    courant.bord = kBordCourant;
    if (g == Genre_zone::Exclusion) courant.hachure = kBordCourant;
    return;
  }
  for (Rectangle_vue& r : z.emplacements[k]) {
    // Resetting a slot would also clear its colours, so they are carried over.
    const Couleur_zone bord = r.bord;
    const Couleur_zone hachure = r.hachure;
    r = Rectangle_vue{};
    r.bord = bord;
    r.hachure = hachure;
  }
  for (Genre_zone autre : kGenres)
    if (autre != g && z.etat(autre) == Etat_dessin::Verrouille) z.etats[indice(autre)] = Etat_dessin::Attente;
  z.bascules[k] = false;
  // The two other "/" buttons stay enabled only while both of them are in use.
  int en_usage = 0;
  for (Genre_zone autre : kGenres)
    if (autre != g && z.compteur(autre) != 0) ++en_usage;
  if (en_usage < 2)
    for (Genre_zone autre : kGenres)
      if (autre != g) z.bascules[indice(autre)] = false;
}

}  // namespace

void changer_compteur(Zones& z, Genre_zone g, int n) {
  // The bound also protects emplacement(g, n): 9 reaches index 8, the last of the array.
  if (n < 0 || n > kCompteurMaxi) return;
  z.compteurs[indice(g)] = n;
  changement_compteur(z, g);
}

void monter_compteur(Zones& z, Genre_zone g) {
  if (z.compteur(g) < kCompteurMaxi) changer_compteur(z, g, z.compteur(g) + 1);
}

void baisser_compteur(Zones& z, Genre_zone g) {
  if (z.compteur(g) > 0) changer_compteur(z, g, z.compteur(g) - 1);
}

void basculer(Zones& z, Genre_zone g) {
  if (!z.bascule(g) || z.etat(g) != Etat_dessin::Verrouille) return;
  z.etats[indice(g)] = Etat_dessin::Attente;
  // Kinds at 0 are locked here too; changement_compteur skips them.
  for (Genre_zone autre : kGenres)
    if (autre != g) z.etats[indice(autre)] = Etat_dessin::Verrouille;
  changement_compteur(z, g);
}

void clic_emplacements(Zones& z, double x, double y) {
  for (Genre_zone g : kGenres) {
    const int n = z.compteur(g);
    if (n == 0) continue;
    Etat_dessin& e = z.etats[indice(g)];
    if (e == Etat_dessin::Attente) {
      e = Etat_dessin::Dessin;
      Rectangle_vue& r = z.emplacement(g, n);
      r.gauche = x;
      r.haut = y;
      r.largeur = 1;
      r.hauteur = 1;
    } else if (e == Etat_dessin::Dessin) {
      e = Etat_dessin::Attente;
    }
  }
}

void etirer(Rectangle_vue& r, double x, double y, int& bord_gauche_mobile, int& bord_haut_mobile) {
  if (r.gauche >= x) bord_gauche_mobile = 1;
  if (x >= r.gauche + r.largeur) bord_gauche_mobile = 0;
  if (r.haut >= y) bord_haut_mobile = 1;
  if (y >= r.haut + r.hauteur) bord_haut_mobile = 0;
  if (bord_gauche_mobile == 1) {
    // The width is taken before the left edge moves: left 10, width 20 and x 5 give width 25 and
    // left 5, so the right edge stays at 30.
    r.largeur = r.gauche + r.largeur - x;
    r.gauche = x;
  } else {
    r.largeur = x - r.gauche;
  }
  if (bord_haut_mobile == 1) {
    r.hauteur = r.haut + r.hauteur - y;
    r.haut = y;
  } else {
    r.hauteur = y - r.haut;
  }
}

void deplacer_emplacements(Zones& z, double x, double y) {
  for (Genre_zone g : kGenres) {
    // The two edge flags are shared by the kinds, not kept per slot.
    const int n = z.compteur(g);
    if (n != 0 && z.etat(g) == Etat_dessin::Dessin)
      etirer(z.emplacement(g, n), x, y, z.bord_gauche_mobile, z.bord_haut_mobile);
  }
}

void double_clic_zones(Zones& z) {
  // A waiting sample takes the double-click for itself; the zones are then left alone.
  if (z.mode_echantillon == Mode_echantillon::PremierCoin) {
    z.mode_echantillon = Mode_echantillon::Aucun;
    z.echantillon.visible = false;
    return;
  }
  for (Genre_zone g : kGenres) changer_compteur(z, g, 0);
}

bool bouton_auto(Zones& z) {
  z.echantillon.visible = false;
  // A press during stretching cancels the sample; from Aucun or PremierCoin the mode becomes or
  // stays PremierCoin.
  if (z.mode_echantillon == Mode_echantillon::Etirement) {
    z.mode_echantillon = Mode_echantillon::Aucun;
    return false;
  }
  const bool message = z.mode_echantillon == Mode_echantillon::PremierCoin;
  z.mode_echantillon = Mode_echantillon::PremierCoin;
  // Ends an extraction slot being drawn, and the loop below removes its red border.
  z.etats[indice(Genre_zone::Extraction)] = Etat_dessin::Attente;
  for (Rectangle_vue& r : z.emplacements[indice(Genre_zone::Extraction)]) r.bord = kBordExtraction;
  return message;
}

void masquer_emplacements_inutilises(Zones& z) {
  for (int k = 1; k <= Zones::kEmplacements; ++k)
    for (Genre_zone g : kGenres) {
      Rectangle_vue& r = z.emplacement(g, k);
      if (r.largeur == 1 || r.hauteur == 1) r.visible = false;
    }
}

Rectangle_page rectangle_page(const Rectangle_vue& r, double page_gauche, double page_haut) {
  return {r.gauche - page_gauche, r.haut - page_haut, r.gauche + r.largeur - page_gauche,
          r.haut + r.hauteur - page_haut};
}

Rectangle_page rectangle_travail(const Rectangle_vue& r, double page_gauche, double page_haut, int taille_image) {
  // With taille_image 50 a point 200 pixels from the page's left edge lands at 100.
  const double echelle = taille_image / 100.0;
  const Rectangle_page p = rectangle_page(r, page_gauche, page_haut);
  return {p.x1 * echelle, p.y1 * echelle, p.x2 * echelle, p.y2 * echelle};
}

std::vector<Rectangle_page> rectangles_page(const Zones& z, Genre_zone g, double page_gauche, double page_haut) {
  std::vector<Rectangle_page> v;
  if (z.compteur(g) == 0) return v;
  for (const Rectangle_vue& r : z.emplacements[indice(g)])
    if (r.largeur > 1) v.push_back(rectangle_page(r, page_gauche, page_haut));
  return v;
}
