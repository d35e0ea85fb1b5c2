#include "common/records.h"

void Image_car::poser(int x, int y, bool encre) {
  const auto masque = static_cast<uint8_t>(0x80 >> (x % 8));
  auto& b = octets[y * kOctetsLigne + x / 8];
  b = encre ? (b | masque) : (b & ~masque);
}

std::vector<std::string> Image_car::lignes() const {
  std::vector<std::string> out(kLignes, std::string(kColonnes, ' '));
  for (int y = 0; y < kLignes; ++y)
    for (int x = 0; x < kColonnes; ++x)
      if (encre(x, y)) out[y][x] = '!';
  return out;
}

Image_car Image_car::depuis_lignes(const std::vector<std::string>& lignes) {
  Image_car img;
  for (int y = 0; y < kLignes && y < static_cast<int>(lignes.size()); ++y)
    for (int x = 0; x < kColonnes && x < static_cast<int>(lignes[y].size()); ++x)
      if (lignes[y][x] == '!') img.poser(x, y, true);
  return img;
}

signature_forme signature_forme::depuis(const grille_forme& g) {
  signature_forme s;
  for (int i = 0; i < 128; ++i)
    s.octets[i / 4] = static_cast<uint8_t>(s.octets[i / 4] | ((g.cases[i] & 3) << (2 * (i % 4))));
  return s;
}

namespace {
using Champ = int Options_extraction::*;
constexpr std::array<Champ, Options_extraction::kNombre> kChamps = {
    &Options_extraction::filtre_aucun,       &Options_extraction::filtre_et,
    &Options_extraction::filtre_ou,          &Options_extraction::filtre_coller,
    &Options_extraction::forme_commencer,    &Options_extraction::forme_terminer,
    &Options_extraction::forme_apres,        &Options_extraction::largeur_filtre,
    &Options_extraction::hauteur_filtre,     &Options_extraction::taille_image,
    &Options_extraction::tolerance_ocr,      &Options_extraction::tolerance_maxi,
    &Options_extraction::points_mini,        &Options_extraction::points_maxi,
    &Options_extraction::rapport_mini,       &Options_extraction::rapport_maxi,
    &Options_extraction::recherche_minimale, &Options_extraction::formes_adaptees,
    &Options_extraction::niveau_orthographe, &Options_extraction::rechercher_existants,
    &Options_extraction::afficher_deroulement, &Options_extraction::pas_a_pas,
    &Options_extraction::tolerance_couleur,  &Options_extraction::encre_rouge,
    &Options_extraction::encre_vert,         &Options_extraction::encre_bleu,
    &Options_extraction::sans_espaces,       &Options_extraction::tolerance_forme_0,
};
}  // namespace

int& Options_extraction::valeur(int n) { return this->*kChamps.at(n - 1); }
int Options_extraction::valeur(int n) const { return this->*kChamps.at(n - 1); }

std::array<int, Options_extraction::kNombre> Options_extraction::valeurs() const {
  std::array<int, kNombre> v{};
  for (int i = 0; i < kNombre; ++i) v[i] = this->*kChamps[i];
  return v;
}

Options_extraction Options_extraction::depuis(const std::array<int, kNombre>& v) {
  Options_extraction o;
  for (int i = 0; i < kNombre; ++i) o.*kChamps[i] = v[i];
  return o;
}
