#pragma once
// What the program's options window takes from the main window: the window
// it disables while it is shown, the full-size page it shows at each
// activation (OCR.Image4) and the replacement of the main window's pictures
// by a transformed page. The program's start-up installs them; until then
// (and in tests of the options window alone) they are empty.
#include <functional>

#include "page/transformations.h"
#include "platform/form.h"
#include "platform/picture.h"

struct Liens_fenetre_principale {
  platform::Form* fenetre = nullptr;
  std::function<platform::Picture()> page;
  std::function<void(const platform::Picture& page, Transformation t)> remplacer_page;
};

Liens_fenetre_principale& liens_fenetre_principale();
