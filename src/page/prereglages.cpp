/*
 * Expands a compact table of presets into full option sets and writes a chosen one into the
 * settings. construire turns each row into a Prereglage, prereglages keeps the results, and
 * appliquer_prereglage sends the values through definir. Since definir also clears neighbouring
 * options and moves the other half of a pair, the writes follow a set order.
 */
#include "page/prereglages.h"

#include <cmath>

namespace {

// Width in pixels above which the image size is lowered.
constexpr int kLargeurLimite = 2200;
// Height in pixels of the scaled page above which the image size is lowered.
constexpr int kHauteurLimite = 3100;

// The rows of kLignes fill these fields by position, so a field moved or inserted among the
// numbers still compiles but shifts values into the wrong options.
struct Ligne {
  const char* bouton;
  const char* legende;
  bool limite;
  int taille, tol_ocr, tol_maxi, points_mini, points_maxi, rapport_mini, rapport_maxi;
  bool coller;    // filter "Coller", else "Aucun"
  bool terminer;  // "Terminer par l'analyse de forme", else "Commencer ..."
  int h, v;
  int recherche_minimale, formes_adaptees, sans_espaces, orthographe, existants, deroulement, forme_0;
};

// clang-format off
constexpr Ligne kLignes[10] = {
    {"Commande21", "Standard", true, 100, 99, 98, 2, 10000, 1, 1000, false, false, 6, 6, 1, 0, 0, 0, 0, 1, 1},
    {"Commande31", "Petit imprimé", false, 100, 98, 98, 1, 1000, 1, 50, true, false, 3, 3, 1, 1, 0, 10, 0, 1, 1},
    {"Commande30", "Imprimé de qualité inf.", true, 100, 98, 95, 4, 10000, 4, 1000, true, false, 6, 6, 1, 0, 0, 5, 0, 1, 0},
    {"Commande22", "Petites polices (<14)", false, 100, 98, 98, 1, 500, 1, 50, false, false, 6, 6, 1, 0, 0, 2, 0, 1, 1},
    {"Commande27", "Polices S. (12<P<24)", false, 100, 99, 99, 2, 1000, 1, 100, true, false, 5, 5, 1, 0, 0, 15, 0, 1, 1},
    {"Commande26", "Grandes polices (>24)", false, 100, 99, 99, 4, 5000, 2, 200, true, false, 6, 6, 1, 0, 0, 10, 0, 1, 1},
    {"Commande23", "Manusrit (Standard)", false, 100, 98, 97, 4, 1000, 2, 200, true, false, 3, 3, 1, 0, 0, 10, 1, 1, 0},
    {"Commande28", "Manuscrit (Dur)", false, 100, 97, 95, 4, 1000, 3, 200, true, false, 8, 8, 1, 1, 0, 50, 1, 1, 0},
    {"Commande24", "Script (Standard)", false, 100, 97, 95, 4, 10000, 3, 1000, true, false, 3, 3, 1, 1, 1, 30, 1, 1, 1},
    {"Commande29", "Script (Dur)", false, 100, 97, 92, 4, 10000, 3, 1000, true, true, 6, 6, 1, 1, 1, 75, 1, 1, 1},
};
// clang-format on

Prereglage construire(const Ligne& l) {
  Options_extraction o;
  // Option buttons use -1 for set, check boxes use 1. Exactly one filter and one shape-analysis
  // option is set in each preset.
  o.filtre_aucun = l.coller ? 0 : -1;
  o.filtre_et = 0;
  o.filtre_ou = 0;
  o.filtre_coller = l.coller ? -1 : 0;
  o.forme_commencer = l.terminer ? 0 : -1;
  o.forme_terminer = l.terminer ? -1 : 0;
  o.forme_apres = 0;
  o.largeur_filtre = l.h;
  o.hauteur_filtre = l.v;
  o.taille_image = l.taille;
  o.tolerance_ocr = l.tol_ocr;
  o.tolerance_maxi = l.tol_maxi;
  o.points_mini = l.points_mini;
  o.points_maxi = l.points_maxi;
  o.rapport_mini = l.rapport_mini;
  o.rapport_maxi = l.rapport_maxi;
  o.recherche_minimale = l.recherche_minimale;
  o.formes_adaptees = l.formes_adaptees;
  o.niveau_orthographe = l.orthographe;
  o.rechercher_existants = l.existants;
  o.afficher_deroulement = l.deroulement;
  o.pas_a_pas = 0;
  o.tolerance_couleur = 40;
  o.encre_rouge = 0;
  o.encre_vert = 0;
  o.encre_bleu = 0;
  o.sans_espaces = l.sans_espaces;
  o.tolerance_forme_0 = l.forme_0;
  return {l.bouton, l.legende, o, l.limite};
}

}  // namespace

