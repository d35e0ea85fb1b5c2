#pragma once
// The toolbar's 14 items: which buttons are shown (barre.zub) and where the
// shown ones stand in the strip.
#include <array>
#include <string>
#include <vector>

namespace shell {

constexpr int kElementsBarre = 14;
constexpr const char* kFichierBarre = "barre.zub";

// Check marks of menu_outil_c(0..13), item k at index k.
using Coches_barre = std::array<bool, kElementsBarre>;
// The marks a new program starts with.
Coches_barre coches_barre_initiales();

// Button shown by item k.
int bouton_de_l_element(int k);

// barre.zub read: line k + 1 checks item k exactly when it is "vrai" in any
// case; a missing line counts as unchecked. Nothing when the file cannot be opened.
bool lire_barre(Coches_barre& coches);
// barre.zub replaced by the 14 lines "Vrai" / "Faux", item 0 first.
bool ecrire_barre(const Coches_barre& coches);

// Where button b (0..13) stands: its left edge in twips, or hidden.
struct Place_bouton {
  bool visible = false;
  int gauche = 0;
  bool operator==(const Place_bouton&) const = default;
};
// Shown buttons in group order from 120 twips, 480 twips apart, 150 more
// after a group that shows at least one button.
std::array<Place_bouton, kElementsBarre> placer_boutons(const Coches_barre& coches);

// How long a button's hint stays in the status bar (ms).
constexpr int kDureeIndice = 4000;

// Whether the translator button puts the result text into the translator's
// French box: for any nonzero language flag (French correction data, -1 from
// the set chooser or 1 from a new multific.zub), else into its English box.
bool traducteur_en_francais(int francais);

}  // namespace shell
