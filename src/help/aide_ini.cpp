/*
 * Converts the viewer's position and history to and from the lines of aide.ini, and fits a window
 * position to the screen. Reader and writer must keep the same line order.
 */
#include "help/aide_ini.h"

#include <cmath>

#include "common/nombres.h"
#include "common/text_file.h"
#include "help/historique_aide.h"

namespace {

// The header, the left, the top and the number of entries.
constexpr size_t kLignesAvantHistorique = 4;
// An addition trims only above 2500 entries and then adds one, so 2501 can be saved and all must
// be readable.
static_assert(kEntreesAideLues == historique_aide::kAvantRetrait + 1, "the history's own bound");

// A number of twips or of entries, rounded as the original stores it; far
// too large values are held at a bound that keeps the arithmetic sound.
int valeur(const std::string& ligne) {
  const double v = nombre_en_tete(ligne).value_or(0);
  // Written as a negated range so that a NaN is caught too, before the conversion to int.
  if (!(v > -1e8 && v < 1e8)) return v < 0 ? -100000000 : 100000000;
  // In the default rounding mode halves go to the even number: 2.5 gives 2.
  return static_cast<int>(std::nearbyint(v));
}

}  // namespace

Fichier_aide lire_aide_ini(const std::vector<std::string>& lignes) {
  Fichier_aide f;
  size_t suivante = 0;
  std::string derniere;
  const auto lire = [&]() -> const std::string& {
    // When the lines run out, the last one is returned again: a header and "300" give left, top
    // and count 300, yet no entries follow.
    if (suivante < lignes.size()) derniere = lignes[suivante++];
    return derniere;
  };
  lire();  // the header
  f.gauche = valeur(lire());
  f.haut = valeur(lire());
  const int n = valeur(lire());
  for (int k = 0; k < n && k < kEntreesAideLues && suivante < lignes.size(); ++k)
    f.historique.push_back(lignes[suivante++]);
  return f;
}

std::optional<Fichier_aide> lire_aide_ini(const std::string& chemin) {
  const auto lignes = read_first_lines(chemin, kLignesAvantHistorique + kEntreesAideLues, kOctetsLigneAideLus);
  if (!lignes) return std::nullopt;
  return lire_aide_ini(*lignes);
}

std::vector<std::string> lignes_aide_ini(const Fichier_aide& f) {
  std::vector<std::string> l = {kEnTeteAide, std::to_string(f.gauche), std::to_string(f.haut),
                                std::to_string(f.historique.size())};
  l.insert(l.end(), f.historique.begin(), f.historique.end());
  return l;
}

bool ecrire_aide_ini(const std::string& dossier, const Fichier_aide& f) {
  return write_lines_atomically(dossier + kFichierAide, dossier + kFichierAideTmp, lignes_aide_ini(f));
}

Position_fenetre garder_sur_ecran(Position_fenetre p, int largeur, int hauteur, int largeur_ecran, int hauteur_ecran) {
  if (p.haut > hauteur_ecran - hauteur) p.haut = hauteur_ecran - hauteur;
  if (p.gauche > largeur_ecran - largeur) p.gauche = largeur_ecran - largeur;
  // Tested last, so a window wider or higher than the screen starts at 0: 12000 - 15000 gives
  // -3000, then 0.
  if (p.haut < 0) p.haut = 0;
  if (p.gauche < 0) p.gauche = 0;
  return p;
}
