/*
 * Connects the macro module to the main window: a shared link record gives it the window, its
 * dialog and two callbacks, and three menu commands open the same form in different modes. The
 * record holds plain pointers into the window, so a guard released with the window clears them.
 */
#include "program/liaison_macros.h"

#include <memory>

#include "macros/charger.h"
#include "macros/executer_macro.h"
#include "shell/main_window/OCR.h"
#include "shell/main_window/chargement_ocr.h"

namespace shell {

void installer_macros(OCR& f) {
  OCR* o = &f;
  auto& liens = macros::liens_macros();
  liens.fenetre_principale = o;
  liens.dialogue_principal = &o->Dialogue1;
  liens.police_apprentissage = [o] { return police_apprentissage(*o); };
  liens.ajuster_page = [o] { ajuster_page(*o); };
  macros::installer_interpreteur();
  f.commande(f.menu_macro_exec, [] { forms::Charger().ouvrir(macros::kModeExecuter); });
  f.commande(f.menu_macro_enr, [] { forms::Charger().ouvrir(macros::kModeEnregistrer); });
  f.commande(f.menu_macro_sup, [] { forms::Charger().ouvrir(macros::kModeSupprimer); });
  struct Gardien {
    explicit Gardien(OCR* f) : fenetre(f) {}
    Gardien(const Gardien&) = delete;
    Gardien& operator=(const Gardien&) = delete;
    ~Gardien() {
      if (macros::liens_macros().fenetre_principale != fenetre) return;
      macros::liens_macros() = macros::Liens_macros{};
      // This link lives outside the record, so resetting the record alone would leave it set.
      macros::lien_execution_macro() = nullptr;
    }
    OCR* fenetre;
  };
  f.a_la_destruction(std::make_shared<Gardien>(o));
}

}  // namespace shell
