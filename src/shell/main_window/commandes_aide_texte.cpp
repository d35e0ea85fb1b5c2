// The writing aid behind its two doors: "Aide au te&xte" and the text menu's
// "&Aide au texte", which hands it the selection to look up.
#include "shell/main_window/OCR.h"
#include "shell/main_window/commandes_fenetres.h"
#include "shell/main_window/commandes_internal.h"
#include "writing_aid/fenetres_aide.h"

namespace commandes {

void installer_aide_texte(OCR& f) {
  auto& o = liens_outils();
  // The aid reads the result text at its Load: it knows its host first.
  o.ortho = [&f]() -> platform::Form& { return forms::ortho({&f, &f.Texte1}); };
  o.mot_aide = [&f](const std::string& mot) { forms::ortho({&f, &f.Texte1}).ListeModifiable1.set_Text(mot); };
}

}  // namespace commandes
