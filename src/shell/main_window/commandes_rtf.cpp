// The RTF editor behind the door of "Exportation &RTF", of toolbar button 9
// and of "&Convertir en texte RTF", with what it reads of the main window.
#include "page/reglages_extraction.h"
#include "recognition/encre.h"
#include "recognition/separation.h"
#include "rtf/liens_rtf.h"
#include "rtf/rtf.h"
#include "shell/main_window/OCR.h"
#include "shell/main_window/commandes_fenetres.h"
#include "shell/main_window/commandes_internal.h"
#include "shell/main_window/propos.h"

namespace commandes {

void liens_outils_rtf(Liens_outils& o) {
  o.rtf = []() -> platform::Form& {
    // Filled at each opening: the editor outlives no main window.
    Liens_rtf& l = liens_rtf();
    ::OCR* f = forms::OCR_existant();
    l.principale = f;
    l.texte = [f] { return f ? f->Texte1.Text() : std::string(); };
    l.couleur_encre = [] { return couleur_echantillon(reglages_extraction()); };
    l.table = []() -> const table_car_t& { return table_car(); };
    l.propos = []() -> platform::Form& { return forms::propos(); };
    return forms::rtf();
  };
}

}  // namespace commandes
