/*
 * Turns the settings text into lines, lines into typed values, and values back into a new text.
 * decouper comes first; the readers then pick lines by their number, and each remplacer_ function
 * walks the layout in order, passing old or fresh lines to a Sortie that joins them. Position
 * alone identifies a value, so a line too many or too few would shift the meaning of those behind
 * it. Nothing here touches the disk: the caller reads the file and writes the returned text.
 */
#include "settings/fichier_reglages.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "common/cp1252.h"
#include "common/nombres.h"

namespace ini {

namespace {

constexpr const char* kFin = "\r\n";

// Takes off one LF, then one CR, so "5\r\n", "5\n" and "5\r" all give "5", and a line without an
// end comes back whole.
std::string sans_fin(const std::string& ligne) {
  size_t n = ligne.size();
  if (n > 0 && ligne[n - 1] == '\n') --n;
  if (n > 0 && ligne[n - 1] == '\r') --n;
  return ligne.substr(0, n);
}

// Clamps before converting, because casting a double outside the range of int is undefined. In the
// default rounding mode ties go to the even number: 2.5 gives 2 and 3.5 gives 4.
int arrondir(double d, double mini, double maxi) { return static_cast<int>(std::nearbyint(std::clamp(d, mini, maxi))); }

// Appends the line as read; a last line that had no end gets one when more follows.
class Sortie {
 public:
  void copier(const std::string& ligne_lue) {
    termine();
    contenu_ += ligne_lue;
  }
  void ecrire(std::string_view texte) {
    termine();
    contenu_ += texte;
    contenu_ += kFin;
  }
  // Moves the text out, so it is the last call on a Sortie.
  std::string fin() { return std::move(contenu_); }

