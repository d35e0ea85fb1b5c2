// The save command: the result text saved as a text file, or typed into a
// companion program's paste window.
#include <cerrno>
#include <string>

#include "common/cp1252.h"
#include "common/echec_ecriture.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"
#include "platform/dialogs.h"
#include "platform/keystrokes.h"
#include "shell/main_window/OCR.h"
#include "shell/main_window/commandes.h"
#include "shell/main_window/commandes_internal.h"
#include "shell/main_window/export_touches.h"

namespace commandes {

namespace {

constexpr const char* kExporter = "E&xporter";
constexpr const char* kEnregistrerNormal = "E&nregistrer";
constexpr const char* kTitreQuestion = "Exportation possible";
constexpr const char* kQuestionKestrun =
    "La fenêtre de collage depuis fichier de Kestrun est active. Faut-il exporter vers celle-ci?";
constexpr const char* kQuestionVelk =
    "La fenêtre de collage depuis fichier du module de modification de VELK est active. Faut exporter vers celle-ci";

Issue_enregistrement exporter(OCR& f, const char* titre) {
  auto& clavier = platform::keystrokes();
  // The question took the front: the paste window is brought back before the
  // first key, and each key checks that it still is there.
  clavier.activate(titre);
  if (typer_texte(clavier, titre, f.Texte1.Text())) return Issue_enregistrement::exporte;
  platform::msgbox(cp1252::from_utf8("L'exportation s'est arrêtée: la fenêtre de collage n'est plus au premier plan."),
                   platform::vbExclamation, "Exportation");
  return Issue_enregistrement::echec;
}

Issue_enregistrement sauver(OCR& f) {
  platform::CommonDialog& d = Dialogue1();
  d.Filter = "Fichiers *.TXT|*.TXT|Tous fichiers *.*|*.*";
  d.FilterIndex = 1;
  // A name typed bare is saved as the one type the dialog offers.
  d.DefaultExt = "TXT";
  if (!d.ShowSave() || d.FileName.empty()) {
    d.FileName.clear();
    return Issue_enregistrement::annule;
  }
  return enregistrer_texte_dans(d.FileName, f.Texte1.Text()) ? Issue_enregistrement::enregistre
                                                             : Issue_enregistrement::echec;
}

// Yes: export into that window; No: go on; Cancel: end.
int demander(const char* question) {
  return platform::msgbox(cp1252::from_utf8(question), platform::vbYesNoCancel, kTitreQuestion);
}

}  // namespace

bool enregistrer_texte_dans(const std::string& chemin, const std::string& texte) {
  // Written beside the chosen file under a name of its own, then renamed
  // over it: the document keeps its permissions and its link.
  if (save_document(chemin, texte + "\r\n")) return true;
  platform::msgbox(message_texte_non_enregistre(chemin, errno), platform::vbExclamation, "Enregistrer");
  return false;
}

std::string message_texte_non_enregistre(const std::string& chemin, int erreur) {
  return cp1252::from_utf8("Le texte n'a pas pu être enregistré dans ") + systeme::nom_affiche(chemin) + " : " +
         raison_echec_ecriture(erreur) + ".";
}

platform::CommonDialog& Dialogue1() {
  static platform::CommonDialog d;
  return d;
}

Issue_enregistrement enregistrer(OCR& f) {
  Dialogue1().FileName.clear();
  auto& clavier = platform::keystrokes();
  if (f.menu_enregistrer.Caption() == kExporter) {
    if (clavier.activate(kFenetreVelk)) return exporter(f, kFenetreVelk);
    if (clavier.activate(kFenetreKestrun)) return exporter(f, kFenetreKestrun);
    f.menu_enregistrer.set_Caption(kEnregistrerNormal);
    return sauver(f);
  }
  if (clavier.activate(kFenetreKestrun)) {
    const int r = demander(kQuestionKestrun);
    if (r == platform::vbCancel) return Issue_enregistrement::annule;
    if (r == platform::vbYes) {
      f.menu_enregistrer.set_Caption(kExporter);
      return exporter(f, kFenetreKestrun);
    }
  }
  if (clavier.activate(kFenetreVelk)) {
    const int r = demander(kQuestionVelk);
    if (r == platform::vbCancel) return Issue_enregistrement::annule;
    if (r == platform::vbYes) {
      f.menu_enregistrer.set_Caption(kExporter);
      return exporter(f, kFenetreVelk);
    }
  }
  return sauver(f);
}

void installer_sauvegarde(OCR& f) {
  f.commande(f.menu_enregistrer, [&f] { enregistrer(f); });
}

}  // namespace commandes
