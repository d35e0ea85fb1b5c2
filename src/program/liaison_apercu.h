#pragma once
// The options window's share of the main window: it disables the main
// window while it is shown, shows the full-size page OCR.Image4 in its
// preview, and its page transforms replace the page in OCR.Image4, the work
// picture OCR.Image5 and the page view OCR.Dessin1.
class OCR;

namespace shell {

// Installs the links of the program's options window to `f`; they are
// removed when `f` is destroyed.
void lier_apercu(OCR& f);

}  // namespace shell