 private:
  // Runs before each append: without it, a last line "5" copied without its end and followed by
  // "0" would become the single line "50". An empty text gets no end, which avoids a blank first
  // line.
  void termine() {
    if (!contenu_.empty() && contenu_.back() != '\n' && contenu_.back() != '\r') contenu_ += kFin;
  }
  std::string contenu_;
};

// Line n as read when the file has it, else `defaut` written afresh.
void copier_ou(Sortie& s, const Lignes& lignes, int n, std::string_view defaut) {
  if (n >= 1 && n <= static_cast<int>(lignes.size())) s.copier(lignes[n - 1]);
  else s.ecrire(defaut);
}

// Starts from the defaults and overwrites a value only when its line holds a number, so one
// unreadable line costs one value and the others keep their places.
Options_extraction lire_bloc(const Lignes& lignes, int premiere) {
  Options_extraction o;
  for (int i = 0; i < kValeurs; ++i) {
    const int n = premiere + i;
    if (n > static_cast<int>(lignes.size())) break;
    if (const auto v = lire_valeur(sans_fin(lignes[n - 1]))) o.valeur(i + 1) = *v;
  }
  return o;
}

void copier_bloc_ou_defauts(Sortie& s, const Lignes& lignes, int premiere) {
  const auto defauts = ecrire_valeurs(Options_extraction{});
  for (int i = 0; i < kValeurs; ++i) copier_ou(s, lignes, premiere + i, defauts[i]);
}

void copier_fenetre(Sortie& s, const Lignes& lignes) {
  const auto defauts = ecrire_fenetre(Reglages_fenetre{});
  for (int n = 1; n <= kLignesFenetre; ++n) copier_ou(s, lignes, n, defauts[n - 1]);
}

}  // namespace

Lignes decouper(std::string_view contenu) {
  Lignes lignes;
  size_t debut = 0;
  while (debut < contenu.size()) {
    // LF, CR LF or a lone CR ends a line, kept with the line.
    size_t fin = contenu.find_first_of("\r\n", debut);
    if (fin == std::string_view::npos) {
      lignes.emplace_back(contenu.substr(debut));
      break;
    }
    // CR LF counts as one end: "a\r\nb" gives "a\r\n" and "b". Taken as two, it would add an empty
    // line and shift the numbering.
    if (contenu[fin] == '\r' && fin + 1 < contenu.size() && contenu[fin + 1] == '\n') ++fin;
    lignes.emplace_back(contenu.substr(debut, fin + 1 - debut));
    debut = fin + 1;
  }
  return lignes;
}

std::string texte_ligne(const Lignes& lignes, int n) {
  if (n < 1 || n > static_cast<int>(lignes.size())) return {};
  return sans_fin(lignes[n - 1]);
}

double lire_nombre(std::string_view ligne) { return nombre_en_tete(ligne).value_or(0.0); }

// An empty line that is present reads as true.
bool lire_oui_non(std::string_view ligne) { return cp1252::lower(ligne) != "faux"; }

std::optional<int> lire_valeur(std::string_view ligne) {
  const auto d = nombre_en_tete(ligne);
  if (!d) return std::nullopt;
  return arrondir(*d, -2147483648.0, 2147483647.0);
}

Reglages_fenetre lire_fenetre(const Lignes& lignes) {
  Reglages_fenetre r;
  const int n = static_cast<int>(lignes.size());
  const auto num16 = [&](int k, int16_t& champ) {
    if (k <= n) champ = static_cast<int16_t>(arrondir(lire_nombre(texte_ligne(lignes, k)), -32768, 32767));
  };
  const auto num32 = [&](int k, int32_t& champ) {
    if (k <= n) champ = arrondir(lire_nombre(texte_ligne(lignes, k)), -2147483648.0, 2147483647.0);
  };
  const auto oui = [&](int k, bool& champ) {
    if (k <= n) champ = lire_oui_non(texte_ligne(lignes, k));
  };
  num16(1, r.sauver_texte);
  num16(2, r.afficher_info_jour);
  if (n >= 3) r.reserve = texte_ligne(lignes, 3);
  num16(4, r.texte_proportionnel);
  oui(5, r.barre_outils);
  oui(6, r.barre_etat);
  num32(7, r.couleur_texte);
  num32(8, r.couleur_fond);
  oui(9, r.volet_image);
  num32(10, r.gauche);
  num32(11, r.haut);
  num32(12, r.largeur);
  num32(13, r.hauteur);
  num32(14, r.panneau_gauche);
  num32(15, r.panneau_haut);
  oui(16, r.pas_a_pas);
  oui(17, r.vue_schematique);
  return r;
}

// The order must match the line numbers in lire_fenetre: element n - 1 is written as line n.
std::vector<std::string> ecrire_fenetre(const Reglages_fenetre& r) {
  const auto oui = [](bool b) { return std::string(b ? "Vrai" : "Faux"); };
  return {std::to_string(r.sauver_texte),
          std::to_string(r.afficher_info_jour),
          r.reserve,
          std::to_string(r.texte_proportionnel),
          oui(r.barre_outils),
          oui(r.barre_etat),
          std::to_string(r.couleur_texte),
          std::to_string(r.couleur_fond),
          oui(r.volet_image),
          std::to_string(r.gauche),
          std::to_string(r.haut),
          std::to_string(r.largeur),
          std::to_string(r.hauteur),
          std::to_string(r.panneau_gauche),
          std::to_string(r.panneau_haut),
          oui(r.pas_a_pas),
          oui(r.vue_schematique)};
}

std::vector<std::string> ecrire_valeurs(const Options_extraction& o) {
  std::vector<std::string> v;
  v.reserve(kValeurs);
  for (int i = 1; i <= kValeurs; ++i) v.push_back(std::to_string(o.valeur(i)));
  return v;
}

Options_extraction lire_options(const Lignes& lignes) { return lire_bloc(lignes, kPremiereLigneOptions); }

Options_extraction lire_configuration(const Lignes& lignes, int n) {
  if (n < 1) n = 1;
  if (n > kConfigurations) return Options_extraction{};
  return lire_bloc(lignes, ligne_nom_configuration(n) + 1);
}

std::vector<std::string> noms_configurations(const Lignes& lignes) {
  std::vector<std::string> noms;
  for (int k = 1; k <= kConfigurations; ++k) noms.push_back(texte_ligne(lignes, ligne_nom_configuration(k)));
  return noms;
}

std::string remplacer_options(const Lignes& lignes, const Options_extraction& o) {
  Sortie s;
  copier_fenetre(s, lignes);
  for (const auto& v : ecrire_valeurs(o)) s.ecrire(v);
  for (int k = 1; k <= kConfigurations; ++k) {
    copier_ou(s, lignes, ligne_nom_configuration(k), "");
    copier_bloc_ou_defauts(s, lignes, ligne_nom_configuration(k) + 1);
  }
  // Lines past 335 belong to no known setting and are carried over as they are.
  for (int n = kLignesCompletes + 1; n <= static_cast<int>(lignes.size()); ++n) s.copier(lignes[n - 1]);
  return s.fin();
}

std::string remplacer_configuration(const Lignes& lignes, int n, std::string_view nom, const Options_extraction& o) {
  Sortie s;
  copier_fenetre(s, lignes);
  copier_bloc_ou_defauts(s, lignes, kPremiereLigneOptions);
  for (int k = 1; k <= kConfigurations; ++k) {
    const int ligne_nom = ligne_nom_configuration(k);
    if (k == n) {
      std::string propre(nom);
      // A line end inside the name would push the values below it down by a line, and they would
      // be read back in the wrong places.
      std::replace(propre.begin(), propre.end(), '\r', ' ');
      std::replace(propre.begin(), propre.end(), '\n', ' ');
      s.ecrire(propre);
      for (const auto& v : ecrire_valeurs(o)) s.ecrire(v);
    } else {
      copier_ou(s, lignes, ligne_nom, "");
      copier_bloc_ou_defauts(s, lignes, ligne_nom + 1);
    }
  }
  return s.fin();
}

std::string remplacer_fenetre(const Lignes& lignes, const Reglages_fenetre& r) {
  Sortie s;
  const auto nouvelles = ecrire_fenetre(r);
  for (int n = 1; n <= kLignesFenetre; ++n) {
    if (n == 3) copier_ou(s, lignes, 3, nouvelles[2]);
    else s.ecrire(nouvelles[n - 1]);
  }
  for (int n = kLignesFenetre + 1; n <= static_cast<int>(lignes.size()); ++n) s.copier(lignes[n - 1]);
  return s.fin();
}

}  // namespace ini
