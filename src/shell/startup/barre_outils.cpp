#include "shell/startup/barre_outils.h"

#include "common/cp1252.h"
#include "common/program.h"
#include "common/text_file.h"

namespace shell {

namespace {
// Strip geometry (twips): the first button's left edge, the step from one
// button to the next, the gap after a group.
constexpr int kPremierBouton = 120;
constexpr int kPasBouton = 480;
constexpr int kEcartGroupe = 150;

// The items of each group in layout order.
const std::vector<std::vector<int>> kGroupes{{0}, {1, 2, 3}, {7, 4}, {5, 10}, {9, 8}, {12, 13}, {6, 11}};
// Button of item k.
constexpr std::array<int, kElementsBarre> kBoutons{0, 1, 3, 13, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};
}  // namespace

Coches_barre coches_barre_initiales() {
  return {true, true, true, false, true, true, true, true, false, false, false, true, false, false};
}

int bouton_de_l_element(int k) { return kBoutons.at(k); }

bool lire_barre(Coches_barre& coches) {
  const auto lignes = read_lines(chemin_programme(kFichierBarre));
  if (!lignes) return false;
  for (int k = 0; k < kElementsBarre; ++k)
    coches[k] = k < static_cast<int>(lignes->size()) && cp1252::lower((*lignes)[k]) == "vrai";
  return true;
}

bool ecrire_barre(const Coches_barre& coches) {
  std::vector<std::string> l;
  for (bool c : coches) l.push_back(c ? "Vrai" : "Faux");
  return write_lines_atomically(chemin_programme(kFichierBarre), chemin_programme("barre.tmp"), l);
}

std::array<Place_bouton, kElementsBarre> placer_boutons(const Coches_barre& coches) {
  std::array<Place_bouton, kElementsBarre> places{};
  int x = kPremierBouton;
  for (size_t g = 0; g < kGroupes.size(); ++g) {
    bool un = false;
    for (int k : kGroupes[g]) {
      if (!coches[k]) continue;
      places[kBoutons[k]] = {true, x};
      x += kPasBouton;
      un = true;
    }
    if (un && g + 1 < kGroupes.size()) x += kEcartGroupe;
  }
  return places;
}

bool traducteur_en_francais(int francais) { return francais != 0; }

}  // namespace shell
