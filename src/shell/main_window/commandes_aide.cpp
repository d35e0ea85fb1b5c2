// The help viewer behind the door of "&Aide" (F1) and of toolbar button 10:
// shown with the main window left enabled, only brought forward when open.
#include "help/aide1.h"
#include "shell/main_window/OCR.h"
#include "shell/main_window/commandes_fenetres.h"
#include "shell/main_window/commandes_internal.h"

namespace commandes {

void liens_outils_aide(Liens_outils& o) {
  o.aide1 = []() -> platform::Form& { return forms::aide1(); };
}

}  // namespace commandes
