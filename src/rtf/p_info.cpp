/*
 * Builds the editor's fixed "about" window: a picture, three texts, a line and a button, all laid
 * out in the constructor. The button and the loss of activation both end in Unload. The functions
 * in `forms` share one slot, through which the window is obtained, looked up or destroyed.
 */
#include "rtf/p_info.h"

#include "common/cp1252.h"
#include "platform/desktop.h"

namespace {
// The picture's side: 1050 twips.
constexpr int kImagePixels = 70;
// Equals kImagePixels at 15 twips to the pixel, so the two constants have to change together.
constexpr int kImageTwips = 1050;
}  // namespace

p_info::p_info() {
  set_Caption("A propos de convertisseur RTF");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, 4965, 3630);
  // The desktop theme may have no such icon; an empty picture is then replaced by one drawn here,
  // of the same size.
  platform::Picture image = platform::theme_icon("accessories-text-editor", kImagePixels);
  if (image.empty()) {
    // A sheet with lines of text, of our own.
    image = platform::Picture(kImagePixels, kImagePixels, 0xFFFFFF);
    // Text lines at y = 12, 21, 30, 39, 48 and 57; the next, 66, would fall outside the limit of
    // 62.
    for (int y = 12; y < kImagePixels - 8; y += 9) image.line(10, y, kImagePixels - 12, y, 0x404040);
    image.line(0, 0, kImagePixels - 1, 0, 0);
    image.line(0, kImagePixels - 1, kImagePixels - 1, kImagePixels - 1, 0);
    image.line(0, 0, 0, kImagePixels - 1, 0);
    image.line(kImagePixels - 1, 0, kImagePixels - 1, kImagePixels - 1, 0);
  }
  Image1.set_Stretch(true);
  Image1.set_Picture(image);
  Image1.Move(120, 120, kImageTwips, kImageTwips);
  // The literals are UTF-8 in the source, while the labels are given cp1252 text, so accented
  // captions need this conversion.
  Etiquette1.set_Caption(cp1252::from_utf8(
      "Le convertisseur RTF de Scrivok n'est pas un traitement de texte. Il n'est là, en principe que pour vous "
      "permettre d'obtenir une mise en forme depuis l'extraction."));
  Etiquette1.Move(1290, 120, 3510, 1050);
  Etiquette2.set_Caption(cp1252::from_utf8(
      "Bien qu'il propose de nombreuses fonctions et possibilités, il sera préférable d'utiliser un traitement de "
      "texte notemment pour les mises en pages... "));
  Etiquette2.Move(120, 1260, 4680, 615);
  Ligne1.set_points(120, 1950, 4800, 1950);
  Etiquette3.set_Caption(cp1252::from_utf8(
      "Ce convertisseur vous propose, avant tout, un dégrossissement puis une première sortie sur papier ou sur "
      "fichier de votre texte en donnant un ordre d'idées sur la taille et la positon des caractères dans une "
      "page."));
  Etiquette3.Move(120, 2040, 4680, 855);
  for (platform::Label* l : {&Etiquette1, &Etiquette2, &Etiquette3}) l->set_WordWrap(true);
  Commande1.Move(3720, 2940, 1080, 330);
  Commande1.Click = [this] { Unload(); };
}

void p_info::Form_Load() { centre_on_screen(); }

void p_info::Form_Deactivate() { Unload(); }

namespace forms {
namespace {
// Inside `forms`, p_info names the accessor function, so the class has to be written ::p_info. The
// static slot is built at the first call.
platform::FormSlot<::p_info>& slot_p_info() {
  static platform::FormSlot<::p_info> s;
  return s;
}
}  // namespace
::p_info& p_info() { return slot_p_info()(); }
::p_info* p_info_existant() { return slot_p_info().peek(); }
void detruire_p_info() { slot_p_info().destroy(); }
}  // namespace forms
