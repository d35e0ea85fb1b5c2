// The windows of the memory sets and editors behind their doors.
#include "memory_editors/editer_fenetre.h"
#include "memory_editors/forme_fenetre.h"
#include "memory_editors/multific.h"
#include "shell/main_window/OCR.h"
#include "shell/main_window/commandes_fenetres.h"
#include "shell/main_window/commandes_internal.h"

namespace commandes {

namespace {
// The memory editors reach the main window through what the door gives them:
// the window itself and the picture of its character view.
template <class Fenetre>
Fenetre& relier(Fenetre& w) {
  ::OCR* principale = forms::OCR_existant();
  w.set_principale(principale);
  w.set_vue_caractere(principale ? &principale->Image2.picture() : nullptr);
  return w;
}
}  // namespace

void liens_outils_memoire(Liens_outils& o) {
  o.multific = []() -> platform::Form& {
    auto& w = forms::multific();
    w.set_principale(forms::OCR_existant());
    return w;
  };
  o.editer = []() -> platform::Form& { return relier(forms::editer()); };
  o.forme = []() -> platform::Form& { return relier(forms::forme()); };
}

}  // namespace commandes
