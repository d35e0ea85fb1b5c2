#pragma once
// A complete scrivok.ini whose every line can be told apart, with names that
// hold what a careless rewrite would mangle.
#include <string>
#include <vector>

#include "common/records.h"

namespace fixtures {

// Options unlike the defaults in every value, shifted by `k` so two blocks differ.
inline Options_extraction options_reperables(int k) {
  Options_extraction o;
  o.filtre_aucun = 0;
  o.filtre_ou = -1;
  o.forme_commencer = 0;
  o.forme_apres = -1;
  o.largeur_filtre = 10 + k;
  o.hauteur_filtre = 20 + k;
  o.taille_image = 50 + k;
  o.tolerance_ocr = 90 + k % 10;
  o.tolerance_maxi = 80 + k % 10;
  o.points_mini = 30 + k;
  o.points_maxi = 3000 + k;
  o.rapport_mini = 3 + k;
  o.rapport_maxi = 300 + k;
  o.recherche_minimale = 0;
  o.formes_adaptees = 1;
  o.niveau_orthographe = 35;
  o.rechercher_existants = 1;
  o.afficher_deroulement = 0;
  o.pas_a_pas = -1;
  o.tolerance_couleur = 60 + k;
  o.encre_rouge = 100 + k;
  o.encre_vert = 110 + k;
  o.encre_bleu = 120 + k;
  o.sans_espaces = 1;
  o.tolerance_forme_0 = 0;
  return o;
}

inline std::vector<std::string> lignes_bloc(const Options_extraction& o) {
  std::vector<std::string> v;
  for (int n = 1; n <= Options_extraction::kNombre; ++n) v.push_back(std::to_string(o.valeur(n)));
  return v;
}

inline std::vector<std::string> lignes_fenetre() {
  return {"1",    "0",        "r\xe9serv\xe9, \"tel quel\"",
          "1",    "Vrai",     "Faux",
          "255",  "16777215", "Vrai",
          "120",  "240",      "9000",
          "7000", "15",       "30",
          "Faux", "Vrai"};
}

// Configuration k (1..10) is named noms[k-1] and holds options_reperables(k).
inline std::vector<std::string> noms_delicats() {
  return {"Premier",
          "Deux, avec virgule",
          "\"Entre guillemets\"",
          "   Espaces devant",
          "",
          "Six",
          "S\xe9pt \xe0 accents",
          "Huit",
          "Neuf",
          "Dix"};
}

// The complete file as lines (without ends): window lines, the current
// block options_reperables(0), the ten configurations.
inline std::vector<std::string> fichier_complet() {
  auto lignes = lignes_fenetre();
  for (auto& l : lignes_bloc(options_reperables(0))) lignes.push_back(l);
  const auto noms = noms_delicats();
  for (int k = 1; k <= 10; ++k) {
    lignes.push_back(noms[k - 1]);
    for (auto& l : lignes_bloc(options_reperables(k))) lignes.push_back(l);
  }
  return lignes;
}

inline std::string avec_fins(const std::vector<std::string>& lignes) {
  std::string s;
  for (const auto& l : lignes) s += l + "\r\n";
  return s;
}

}  // namespace fixtures
