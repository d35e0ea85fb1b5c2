// "Nouveau" (F2): a new page, once the text in hand has been saved or the
// user has said it need not be.
#include "common/cp1252.h"
#include "common/program.h"
#include "page/etat_extraction.h"
#include "page/etat_page.h"
#include "platform/dialogs.h"
#include "shell/main_window/OCR.h"
#include "shell/main_window/commandes.h"
#include "shell/main_window/commandes_internal.h"

namespace commandes {

namespace {

constexpr const char* kExporter = "E&xporter";

void vider(OCR& f) {
  Etat_extraction& e = etat_extraction();
  arreter_extraction(f);
  etat_page().page_separee = 0;
  e.code_police = 0;
  ceder();
  f.Texte1.set_Text("");
  f.Jauge2.set_Value(0);
  f.Etiquette3.set_Caption("Attente");
  f.Etiquette2.set_Caption("");
  f.Image4.set_Picture(platform::Picture());
  f.Image3.set_Picture(platform::Picture());
  f.Image3.Cls();
  f.Image5.set_Picture(platform::Picture());
  f.Dessin1.set_Picture(f.Image5.picture());
  e.page_chargee = platform::Picture();
  e.image4 = platform::Picture();
  e.image5 = platform::Picture();
}

void nouveau(OCR& f) {
  if (!f.Texte1.Text().empty()) {
    const std::string question = f.menu_enregistrer.Caption() == kExporter
                                     ? "Le texte en cours a été modifié. Faut-il mettre à jour l'enregistrement?"
                                     : "Le texte en cours a été modifié. Faut-il l'enregistrer?";
    const int r =
        platform::msgbox(cp1252::from_utf8(question), platform::vbYesNoCancel + platform::vbQuestion, "Enregsitrer");
    if (r == platform::vbCancel) return;
    if (r == platform::vbYes) {
      // Cleared only once the text is safe: written whole, or typed whole.
      const Issue_enregistrement issue = enregistrer(f);
      if (issue != Issue_enregistrement::enregistre && issue != Issue_enregistrement::exporte) return;
    }
  }
  vider(f);
}

}  // namespace

void installer_nouveau(OCR& f) {
  f.commande(f.menu_nouveau, [&f] { nouveau(f); });
}

}  // namespace commandes
