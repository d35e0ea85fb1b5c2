#pragma once
// The ink-colour controls of the main window's character panel: the arrows
// Spin1(0..3) beside the three colour boxes and the tolerance gauge, the
// swatch's click and "Couleur des &caractères" (F7), which open the colour
// dialog. The boxes and the gauge mirror the settings object (their binding
// is made first); the swatch and the gauge's label show it.
class OCR;

namespace shell {

// Creates the arrows and installs the handlers on `f`. Call after the
// settings binding (lier_reglages_extraction).
void installer_encre(OCR& f);

}  // namespace shell
