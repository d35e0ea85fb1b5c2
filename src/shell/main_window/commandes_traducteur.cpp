// The translator window behind the doors of "&Traducteur" and of the
// toolbar's translator button, with its two boxes.
#include "shell/main_window/OCR.h"
#include "shell/main_window/commandes_fenetres.h"
#include "shell/main_window/commandes_internal.h"
#include "translator/english.h"
#include "translator/french/etapes_fr.h"
#include "translator/grammaire_ang.h"
#include "translator/outils_trad.h"

namespace commandes {

void installer_traducteur(OCR&) {
  installer_etapes_ang();
  installer_etapes_francaises();
  installer_outils_traducteur();
}

void liens_outils_traducteur(Liens_outils& o) {
  o.english = []() -> platform::Form& {
    auto& w = forms::english();
    w.set_principale(forms::OCR_existant());
    return w;
  };
  o.texte_traducteur = [](bool francaise, const std::string& texte) {
    auto& w = forms::english();
    (francaise ? w.Texte1 : w.Texte2).set_Text(texte);
  };
}

}  // namespace commandes
