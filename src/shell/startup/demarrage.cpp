#include "shell/startup/demarrage.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/cp1252.h"
#include "settings/etat_shell.h"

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
  // In 64 bits: the stored lines can hold any 32-bit value, and a sum of two
  // of them must not wrap round and leave the window off the screen.
  const int64_t barres =
      (int64_t{e.barre_outils ? e.hauteur_barre_outils : 0} + (e.barre_etat ? e.hauteur_barre_etat : 0)) *
      kTwipsParPixel;
  const int64_t largeur_panneau = int64_t{e.largeur_panneau} * kTwipsParPixel;
  const int64_t hauteur_panneau = int64_t{e.hauteur_panneau} * kTwipsParPixel;
  int64_t gauche = g.gauche, haut = g.haut, largeur = g.largeur, hauteur = g.hauteur;
  if (largeur > e.largeur_ecran) largeur = e.largeur_ecran;
  if (hauteur > e.hauteur_ecran) hauteur = e.hauteur_ecran;
  if (largeur_panneau > largeur) largeur = largeur_panneau + kMargeLargeurPanneau;
  if (hauteur_panneau + barres > hauteur) hauteur = hauteur_panneau + kMargeHauteurPanneau + barres;
  if (haut < 0) haut = 0;
  if (gauche < 0) gauche = 0;
  if (haut + hauteur > e.hauteur_ecran) haut = e.hauteur_ecran - hauteur;
  if (gauche + largeur > e.largeur_ecran) gauche = e.largeur_ecran - largeur;
  auto sature = [](int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  };
  return {sature(gauche), sature(haut), sature(largeur), sature(hauteur)};
}

}  // namespace shell
