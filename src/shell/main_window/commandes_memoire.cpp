// The windows of the memory sets and editors behind their doors.
#include "memory_editors/multific.h"
#include "shell/main_window/OCR.h"
#include "shell/main_window/commandes_fenetres.h"
#include "shell/main_window/commandes_internal.h"

namespace commandes {

void installer_memoire(OCR& f) {
  auto& o = fenetres_outils();
  o.multific = []() -> platform::Form& {
    auto& w = forms::multific();
    w.set_principale(forms::OCR_existant());
    return w;
  };
}

}  // namespace commandes
