/*
 * Edits a copy of the aid's linked text: loading fills the box, and the one button passes its
 * content back through the aid, closes the open files and unloads the form.
 */
#include "writing_aid/change_text.h"

#include "common/binary_file.h"
#include "writing_aid/ortho.h"

namespace {

constexpr int kLargeur = 7500;       // twips
constexpr int kHauteur = 5400;       // twips
constexpr int kHauteurBouton = 375;  // twips

}  // namespace

change_text::change_text() {
  set_Caption("Changement du texte.");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, kLargeur, kHauteur);
  Texte1.set_ScrollBars(3);
  Texte1.Move(0, 0, kLargeur, kHauteur - kHauteurBouton - 480);
  Commande4.Move(0, kHauteur - kHauteurBouton - 480, kLargeur, kHauteurBouton);
  Commande4.Click = [this] { valider_texte(); };
  set_way_out(Commande4);
}

void change_text::Form_Load() {
  centre_on_screen();
  // Without an aid, or when its link holds no text control, the box starts empty.
  Texte1.set_Text(aide_ && aide_->liens().texte ? aide_->liens().texte->Text() : std::string());
}

void change_text::Form_Activate() {
  if (aide_) aide_->set_Enabled(false);
}

void change_text::valider_texte() {
  if (aide_) aide_->retour_editeur(Texte1.Text());
  fichiers_ouverts().close_all();
  Unload();
}
