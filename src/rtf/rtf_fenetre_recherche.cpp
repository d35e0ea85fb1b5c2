// The editor's side of find and replace: the four commands that open the
// find window, and the text it writes back.
#include "rtf/rem_che.h"
#include "rtf/rtf.h"

void rtf::ouvrir_recherche(const std::string& mode, bool legende_apres) {
  ::rem_che& f = forms::rem_che();
  if (!legende_apres) f.set_Caption(mode);
  f.Show();
  if (legende_apres) f.set_Caption(mode);
}

void rtf::reprendre_texte(const std::string& texte, const std::vector<Modification>& modifications, int sel_start,
                          int sel_length) {
  // The changes must lead from the document's text to the one written back;
  // otherwise the whole write-back is tracked as one edit.
  bool enchaine = true;
  int longueur = doc_.longueur();
  for (const Modification& m : modifications) {
    enchaine = enchaine && m.l1 == longueur;
    longueur = m.l2;
  }
  enchaine = enchaine && longueur == static_cast<int>(texte.size());
  if (enchaine && !modifications.empty()) {
    for (const Modification& m : modifications) appliquer_modification(m, {}, doc_.cellules, doc_.defaut);
    doc_.assurer_cellules(static_cast<int>(texte.size()) + 1);
    for (size_t i = 0; i < texte.size(); ++i) doc_.cellules[i + 1].code = static_cast<uint8_t>(texte[i]);
    doc_.texte = texte;
  } else if (texte != doc_.texte) {
    suivre_modification(doc_.texte, texte, doc_.cellules, doc_.defaut);
    doc_.texte = texte;
  }
  ecrire_textes(doc_.texte);
  if (texte2_visible()) Texte2.SetFocus();
  for (platform::TextBox* t : {&Texte2, &Texte1}) {
    t->set_SelStart(sel_start);
    t->set_SelLength(sel_length);
  }
  disposer_page();
  dessiner_curseur();
}
