// The editor's clipboard and insertion commands. They write the edit box,
// whose tracking moves the cells; those that add or remove line breaks move
// the tab stops of the paragraphs below.
#include <cerrno>

#include "common/binary_file.h"
#include "common/echec_ecriture.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "rtf/edition_rtf.h"
#include "rtf/rtf.h"

namespace {
const char* kTropLong = " Il n'est pas possible d'importer le texte complet.";
}  // namespace

int rtf::paragraphe_courant() const { return paragraphe_du_curseur(Texte2.Text(), Texte2.SelStart()); }

void rtf::remplacer_selection(const std::string& texte) {
  Texte2.set_SelText(texte);
  // The box's caret comes after the written text only once the tracking has
  // laid the page out. The hidden copy, where the typing goes on while the
  // floating window is hidden, takes it instead of the start its rewrite left
  // it at, and the caret bar and the ruler are brought to it.
  if (!texte2_visible()) {
    copier_selection(Texte2, Texte1);
  }
  dessiner_curseur();
  afficher_tabulations();
}

void rtf::copier_Click() { platform::clipboard().set_text(Texte2.SelText()); }

void rtf::couper_Click() {
  const std::string choisi = Texte2.SelText();
  const int n = nombre_sauts(choisi);
  if (n > 0) decaler_tabulations(doc_, paragraphe_courant(), -n);
  platform::clipboard().set_text(choisi);
  remplacer_selection("");
}

void rtf::coller_Click() {
  // An empty clipboard changes nothing, whatever the menu showed when it last opened.
  const std::string colle = platform::clipboard().text();
  if (colle.empty()) return;
  const int n = nombre_sauts(colle) - nombre_sauts(Texte2.SelText());
  if (n != 0) decaler_tabulations(doc_, paragraphe_courant(), n);
  remplacer_selection(colle);
}

void rtf::selectionner_tout_Click() {
  const int longueur = static_cast<int>(Texte2.Text().size());
  if (texte2_visible()) {
    Texte2.SetFocus();
  } else {
    // The hidden copy holds the caret the next key brings back into the box.
    Texte1.set_SelStart(0);
    Texte1.set_SelLength(longueur);
  }
  Texte2.set_SelStart(0);
  Texte2.set_SelLength(longueur);
}

void rtf::edition_Click() {
  coller.set_Enabled(!platform::clipboard().text().empty());
  const bool choix = Texte2.SelLength() > 0;
  copier.set_Enabled(choix);
  couper.set_Enabled(choix);
}

void rtf::inserrer_heure_Click() {
  const platform::LocalTime t = platform::clock().now();
  remplacer_selection(texte_heure(t.hour, t.minute, t.second));
}

void rtf::inserrer_date_Click() {
  const platform::LocalTime t = platform::clock().now();
  remplacer_selection(texte_date(t.day, t.month, t.year));
}

void rtf::Inserrer_tab_Click() { remplacer_selection("\t"); }

void rtf::Inserrer_ligne_Click() {
  decaler_tabulations(doc_, paragraphe_courant(), 1);
  const std::string t = Texte2.Text();
  const size_t s = std::min(static_cast<size_t>(std::max(Texte2.SelStart(), 0)), t.size());
  Texte2.set_Text(t.substr(0, s) + "\r\n" + t.substr(s));
}

void rtf::inserer_fichier_texte() {
  // A dialog of its own: the document keeps its name, so that Ctrl+S never
  // writes the document over the file inserted.
  platform::CommonDialog d;
  d.Filter = "Fichiers *.TXT|*.TXT;*.txt|Tous *.*|*.*";
  d.FilterIndex = 1;
  d.FileName = "*.TXT";
  d.ShowOpen();
  const std::string nom = d.FileName;
  if (nom.empty() || nom == "*.TXT" || d.Cancelled()) return;
  // No more than what could still fit: a longer file is refused as soon as
  // its reading passes that, a pipe or a device before anything is read.
  std::string octets;
  if (!read_whole_file(nom, octets, kOctetsImportationMax)) {
    const int erreur = errno;
    if (erreur == EFBIG) platform::msgbox(kTropLong, platform::vbOKOnly, "Importation interrompue");
    else if (erreur == EISDIR || erreur == kErreurPasOrdinaire)
      platform::msgbox(message_echec_lecture(nom, erreur), platform::vbExclamation, "Importation interrompue");
    return;
  }
  const std::string texte = texte_importe(octets);
  if (texte.size() + Texte2.Text().size() > static_cast<size_t>(kLimiteImportation)) {
    platform::msgbox(kTropLong, platform::vbOKOnly, "Importation interrompue");
    return;
  }
  remplacer_selection(texte);
}

void rtf::convertir_Click(int k) {
  if (Texte2.SelLength() == 0) return;
  // Each character is replaced where it stands, so each keeps its own look.
  const int debut = Texte2.SelStart();
  const std::string choisi = Texte2.SelText();
  const std::string converti = convertir_espaces(choisi, k == 0);
  if (converti == choisi) return;
  std::string nouveau = doc_.texte;
  nouveau.replace(static_cast<size_t>(debut), choisi.size(), converti);
  ecrire_textes(nouveau);
  doc_.texte = nouveau;
  for (size_t i = 0; i < converti.size(); ++i)
    doc_.cellules[static_cast<size_t>(debut) + i + 1].code = static_cast<uint8_t>(converti[i]);
  // The caret after the converted text, as a write of the selection leaves it.
  Texte2.set_SelStart(debut + static_cast<int>(converti.size()));
  Texte1.set_SelStart(Texte2.SelStart());
  relayer();
}
