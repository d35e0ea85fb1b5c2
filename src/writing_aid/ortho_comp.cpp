/*
 * Shows the progress of a word base compaction and reports how it ended. Loading the form arms a
 * timer, whose first tick runs compacter; that call does the whole job through
 * compacter_base_mots, which reports each phase to a callback. The label's caption is the state
 * shared by the click handler and the callback: a click changes it, and the later phases read it
 * to choose their own text. The form unloads itself once the result has been handled.
 */
#include "writing_aid/ortho_comp.h"

#include "common/cp1252.h"
#include "common/program.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "writing_aid/compactage_base.h"
#include "writing_aid/ortho_enr.h"

namespace {

constexpr int kLargeur = 4500;  // twips
constexpr int kHauteur = 1500;  // twips
constexpr platform::Colour kRouge = platform::rgb(255, 0, 0);

// Kept as one converted string because the click handler recognises the sorting phase by comparing
// the caption with it.
const std::string& tri() {
  static const std::string t = cp1252::from_utf8("Mise en ordre Alphabètique");
  return t;
}
constexpr const char* kFermetureTri = "Fermeture du tri";
constexpr const char* kFin = "Fin du compactage...";

}  // namespace

ortho_comp::ortho_comp() {
  set_Caption("Compactage");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, kLargeur, kHauteur);
  Etiquette1.set_Alignment(platform::Alignment::Center);
  Etiquette1.set_ForeColor(kRouge);
  Etiquette1.set_FontSize(9.75);
  Etiquette1.set_FontBold(true);
  Etiquette1.Move(120, 360, kLargeur - 360, 375);
  Etiquette1.Click = [this] {
    if (Etiquette1.Caption() == tri()) legende(kFermetureTri);
  };
  Minuterie1.set_Enabled(false);
  Minuterie1.Tick = [this] {
    // Switched off before the work starts: compacter handles events while it runs, and another
    // tick would start a second compaction inside the first.
    Minuterie1.set_Enabled(false);
    compacter();
  };
}

void ortho_comp::Form_Load() {
  centre_on_screen();
  Etiquette1.set_Caption("");
  Refresh();
  Minuterie1.set_Enabled(true);
}

void ortho_comp::legende(const std::string& texte) {
  Etiquette1.set_Caption(texte);
  // The compaction runs inside the timer's handler, so the label is redrawn at once instead of
  // waiting for that handler to return.
  Etiquette1.Refresh();
}

void ortho_comp::compacter() {
  const Resultat_compactage r = compacter_base_mots(dossier_programme(), [this](Phase_compactage p) {
    const std::string& avant = Etiquette1.Caption();
    switch (p) {
      case Phase_compactage::verification: legende(cp1252::from_utf8("Vérification des mots")); break;
      case Phase_compactage::tri:
        legende(tri());
        // A click on the label is taken here.
        platform::do_events_now();
        break;
      case Phase_compactage::definitions:
        // After a click during the sort, avant is kFermetureTri and kFin is shown; the synonyms
        // phase then finds kFin and keeps it. The comparison is made before legende replaces the
        // caption.
        legende(avant == kFermetureTri ? kFin : cp1252::from_utf8("Montée des définitions"));
        break;
      case Phase_compactage::synonymes:
        legende(avant == kFermetureTri || avant == kFin ? kFin : cp1252::from_utf8("Montée des synonymes"));
        break;
    }
  });
  switch (r.etat) {
    case Etat_compactage::fait: break;
    case Etat_compactage::aucun_mot:
      if (editeur_) {
        // The space makes the emptying that follows a real change even when the box was already
        // empty.
        editeur_->Texte3.set_Text(" ");
        editeur_->Texte3.set_Text("");
      }
      platform::msgbox(cp1252::from_utf8("Il n'y a plus aucun mot en mémoire."), platform::vbOKOnly,
                       cp1252::from_utf8("Résultat du compactage"));
      break;
    case Etat_compactage::illisible:
      platform::msgbox(cp1252::from_utf8("Le fichier \"") + r.fichier +
                           cp1252::from_utf8("\" ne peut pas être lu: la base de mots est laissée "
                                             "telle qu'elle était."),
                       platform::vbOKOnly, cp1252::from_utf8("Résultat du compactage"));
      break;
    case Etat_compactage::incomplete:
      platform::msgbox(cp1252::from_utf8("Le fichier \"") + r.fichier +
                           cp1252::from_utf8("\" est introuvable: la base de mots est laissée "
                                             "telle qu'elle était."),
                       platform::vbOKOnly, cp1252::from_utf8("Résultat du compactage"));
      break;
    case Etat_compactage::echec:
      platform::msgbox(cp1252::from_utf8("Le fichier \"") + r.fichier +
                           cp1252::from_utf8("\" ne peut pas être écrit: la base de mots est "
                                             "laissée telle qu'elle était."),
                       platform::vbOKOnly, cp1252::from_utf8("Résultat du compactage"));
      break;
  }
  // Reached after every outcome, so a failed compaction closes the window too, once its message is
  // dismissed.
  Unload();
}
