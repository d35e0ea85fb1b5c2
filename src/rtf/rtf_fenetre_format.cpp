// The editor's character formatting: styles, strike, colour, face and size
// over the selected characters of the edit box.
#include <algorithm>

#include "rtf/nombres_rtf.h"
#include "rtf/rtf.h"

namespace {
constexpr platform::Colour kBlanc = 0xFFFFFF;
constexpr double kPasTaille = 1.2;
}  // namespace

// Cells count from 1 while SelStart counts from 0, so a caret at 4 with 3 characters selected
// gives cells 5 to 7. With nothing selected fin is debut - 1, and the callers' loops then run zero
// times. The cells up to fin are ensured here, before a caller indexes them.
std::pair<int, int> rtf::cellules_choisies() {
  const int debut = Texte2.SelStart() + 1;
  const int fin = Texte2.SelStart() + Texte2.SelLength();
  doc_.assurer_cellules(fin);
  return {debut, fin};
}

// The layout does not move the caret bar, so the bar is placed after it, from the new positions.
void rtf::relayer() {
  disposer_page();
  dessiner_curseur();
}

// Element 1 of the button stands for the style off and element 2 for on. The member pointer lets
// bold, italic and underline share this code, each with its own button and menu item.
void rtf::basculer_style(int16_t Cellule_rtf::*champ, Bouton_image& bouton, platform::MenuItem& item) {
  if (etat_.maj_controles_en_cours == 1) return;
  // The button's state gives the direction, whatever the cells hold.
  const bool allumer = bouton.element() == 1;
  // The button and the menu item flip even when no character is selected; the page is laid out
  // again only if a cell really changed.
  item.set_Checked(allumer);
  bouton.montrer(allumer ? 2 : 1);
  const int16_t valeur = allumer ? 1 : 0;
  const auto [debut, fin] = cellules_choisies();
  bool change = false;
  for (int p = debut; p <= fin; ++p) {
    int16_t& v = doc_.cellules[static_cast<size_t>(p)].*champ;
    if (v != valeur) {
      v = valeur;
      change = true;
    }
  }
  if (change) relayer();
}

// Strike has no button, so the check mark of its menu item holds the state and gives the direction
// for the whole selection, even a mixed one.
void rtf::barre_Click() {
  if (etat_.maj_controles_en_cours == 1) return;
  const bool allumer = !barre.Checked();
  barre.set_Checked(allumer);
  const auto [debut, fin] = cellules_choisies();
  for (int p = debut; p <= fin; ++p) doc_.cellules[static_cast<size_t>(p)].barre = allumer ? 1 : 0;
  relayer();
}

// Element 1 means a chosen colour is ready to be taken off: the click puts the selection back to
// colour 0 and shows element 2. From there the next click opens the colour dialog, which shows
// element 1 again.
void rtf::Image12_Click() {
  if (etat_.maj_controles_en_cours == 1) return;
  if (Image12.element() != 1) {
    choisir_couleur();
    return;
  }
  Image12.montrer(2);
  const auto [debut, fin] = cellules_choisies();
  for (int p = debut; p <= fin; ++p) doc_.cellules[static_cast<size_t>(p)].couleur = 0;
  relayer();
}

void rtf::choisir_couleur() {
  // White is the preset, so a cancel and a choice of white alike change nothing.
  Dialogue1.Color = kBlanc;
  Dialogue1.ShowColor();
  const platform::Colour c = Dialogue1.Color;
  if (c == kBlanc) return;
  Image12.montrer(1);
  const auto [debut, fin] = cellules_choisies();
  // Cells keep the colour as a float, which holds every whole number up to 0xFFFFFF exactly.
  for (int p = debut; p <= fin; ++p) doc_.cellules[static_cast<size_t>(p)].couleur = static_cast<float>(c);
  relayer();
}

