/*
 * Builds the two-state pictures of the tool row's buttons and the control that shows one of them.
 * A 16-pixel icon, from the theme or drawn as a letter, is laid on a 22-pixel face whose edge
 * colours make it look raised or sunken. The resulting pair goes to the control through
 * set_images, and montrer then picks the one on display.
 */
#include "rtf/boutons_rtf.h"

#include <algorithm>

#include "platform/desktop.h"

namespace {

// The icon inside the frame, pixels.
constexpr int kTailleIcone = 16;
constexpr platform::Colour kClair = 0xFFFFFF;
constexpr platform::Colour kSombre = 0x808080;
constexpr platform::Colour kFond = 0xE0E0E0;
// The colour button's bar: red.
constexpr platform::Colour kBarre = 0x0000C0;
// A hidden window's button is shown this much lighter, in grey.
constexpr int kEclaircissement = 110;

// `icone` on a button face, raised or sunken (pressed: one pixel lower and right).
platform::Picture sur_cadre(const platform::Picture& icone, bool enfonce) {
  const int n = kTailleBouton;
  platform::Picture p(n, n, kFond);
  // The margin comes from the width alone and serves both axes, so icons are expected to be
  // square: (22 - 16) / 2 = 3, or 4 when pressed.
  const int decalage = (n - icone.width()) / 2 + (enfonce ? 1 : 0);
  for (int y = 0; y < icone.height(); ++y)
    for (int x = 0; x < icone.width(); ++x) p.set_pixel(x + decalage, y + decalage, icone.pixel(x, y));
  // Light on the top and left edges reads as raised; swapping the two colours reads as sunken.
  const platform::Colour haut = enfonce ? kSombre : kClair;
  const platform::Colour bas = enfonce ? kClair : kSombre;
  p.line(0, 0, n - 1, 0, haut);
  p.line(0, 0, 0, n - 1, haut);
  p.line(0, n - 1, n - 1, n - 1, bas);
  p.line(n - 1, 0, n - 1, n - 1, bas);
  return p;
}

platform::Picture lettre(const char* texte, bool gras, bool italique, bool souligne) {
  // Same background as the button face, so the letter's square does not show once framed.
  platform::Picture p(kTailleIcone, kTailleIcone, kFond);
  platform::FontSpec f;
  f.size = 9;
  f.bold = gras;
  f.italic = italique;
  f.underline = souligne;
  p.print_text(3, 1, texte, f, 0x000000);
  return p;
}

platform::Picture grise(platform::Picture p) {
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      const platform::Colour c = p.pixel(x, y);
      const int gris = ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF)) / 3;
      // Black becomes 110; an average of 145 or more is capped at 255, white.
      const int v = std::min(255, gris + kEclaircissement);
      p.set_pixel(x, y, platform::rgb(v, v, v));
    }
  }
  return p;
}

}  // namespace

Bouton_image::Bouton_image(platform::Container& c) : PictureBox(c) {
  set_BorderStyle(0);
  set_ScaleMode(platform::ScaleMode::Pixels);
}

void Bouton_image::set_images(const platform::Picture& element1, const platform::Picture& element2) {
  images_[0] = element1;
  images_[1] = element2;
  // Shows the current element again, so new pictures appear without changing the state.
  montrer(element_);
}

void Bouton_image::montrer(int element) {
  // Any value other than 2 counts as 1, which keeps the index within images_.
  element_ = element == 2 ? 2 : 1;
  set_Picture(images_[element_ - 1]);
}

Images_bouton images_style(const char* icone, const char* texte) {
  platform::Picture i = platform::theme_icon(icone, kTailleIcone);
  if (i.empty()) {
    const std::string t = texte;
    // Only "G", "I" and "S" get a style (bold, italic, underlined); other text is drawn plain.
    i = lettre(texte, t == "G", t == "I", t == "S");
  }
  return {sur_cadre(i, false), sur_cadre(i, true)};
}

Images_bouton images_couleur() {
  platform::Picture i = lettre("A", true, false, false);
  // Drawn before framing, so the bar moves with the letter when pressed.
  i.box(2, kTailleIcone - 4, kTailleIcone - 3, kTailleIcone - 2, kBarre, true);
  return {sur_cadre(i, false), sur_cadre(i, true)};
}

Images_bouton images_texte() {
  platform::Picture i = platform::theme_icon("accessories-text-editor", kTailleIcone);
  if (i.empty()) i = lettre("T", false, false, false);
  // Both frames are raised: here `enfonce` holds the greyed picture, not a sunken one.
  return {sur_cadre(i, false), sur_cadre(grise(i), false)};
}
