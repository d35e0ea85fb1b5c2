// The editor's preview: the page laid out and drawn, the rulers, the scroll
// bars, the zoom, the indents and the caret bar.
#include <algorithm>
#include <cmath>
#include <memory>

#include "rtf/disposition.h"
#include "rtf/nombres_rtf.h"
#include "rtf/rtf.h"

namespace {
// The zoom box's entries that fit the page at 400 % and then show it at 50 %.
constexpr int kZoomAjustement = 12;
constexpr int kZoomApresAjustement = 5;
constexpr int kZoomsMenu = 9;
// The fitted page runs this far past the text, quarter millimetres.
constexpr int kMargeAjustement = 10;
}  // namespace

Rectangle_px rtf::papier() const { return {Image10.Left(), Image10.Top(), Image10.Width(), Image10.Height()}; }

// Image3 cannot give this size, because dimensionner_page cuts a negative one to 0 there; only the
// position is read from the picture.
Rectangle_px rtf::zone() const {
  // The text area's size as the page gives it, even when it is negative.
  const Page_ecran p = page_ecran(doc_.page, zoom());
  return {Image3.Left(), Image3.Top(), p.zone.largeur, p.zone.hauteur};
}

// Sizes the paper and the text area for the current zoom. The paper is moved back into view only
// when its width changed: defiler calls this after placing the paper, and at an unchanged zoom the
// scrolled place must stay.
void rtf::dimensionner_page() {
  const int ancienne_largeur = Image10.Width();
  const Page_ecran p = page_ecran(doc_.page, zoom());
  Image10.set_Width(std::max(0, p.papier_largeur));
  Image10.set_Height(std::max(0, p.papier_hauteur));
  Image3.Move(p.zone.gauche, p.zone.haut, std::max(0, p.zone.largeur), std::max(0, p.zone.hauteur));
  if (p.papier_largeur == ancienne_largeur) return;
  Rectangle_px r = papier();
  r.largeur = p.papier_largeur;
  r.hauteur = p.papier_hauteur;
  garder_en_vue(r, Image1.Width(), Image1.Height());
  Image10.Move(r.gauche, r.haut);
}

// Needs the paper already sized and placed, since the ranges and values are worked out from
// papier(). Both bars go to 1 before their maxima change, the kept value first each time, so that
// defiler sees no difference and does not move the page.
void rtf::regler_defilements() {
  etat_.defilement_x = 1;
  DéfilementH1.set_Value(1);
  etat_.defilement_y = 1;
  DéfilementV1.set_Value(1);
  const Defilements d = defilements(papier(), Image1.Width(), Image1.Height());
  DéfilementV1.set_Max(d.max_v);
  DéfilementH1.set_Max(d.max_h);
  // The value is kept before the bar gets it, so that its change handler
  // returns at once; a value the bar cannot take leaves it as it was.
  etat_.defilement_x = static_cast<float>(d.valeur_h);
  if (d.valeur_h >= DéfilementH1.Min() && d.valeur_h <= DéfilementH1.Max()) DéfilementH1.set_Value(d.valeur_h);
  etat_.defilement_y = static_cast<float>(d.valeur_v);
  if (d.valeur_v >= DéfilementV1.Min() && d.valeur_v <= DéfilementV1.Max()) DéfilementV1.set_Value(d.valeur_v);
}

// All the tab markers are put at one common place here; afficher_tabulations must follow to bring
// them to the stops of the caret's paragraph, as both callers do.
void rtf::placer_reperes() {
  const Tailles_reperes t{Forme1.Width(),  Forme2.Width(),   Forme4.Width(),
                          Forme18.Width(), Forme14.Height(), Forme20.Height()};
  const Reperes r = reperes(papier(), zone(), t);
  Forme1.set_Left(r.forme1);
  Forme2.set_Left(r.forme2);
  for (int k = 1; k <= kTabulations; ++k) repere_tabulation(k).set_Left(r.tabs);
  Forme18.set_Left(r.forme18);
  Forme19.set_Left(r.forme19);
  Forme14.set_Top(r.forme14);
  Forme15.set_Top(r.forme15);
  Forme20.set_Top(r.forme20);
  Forme21.set_Top(r.forme21);
}

