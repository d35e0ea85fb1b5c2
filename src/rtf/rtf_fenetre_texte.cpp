// The floating text window: shown and hidden by the show-text button, F2,
// its pop-up menu or its close box, dragged by its strip; the pop-up menus
// of the window and of the page, and the moves in which the window or the
// page follows the mouse over the grey view.
#include <cmath>

#include "rtf/nombres_rtf.h"
#include "rtf/rtf.h"

namespace {

// A window shown again stands this far in from the view's top right corner, pixels.
constexpr int kRetrait = 10;

// The modes of `mode_deplacement`.
constexpr int kAucunDeplacement = 0;
constexpr int kFenetreSuit = 1;
constexpr int kPageSuit = 2;

}  // namespace

void rtf::installer_fenetre_texte() {
  Image8.Click = [this] { basculer_fenetre_texte(); };
  afficher.Click = [this] { basculer_fenetre_texte(); };
  fermer_image9.Click = [this] { basculer_fenetre_texte(); };
  // The close box works also while the editor sets its own controls.
  Image13.Click = [this] { cacher_fenetre_texte(); };
  Image9.MouseDown = [this](int, int, double x, double y) { Image9_MouseDown(x, y); };
  Image9.MouseMove = [this](int boutons, int, double x, double y) { Image9_MouseMove(boutons, x, y); };
  Image9.DblClick = [this] { platform::PopupMenu(barre_image9); };
  Image10.MouseMove = [this](int, int, double x, double y) { noter_souris(x, y); };
  Image3.MouseMove = [this](int, int, double x, double y) { noter_souris(Image3.Left() + x, Image3.Top() + y); };
  Image10.DblClick = [this] { platform::PopupMenu(barre_image10); };
  Image3.DblClick = [this] { platform::PopupMenu(barre_image10); };
  deplacer_image9.Click = [this] { deplacer_Click(kFenetreSuit); };
  Deplacer_10.Click = [this] { deplacer_Click(kPageSuit); };
  Enregistrer_10.Click = [this] { ecrire_rtf(); };
  Enregistrer_sous_10.Click = [this] { enregistrer_sous_rtf(); };
  Image1.MouseMove = [this](int, int, double x, double y) { Image1_MouseMove(x, y); };
  // "&Annuler" of either menu has no action: choosing it only closes the menu.
}

void rtf::basculer_fenetre_texte() {
  if (etat_.maj_controles_en_cours == 1) return;
  if (Image8.element() == 2) montrer_fenetre_texte();
  else cacher_fenetre_texte();
}

void rtf::montrer_fenetre_texte() {
  Image9.Move(Image1.ScaleWidth() - kRetrait - Image9.Width(), kRetrait);
  Image9.set_Visible(true);
  Image8.montrer(1);
  afficher.set_Checked(true);
  copier_selection(Texte2, Texte1);
}

void rtf::cacher_fenetre_texte() {
  // The hidden copy takes the caret the user left in the edit box, so that
  // the typing that goes on into the copy starts where the caret was seen.
  copier_selection(Texte2, Texte1);
  Image9.set_Visible(false);
  copier_selection(Texte1, Texte2);
  Image8.montrer(2);
  afficher.set_Checked(false);
  Texte1.SetFocus();
}

void rtf::Image9_MouseDown(double x, double y) {
  etat_.prise_x = static_cast<float>(x);
  etat_.prise_y = static_cast<float>(y);
  etat_.fenetre_saisie = 1;
}

void rtf::Image9_MouseMove(int boutons, double x, double y) {
  noter_souris(x, y);
  if (boutons == 0 || etat_.fenetre_saisie == 0) return;
  // The grabbed point stays under the pointer.
  Image9.Move(Image9.Left() + static_cast<int>(std::trunc(x - etat_.prise_x)),
              Image9.Top() + static_cast<int>(std::trunc(y - etat_.prise_y)));
}

// The pointer position is kept in 16 bits, whole pixels.
void rtf::noter_souris(double x, double y) {
  etat_.souris_x = entier16(x);
  etat_.souris_y = entier16(y);
}

void rtf::deplacer_Click(int mode) {
  etat_.mode_deplacement = mode;
  // Disabled, the two pictures let the moves over them reach the view.
  Image9.set_Enabled(false);
  Image10.set_Enabled(false);
}

void rtf::Image1_MouseMove(double x, double y) {
  if (etat_.mode_deplacement == kAucunDeplacement) return;
  // The point last seen over the picture before the move began stays under the pointer.
  const int gauche = static_cast<int>(std::nearbyint(x)) - etat_.souris_x;
  const int haut = static_cast<int>(std::nearbyint(y)) - etat_.souris_y;
  if (etat_.mode_deplacement == kFenetreSuit) Image9.Move(gauche, haut);
  else if (etat_.mode_deplacement == kPageSuit) Image10.Move(gauche, haut);
}