// Built on the first call and kept in the order of kLignes, so an index means the same row in
// both.
const std::array<Prereglage, 10>& prereglages() {
  static const std::array<Prereglage, 10> table = [] {
    std::array<Prereglage, 10> t{};
    for (int i = 0; i < 10; ++i) t[i] = construire(kLignes[i]);
    return t;
  }();
  return table;
}

// A page of 3000 x 5000 at 100 first gets 2200 / 3000, rounded to 73; its height would then be
// 3650, so 3100 / 5000 gives 62. With a height of 4000 the 73 stays, as 2920 is within the limit.
int limiter_taille_image(int largeur, int hauteur, int taille) {
  if (largeur > kLargeurLimite)
    taille = static_cast<int>(std::nearbyint(static_cast<double>(kLargeurLimite) / largeur * 100.0));
  if (static_cast<double>(hauteur) * taille / 100.0 > kHauteurLimite)
    taille = static_cast<int>(std::nearbyint(static_cast<double>(kHauteurLimite) / hauteur * 100.0));
  return taille;
}

void appliquer_prereglage(Reglages_extraction& r, int index) {
  // An index outside 0 to 9 throws here, before a setting has changed.
  const Prereglage& p = prereglages().at(index);
  const Options_extraction& o = p.valeurs;
  r.masquer_panneaux();

  r.definir(valeur::kTailleImage, o.taille_image);
  if (p.limite) {
    const int limitee = limiter_taille_image(r.largeur_page(), r.hauteur_page(), r.valeur(valeur::kTailleImage));
    if (limitee != r.valeur(valeur::kTailleImage)) r.definir(valeur::kTailleImage, limitee);
  }
  r.rafraichir_taille_image();

  // Each pair is written one half after the other, and the second write settles it. If the old
  // maximum of points is 1, writing a minimum of 4 pulls it up to 4, then the preset's own maximum
  // replaces it.
  for (int n : {valeur::kToleranceOcr, valeur::kToleranceMaxi, valeur::kPointsMini, valeur::kPointsMaxi,
                valeur::kRapportMini, valeur::kRapportMaxi})
    r.definir(n, o.valeur(n));

  // One write per group is enough, because definir clears the group's other options.
  r.definir(o.filtre_coller ? valeur::kFiltreColler : valeur::kFiltreAucun, -1);
  r.definir(o.forme_terminer ? valeur::kFormeTerminer : valeur::kFormeCommencer, -1);

  for (int n : {valeur::kRechercheMinimale, valeur::kFormesAdaptees, valeur::kSansEspaces, valeur::kOrthographe,
                valeur::kRechercherExistants, valeur::kAfficherDeroulement, valeur::kToleranceForme0,
                valeur::kLargeurFiltre, valeur::kHauteurFiltre})
    r.definir(n, o.valeur(n));

  // Turning n into channel 0 to 2 relies on the three ink values being numbered in a row.
  for (int n : {valeur::kEncreRouge, valeur::kEncreVert, valeur::kEncreBleu})
    r.definir_texte_encre(n - valeur::kEncreRouge, "0");
  r.definir(valeur::kToleranceCouleur, o.tolerance_couleur);
  r.definir(valeur::kPasAPas, 0);
}
