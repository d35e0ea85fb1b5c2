#include "shell/startup/demarrage.h"

#include "common/cp1252.h"
#include "shell/startup/etat_shell.h"

Etat_shell& etat_shell() {
  static Etat_shell e;
  return e;
}

namespace shell {

namespace {
// Room the window keeps beside and below the character panel (twips): the
// borders across, the caption and the menu bar down.
constexpr int kMargeLargeurPanneau = 150;
constexpr int kMargeHauteurPanneau = 390;
constexpr int kTwipsParPixel = 15;
}  // namespace

bool mode_exportation(const std::vector<std::string>& arguments) {
  std::string ligne;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (i) ligne += ' ';
    ligne += arguments[i];
  }
  ligne = cp1252::lower(ligne);
  return ligne == "velk_mod" || ligne == "kestrun";
}

Geometrie ramener_sur_ecran(Geometrie g, const Cadre_ecran& e) {
  const int barres = ((e.barre_outils ? e.hauteur_barre_outils : 0) + (e.barre_etat ? e.hauteur_barre_etat : 0)) *
                     kTwipsParPixel;
  const int largeur_panneau = e.largeur_panneau * kTwipsParPixel;
  const int hauteur_panneau = e.hauteur_panneau * kTwipsParPixel;
  if (g.largeur > e.largeur_ecran) g.largeur = e.largeur_ecran;
  if (g.hauteur > e.hauteur_ecran) g.hauteur = e.hauteur_ecran;
  if (largeur_panneau > g.largeur) g.largeur = largeur_panneau + kMargeLargeurPanneau;
  if (hauteur_panneau + barres > g.hauteur) g.hauteur = hauteur_panneau + kMargeHauteurPanneau + barres;
  if (g.haut < 0) g.haut = 0;
  if (g.gauche < 0) g.gauche = 0;
  if (g.haut + g.hauteur > e.hauteur_ecran) g.haut = e.hauteur_ecran - g.hauteur;
  if (g.gauche + g.largeur > e.largeur_ecran) g.gauche = e.largeur_ecran - g.largeur;
  return g;
}

}  // namespace shell
