/*
 * Takes a page number and shows that page by setting the viewer's page label, whose change does
 * the drawing. The viewer is disabled while this window is open, so Ok, Annuler and the close box
 * each call rendre_aide to give it back. A number out of range brings a message and leaves the
 * window open.
 */
#include "help/aide2.h"

#include <memory>

#include "common/cp1252.h"
#include "help/aide1.h"
#include "help/pages_aide.h"
#include "platform/dialogs.h"

namespace {

constexpr platform::Colour kRouge = 0x0000FF;

}  // namespace

aide2::aide2() {
  set_Caption("Atteindre une page");
  set_BorderStyle(platform::BorderStyle::Fixed);
  Move(5820, 3225, 3195, 1605);
  Etiquette1.set_Caption(cp1252::from_utf8("Tapez dans la zone de texte ci-dessous le numéro de page à etteindre."));
  Etiquette1.set_Alignment(platform::Alignment::Center);
  Etiquette1.set_WordWrap(true);
  Etiquette1.set_ForeColor(kRouge);
  Etiquette1.Move(120, 60, 2895, 435);
  Texte1.Move(1080, 540, 975, 285);
  Commande2.Move(240, 900, 1215, 315);
  Commande1.Move(1680, 900, 1215, 315);
  Texte1.KeyPress = [this](int& touche) {
    if (touche == platform::vbKeyReturn) {
      // Clearing the key keeps the text box from handling Return itself.
      touche = 0;
      atteindre_page();
    }
  };
  Commande2.Click = [this] { atteindre_page(); };
  Commande1.Click = [this] { Commande1_Click(); };
}

void aide2::Form_Load() {
  centre_on_screen();
  const std::string etiquette = aide_ ? aide_->Etiquette1.Caption() : "";
  Texte1.set_Text(std::string(fin_etiquette(etiquette)));
}

// Selects the whole number, so that typing replaces it.
void aide2::Form_Activate() {
  Texte1.set_SelStart(0);
  Texte1.set_SelLength(static_cast<int>(Texte1.Text().size()));
  Texte1.SetFocus();
}

void aide2::atteindre_page() {
  const int n = numero_en_tete(Texte1.Text());
  if (n < 1 || n > kDernierePageAide) {
    platform::msgbox(cp1252::from_utf8("Votre numéro de page doit être compris entre 1 et ") +
                         std::to_string(kDernierePageAide) + ".",
                     platform::vbOKOnly, cp1252::from_utf8("Numéro de page"));
    return;
  }
  if (aide_) aide_->Etiquette1.set_Caption(etiquette_page(n));
  // The viewer is enabled before this window goes; otherwise Windows could find it disabled and
  // activate another program's window.
  rendre_aide();
  Unload();
}

void aide2::Commande1_Click() {
  rendre_aide();
  Unload();
}

void aide2::Form_QueryUnload(int&, int unload_mode) {
  // The close box is "&Annuler".
  if (unload_mode == platform::vbFormControlMenu) rendre_aide();
}

void aide2::rendre_aide() {
  // Without a viewer set there is nothing to give back.
  if (!aide_) return;
  aide_->set_Enabled(true);
  aide_->Refresh();
}

namespace forms {
namespace {
platform::FormSlot<::aide2>& fenetre() {
  static platform::FormSlot<::aide2> w;
  return w;
}
}  // namespace

::aide2& aide2(::aide1& aide) {
  // The viewer is handed over through the slot's callback because Form_Load reads its label to
  // fill in the number.
  return fenetre()([&](::aide2& w) { w.set_aide(&aide); });
}
::aide2* aide2_existant() { return fenetre().peek(); }
void detruire_aide2() { fenetre().destroy(); }
}  // namespace forms
