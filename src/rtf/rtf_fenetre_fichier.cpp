// The editor's save commands.
#include <cerrno>

#include "common/cp1252.h"
#include "common/echec_ecriture.h"
#include "common/systeme_fichiers.h"
#include "common/text_file.h"
#include "platform/clock.h"
#include "rtf/ecriture_rtf.h"
#include "rtf/rtf.h"

namespace {

const char* const kFiltre = "Doc RTF *.DOC|*.DOC|Format RTF *.RTF|*.RTF|Texte *.TXT|*.TXT|";

// The names that stand for no file: what the dialogs leave when cancelled.
bool sans_fichier(const std::string& nom, bool doc_aussi) {
  const std::string bas = cp1252::lower(nom);
  return bas.empty() || bas == "*.txt" || bas == "*.rtf" || (doc_aussi && bas == "*.doc");
}

Horodatage maintenant() {
  const platform::LocalTime t = platform::clock().now();
  return {t.year, t.month, t.day, t.hour, t.minute};
}

}  // namespace

void rtf::enregistrer_sous_rtf() {
  Dialogue1.FileName = "";
  Dialogue1.Filter = kFiltre;
  Dialogue1.FilterIndex = 1;
  Dialogue1.ShowSave();
  if (sans_fichier(Dialogue1.FileName, true)) return;
  ecrire_rtf();
}

void rtf::enregistrer_rtf() {
  if (Dialogue1.FileName == "*.TXT") enregistrer_sous_rtf();
  else ecrire_rtf();
}

void rtf::ecrire_rtf() {
  const std::string nom = Dialogue1.FileName;
  if (sans_fichier(nom, false)) {
    enregistrer_sous_rtf();
    return;
  }
  bool ecrit = false;
  {
    platform::Hourglass sablier;
    // Written beside the target and renamed over it: a failure leaves the
    // old file as it was, and the document keeps its permissions and link.
    ecrit = save_document(nom, contenu_fichier(doc_, polices_, nom, maintenant()));
  }
  if (!ecrit) {
    const int erreur = errno;
    platform::msgbox(cp1252::from_utf8("Le fichier ") + systeme::nom_affiche(nom) +
                         cp1252::from_utf8(" n'a pas pu être enregistré : ") + raison_echec_ecriture(erreur) + ".",
                     platform::vbExclamation, "Enregistrer");
  }
}