// The dialog starts from what the controls show, not from the cells. Its answer goes back through
// the same routines as the buttons and the face list, so controls and cells change together.
void rtf::choisir_police() {
  platform::CommonDialog& d = Dialogue1;
  d.FontName = ListeModifiable1.Text();
  d.FontBold = Image5.element() != 1;
  d.FontItalic = Image6.element() != 1;
  d.FontUnderline = Image7.element() != 1;
  d.FontStrikethru = false;
  // A size box without a readable number opens the dialog at size 0.
  d.FontSize = lire_decimal(ListeModifiable2.Text()).value_or(0);
  // A cancelled dialog changes nothing at all.
  if (!d.ShowFont()) return;
  ListeModifiable2.set_Text(texte_decimal(static_cast<float>(d.FontSize)));
  // A face missing from the list leaves the cells' face as it was.
  for (int k = 0; k < ListeModifiable1.ListCount(); ++k) {
    if (ListeModifiable1.List(k) != d.FontName) continue;
    // The face chosen is applied even when its entry is the current one.
    etat_.maj_controles_en_cours = 1;
    // With the flag raised ListeModifiable1_Click returns at once, so the face is applied by the
    // explicit call below and not by the handler.
    ListeModifiable1.set_ListIndex(k);
    etat_.maj_controles_en_cours = 0;
    appliquer_police();
  }
  const struct {
    bool voulu;
    Bouton_image* bouton;
    platform::MenuItem* item;
    int16_t Cellule_rtf::*champ;
  } styles[] = {{d.FontBold, &Image5, &gras, &Cellule_rtf::gras},
                {d.FontItalic, &Image6, &italique, &Cellule_rtf::italique},
                {d.FontUnderline, &Image7, &souligné, &Cellule_rtf::souligne}};
  // basculer_style reverses whatever the button shows, so it is called only where button and wish
  // differ: bold wanted and already on must be skipped, or it would be turned off.
  for (const auto& s : styles)
    if (s.bouton->element() == 1 && s.voulu) basculer_style(s.champ, *s.bouton, *s.item);
  for (const auto& s : styles)
    if (s.bouton->element() == 2 && !s.voulu) basculer_style(s.champ, *s.bouton, *s.item);
}

// A cell stores its face as the index in the list. An index below 0 means no entry is current, and
// nothing is changed.
void rtf::appliquer_police() {
  const int k = ListeModifiable1.ListIndex();
  if (k < 0) return;
  const auto [debut, fin] = cellules_choisies();
  for (int p = debut; p <= fin; ++p) doc_.cellules[static_cast<size_t>(p)].police = static_cast<int16_t>(k);
  relayer();
}

void rtf::ListeModifiable1_Click() {
  if (etat_.maj_controles_en_cours == 1) return;
  appliquer_police();
}

void rtf::appliquer_taille() {
  // A text without a number, or a size of 0 or less, changes nothing.
  const std::optional<double> t = lire_decimal(ListeModifiable2.Text());
  // Written as a negated comparison so that a NaN, which compares false with everything, is
  // refused too.
  if (!t || !(*t > 0)) return;
  const auto [debut, fin] = cellules_choisies();
  for (int p = debut; p <= fin; ++p) doc_.cellules[static_cast<size_t>(p)].taille = static_cast<float>(*t);
  relayer();
}

void rtf::ListeModifiable2_Click() {
  if (etat_.maj_controles_en_cours == 1) return;
  appliquer_taille();
}

void rtf::ListeModifiable2_KeyDown(int key_code) {
  if (key_code == platform::vbKeyReturn) appliquer_taille();
}

// Each cell is scaled from its own size, so a mixed selection keeps its proportions: 10 and 20
// become 12 and 24.
void rtf::changer_tailles(bool plus_grand) {
  const auto [debut, fin] = cellules_choisies();
  for (int p = debut; p <= fin; ++p) {
    float& t = doc_.cellules[static_cast<size_t>(p)].taille;
    t = plus_grand ? static_cast<float>(t * kPasTaille) : static_cast<float>(t / kPasTaille);
  }
  relayer();
}

// Every selected character counts once in the mean, so sizes 10, 12 and 20 all become 14.
void rtf::egaliser_Click() {
  const auto [debut, fin] = cellules_choisies();
  // An empty selection would make the divisor fin - debut + 1 zero.
  if (fin < debut) return;
  double somme = 0;
  for (int p = debut; p <= fin; ++p) somme += doc_.cellules[static_cast<size_t>(p)].taille;
  const auto moyenne = static_cast<float>(somme / (fin - debut + 1));
  for (int p = debut; p <= fin; ++p) doc_.cellules[static_cast<size_t>(p)].taille = moyenne;
  ListeModifiable2.set_Text(texte_decimal(moyenne));
  relayer();
}

void rtf::outils_Click() {
  const bool choix = Texte2.SelLength() > 0;
  for (platform::MenuItem* m : {&egaliser, &diminuer, &augmenter}) m->set_Enabled(choix);
}
