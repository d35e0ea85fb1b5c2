#pragma once
// The macro window's share of the main window: the three items of
// "M&acros", the main window it enables again, its common dialog and the
// learning font for "..." of "Couleur" and "Police", and the fit of the page
// after a run that loaded one.
class OCR;

namespace shell {

// Installs the commands and the links on `f`; the links go with `f`.
void installer_macros(OCR& f);

}  // namespace shell
