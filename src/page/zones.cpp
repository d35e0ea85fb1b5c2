#include "page/zones.h"

namespace {

int indice(GenreZone g) { return static_cast<int>(g); }

constexpr int kCompteurMaxi = 9;

void colorer(Zones& z) {
  for (GenreZone g : kGenres)
    for (RectangleVue& r : z.emplacements[indice(g)]) {
      switch (g) {
        case GenreZone::Extraction: r.bord = kBordExtraction; break;
        case GenreZone::Exclusion:
          r.bord = kBordExclusion;
          r.hachure = kBordExclusion;
          break;
        case GenreZone::Colonne: r.bord = kBordColonne; break;
      }
    }
}

void changement_compteur(Zones& z, GenreZone g) {
  const int k = indice(g);
  const int n = z.compteurs[k];
  if (n != 0) {
    z.etats[k] = EtatDessin::Attente;
    for (GenreZone autre : kGenres) {
      if (autre == g || z.compteur(autre) == 0) continue;
      z.etats[indice(autre)] = EtatDessin::Verrouille;
      z.bascules[k] = true;
      z.bascules[indice(autre)] = true;
    }
    colorer(z);
    for (RectangleVue& r : z.emplacements[k]) r.visible = true;
    RectangleVue& courant = z.emplacement(g, n);
    courant.bord = kBordCourant;
    if (g == GenreZone::Exclusion) courant.hachure = kBordCourant;
    return;
  }
  for (RectangleVue& r : z.emplacements[k]) {
    const CouleurZone bord = r.bord;
    const CouleurZone hachure = r.hachure;
    r = RectangleVue{};
    r.bord = bord;
    r.hachure = hachure;
  }
  for (GenreZone autre : kGenres)
    if (autre != g && z.etat(autre) == EtatDessin::Verrouille) z.etats[indice(autre)] = EtatDessin::Attente;
  z.bascules[k] = false;
  // The two other "/" buttons stay enabled only while both of them are in use.
  int en_usage = 0;
  for (GenreZone autre : kGenres)
    if (autre != g && z.compteur(autre) != 0) ++en_usage;
  if (en_usage < 2)
    for (GenreZone autre : kGenres)
      if (autre != g) z.bascules[indice(autre)] = false;
}

}  // namespace

void changer_compteur(Zones& z, GenreZone g, int n) {
  if (n < 0 || n > kCompteurMaxi) return;
  z.compteurs[indice(g)] = n;
  changement_compteur(z, g);
}

void monter_compteur(Zones& z, GenreZone g) {
  if (z.compteur(g) < kCompteurMaxi) changer_compteur(z, g, z.compteur(g) + 1);
}

void baisser_compteur(Zones& z, GenreZone g) {
  if (z.compteur(g) > 0) changer_compteur(z, g, z.compteur(g) - 1);
}

void basculer(Zones& z, GenreZone g) {
  if (!z.bascule(g) || z.etat(g) != EtatDessin::Verrouille) return;
  z.etats[indice(g)] = EtatDessin::Attente;
  for (GenreZone autre : kGenres)
    if (autre != g) z.etats[indice(autre)] = EtatDessin::Verrouille;
  changement_compteur(z, g);
}

void clic_emplacements(Zones& z, double x, double y) {
  for (GenreZone g : kGenres) {
    const int n = z.compteur(g);
    if (n == 0) continue;
    EtatDessin& e = z.etats[indice(g)];
    if (e == EtatDessin::Attente) {
      e = EtatDessin::Dessin;
      RectangleVue& r = z.emplacement(g, n);
      r.gauche = x;
      r.haut = y;
      r.largeur = 1;
      r.hauteur = 1;
    } else if (e == EtatDessin::Dessin) {
      e = EtatDessin::Attente;
    }
  }
}

void etirer(RectangleVue& r, double x, double y, int& bord_gauche_mobile, int& bord_haut_mobile) {
  if (r.gauche >= x) bord_gauche_mobile = 1;
  if (x >= r.gauche + r.largeur) bord_gauche_mobile = 0;
  if (r.haut >= y) bord_haut_mobile = 1;
  if (y >= r.haut + r.hauteur) bord_haut_mobile = 0;
  if (bord_gauche_mobile == 1) {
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
  for (GenreZone g : kGenres) {
    const int n = z.compteur(g);
    if (n != 0 && z.etat(g) == EtatDessin::Dessin)
      etirer(z.emplacement(g, n), x, y, z.bord_gauche_mobile, z.bord_haut_mobile);
  }
}

void double_clic_zones(Zones& z) {
  if (z.mode_echantillon == ModeEchantillon::PremierCoin) {
    z.mode_echantillon = ModeEchantillon::Aucun;
    z.echantillon.visible = false;
    return;
  }
  for (GenreZone g : kGenres) changer_compteur(z, g, 0);
}

bool bouton_auto(Zones& z) {
  z.echantillon.visible = false;
  if (z.mode_echantillon == ModeEchantillon::Etirement) {
    z.mode_echantillon = ModeEchantillon::Aucun;
    return false;
  }
  const bool message = z.mode_echantillon == ModeEchantillon::PremierCoin;
  z.mode_echantillon = ModeEchantillon::PremierCoin;
  z.etats[indice(GenreZone::Extraction)] = EtatDessin::Attente;
  for (RectangleVue& r : z.emplacements[indice(GenreZone::Extraction)]) r.bord = kBordExtraction;
  return message;
}

void masquer_emplacements_inutilises(Zones& z) {
  for (int k = 1; k <= Zones::kEmplacements; ++k)
    for (GenreZone g : kGenres) {
      RectangleVue& r = z.emplacement(g, k);
      if (r.largeur == 1 || r.hauteur == 1) r.visible = false;
    }
}

RectanglePage rectangle_page(const RectangleVue& r, double page_gauche, double page_haut) {
  return {r.gauche - page_gauche, r.haut - page_haut, r.gauche + r.largeur - page_gauche,
          r.haut + r.hauteur - page_haut};
}

RectanglePage rectangle_travail(const RectangleVue& r, double page_gauche, double page_haut, int taille_image) {
  const double echelle = taille_image / 100.0;
  const RectanglePage p = rectangle_page(r, page_gauche, page_haut);
  return {p.x1 * echelle, p.y1 * echelle, p.x2 * echelle, p.y2 * echelle};
}

std::vector<RectanglePage> rectangles_page(const Zones& z, GenreZone g, double page_gauche, double page_haut) {
  std::vector<RectanglePage> v;
  if (z.compteur(g) == 0) return v;
  for (const RectangleVue& r : z.emplacements[indice(g)])
    if (r.largeur > 1) v.push_back(rectangle_page(r, page_gauche, page_haut));
  return v;
}
