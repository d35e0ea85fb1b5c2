// The editor's text boxes: every edit tracked against the document, the caret
// placed by a click on the page, and the attributes at the caret shown.
#include "rtf/disposition.h"
#include "rtf/nombres_rtf.h"
#include "rtf/rtf.h"
#include "rtf/suivi.h"

void rtf::suivre(const std::string& nouveau, bool depuis_copie) {
  if (nouveau == doc_.texte) return;
  suivre_modification(doc_.texte, nouveau, doc_.cellules, doc_.defaut);
  doc_.texte = nouveau;
  ecrire_textes(nouveau);
  // Typed into the hidden copy, the edit brings the edit box's caret with it.
  if (depuis_copie) {
    copier_selection(Texte1, Texte2);
  }
  disposer_page();
  dessiner_curseur();
}

void rtf::Texte2_Change() {
  if (!ecriture_textes_) suivre(Texte2.Text(), false);
}

// Typing into the hidden copy is an edit of the document like any other.
void rtf::Texte1_Change() {
  if (!ecriture_textes_) suivre(Texte1.Text(), true);
}

void rtf::placer_curseur(double x, double y) {
  const double z = zoom();
  const Cadre_marche cadre = cadre_ecran(z, page_ecran(doc_.page, z).zone.largeur, etat_.page_a_ajuster == 1);
  const std::optional<int> p = position_clic(doc_, cadre, cache_, x, y);
  if (!p) return;
  Texte1.set_SelStart(*p);
  Texte2.set_SelStart(*p);
  if (texte2_visible()) Texte2.SetFocus();
  else Texte1.SetFocus();
  dessiner_curseur();
  afficher_tabulations();
}

void rtf::Image3_MouseUp(double x, double y) { placer_curseur(x, y); }

void rtf::Image10_MouseUp(double x, double y) {
  // Releases on the margins count as ones at the text area's edge: its left
  // edge left of it, its right edge anywhere else.
  placer_curseur(x < Image3.Left() ? 0 : Image3.Width(), y - Image3.Top());
}

void rtf::afficher_attributs_curseur() {
  etat_.maj_controles_en_cours = 1;
  dessiner_curseur();
  const Cellule_rtf& c = doc_.cellule(Texte2.SelStart() + 1);
  const struct {
    int16_t valeur;
    platform::MenuItem* item;
    Bouton_image* bouton;
  } styles[] = {{c.gras, &gras, &Image5},
                {c.italique, &italique, &Image6},
                {c.souligne, &souligné, &Image7},
                {c.barre, &barre, nullptr}};
  for (const auto& s : styles) {
    s.item->set_Checked(s.valeur == 1);
    if (s.bouton) s.bouton->montrer(s.valeur == 1 ? 2 : 1);
  }
  ListeModifiable1.set_ListIndex(c.police);
  ListeModifiable2.set_Text(texte_decimal(c.taille));
  afficher_tabulations();
  etat_.maj_controles_en_cours = 0;
}