// Lays out and draws the whole page, and ends any move under way by enabling again the pictures
// deplacer_Click disabled. The flag stays up throughout, because setting the zoom list would
// otherwise let ListeModifiable3_Click start another layout inside this one.
void rtf::disposer_page() {
  etat_.largeur_texte_max = 0;
  etat_.maj_controles_en_cours = 1;
  if (etat_.page_a_ajuster == 1) ListeModifiable3.set_ListIndex(kZoomAjustement);
  trier_tabulations(doc_);
  etat_.mode_deplacement = 0;
  Image9.set_Enabled(true);
  Image10.set_Enabled(true);
  // Runs once as a rule, and twice when the page is to be fitted: the first pass measures, the
  // second shows the result. The steps keep this order because the scroll bars and the markers
  // read the paper's place.
  for (;;) {
    dimensionner_page();
    regler_defilements();
    placer_reperes();
    // Read inside the loop, as the fitting changes the zoom between the two passes.
    const double z = zoom();
    const Page_ecran p = page_ecran(doc_.page, z);
    const Cadre_marche cadre = cadre_ecran(z, p.zone.largeur, etat_.page_a_ajuster == 1);
    const Disposition disposition = disposer(doc_, cadre, cache_, p.zone.hauteur);
    etat_.largeur_texte_max = disposition.largeur_texte_max;
    auto liste = std::make_shared<platform::GlyphList>();
    // The fonts keep the layout's order, since the glyphs carry their police numbers over
    // unchanged.
    liste->fonts.reserve(disposition.polices.size());
    for (const Police_trace& f : disposition.polices) liste->fonts.push_back(police_ecran(polices_, f));
    liste->glyphs.reserve(disposition.glyphes.size());
    for (const Glyphe& g : disposition.glyphes)
      liste->glyphs.push_back({g.x, g.y, g.largeur, g.hauteur, g.police, g.c, g.couleur});
    Image3.set_glyphs(std::move(liste));
    if (etat_.page_a_ajuster != 1) break;
    // The page fitted to the text laid out without wrapping at 400 %, then
    // shown at 50 % with wrapping.
    etat_.page_a_ajuster = 0;
    // Dividing by z turns pixels back into page units before the margin is added: with z at 4, a
    // text 800 pixels wide would give 800 / 4 + 10 = 210.
    doc_.page.hauteur = entier16((disposition.y_stylo + disposition.h) / z + kMargeAjustement);
    doc_.page.largeur = entier16(disposition.largeur_texte_max / z + kMargeAjustement);
    ListeModifiable3.set_ListIndex(kZoomApresAjustement);
  }
  afficher_tabulations();
  etat_.maj_controles_en_cours = 0;
}

// While the edit box is hidden the copy's selection leads and overwrites the box's. Code that
// moves the caret in Texte2 alone must therefore copy it to Texte1 before calling this, or the
// move is lost.
void rtf::dessiner_curseur() {
  if (!texte2_visible()) {
    copier_selection(Texte1, Texte2);
  }
  const double z = zoom();
  etat_.largeur_texte_max = 0;
  const Cadre_marche cadre = cadre_ecran(z, page_ecran(doc_.page, z).zone.largeur, etat_.page_a_ajuster == 1);
  const Barre_curseur b = placer_barre(doc_, cadre, cache_, Texte2.SelStart());
  etat_.largeur_texte_max = b.largeur_texte_max;
  Image11.Move(static_cast<int>(std::nearbyint(b.gauche)), static_cast<int>(std::nearbyint(b.haut)), Image11.Width(),
               std::max(1, static_cast<int>(std::nearbyint(b.hauteur))));
}

// The ruler shows the stops of one paragraph, the one holding the caret, so this is called again
// whenever the caret, the paper or the zoom moves.
void rtf::afficher_tabulations() {
  const int ligne = paragraphe_du_curseur(doc_.texte, Texte2.SelStart());
  const double z = zoom();
  const Rectangle_px feuille = papier();
  const Rectangle_px texte = zone();
  const int largeur_repere = Forme4.Width();
  // The leading :: picks the free function that computes the position; without it the member of
  // the same name, which returns the marker, would hide it.
  for (int k = 1; k <= kTabulations; ++k)
    repere_tabulation(k).set_Left(::repere_tabulation(doc_.tabulation(ligne, k), z, feuille, texte, largeur_repere));
}

// Moves the paper and its markers without laying the text out again. The first test stops the
// changes regler_defilements makes itself, as it stores the value before setting the bar.
void rtf::defiler(platform::ScrollBar& defilement, float& valeur_gardee, bool verticale) {
  if (defilement.Value() == valeur_gardee) return;
  valeur_gardee = static_cast<float>(defilement.Value());
  const int place = place_defilee(defilement.Max(), defilement.Value(), verticale ? Image10.Height() : Image10.Width());
  if (verticale) Image10.set_Top(place);
  else Image10.set_Left(place);
  etat_.mode_deplacement = 0;
  Image9.set_Enabled(true);
  Image10.set_Enabled(true);
  dimensionner_page();
  placer_reperes();
  afficher_tabulations();
}

// No entry is ticked when the current zoom is not among those of the menu.
void rtf::zoom_Click() {
  const std::string courante = ListeModifiable3.Text();
  for (int k = 0; k < kZoomsMenu; ++k) zoom_choix[k].set_Checked(zoom_choix[k].Caption() == courante);
}

// Only selects the matching entry of the zoom list; the layout belongs to ListeModifiable3_Click.
void rtf::zoom_choix_Click(int k) {
  for (int j = 0; j < ListeModifiable3.ListCount(); ++j) {
    if (ListeModifiable3.List(j) == zoom_choix[k].Caption()) {
      ListeModifiable3.set_ListIndex(j);
      break;
    }
  }
  for (int j = 0; j < kZoomsMenu; ++j) zoom_choix[j].set_Checked(false);
  zoom_choix[k].set_Checked(true);
}

void rtf::ListeModifiable3_Click() {
  if (etat_.maj_controles_en_cours == 1) return;
  zoom_Click();
  disposer_page();
  dessiner_curseur();
}

// Only the paragraph holding the start of the selection takes the indent, even if more are
// selected.
void rtf::inserrer_décalage_Click(int k) {
  doc_.set_decalage(paragraphe_du_curseur(doc_.texte, Texte2.SelStart()), static_cast<int16_t>(k));
  disposer_page();
  dessiner_curseur();
}

// Each tick reverses the caret bar's visibility, which makes it blink.
void rtf::Minuterie1_Timer() { Image11.set_Visible(!Image11.Visible()); }
