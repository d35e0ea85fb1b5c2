/*
 * Edits one numbered shape slot: a grid of 128 coloured cells and a text on the right, a sample
 * picture on the left from which the grid can be read or to which it can be drawn. The cells'
 * background colours are the only store of their states. A change of Texte1 loads a slot into the
 * cells and Texte2; edits go back through enregistrer_forme, which does nothing during a run. The
 * flag affichage_ separates a slot being shown from a user's edit, so that loading never saves.
 */
#include "memory_editors/forme_fenetre.h"

#include "common/cp1252.h"
#include "memory_editors/editer_fenetre.h"
#include "memory_editors/forme_echantillon.h"
#include "memory_editors/forme_fichier.h"
#include "memory_editors/forme_navigation.h"
#include "memory_editors/numeros.h"
#include "platform/desktop.h"
#include "platform/events.h"

namespace {

// Must match the colours of couleur_case: a cell's state is read back from its colour.
constexpr platform::Colour kRouge = 0x0000FF;
constexpr platform::Colour kVert = 0x00FF00;
constexpr platform::Colour kBleu = 0xFF0000;
// Cells: 75 twips a side, 16 to a row.
constexpr int kCoteCase = 75;
// "&Quitter" lets a run see its stop through this many passes of the event loop.
constexpr int kPassesArret = 100;
// The window's own font stands for the sample's before a choice: "MS Sans
// Serif" 8.25 bold, which the layer draws as DejaVu Sans 8 bold.
const platform::FontSpec kPoliceFenetre{"DejaVu Sans", 8, true, false, false, false, false};

std::string message_sans_numero() {
  return cp1252::from_utf8(
      " Vous devez sélectionner une valeur de numéro de forme. Dans le cas contraire, toute modification est "
      "inutile.");
}

}  // namespace

forme::forme() {
  set_Caption("Editeur de forme  (SCRIVOK)");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, 5025, 2010);
  police_ = kPoliceFenetre;

  // The sample, on the left.
  Image3.Move(60, 60, 1230, 630);
  // print_text takes its position from the scroll bars in pixels. At 15 twips a pixel, the box
  // measures 82 x 42, just over the 80 x 40 sample area.
  Image3.set_ScaleMode(platform::ScaleMode::Pixels);
  Image3.set_BorderStyle(0);
  Image3.set_AutoRedraw(true);
  Image3.set_BackColor(kRouge);
  DéfilementV1.Move(1305, 60, 240, 630);
  DéfilementV1.set_Min(-100);
  DéfilementV1.set_Max(100);
  DéfilementV1.set_LargeChange(10);
  DéfilementH1.Move(60, 720, 1230, 240);
  DéfilementH1.set_Min(-200);
  DéfilementH1.set_Max(200);
  DéfilementH1.set_LargeChange(10);
  Commande1.Move(1590, 60, 780, 270);
  Commande3.Move(1590, 360, 375, 270);
  Commande4.Move(1995, 360, 375, 270);
  Texte3.Move(1590, 720, 780, 315);

  // The slot, on the right.
  Image1.Move(2460, 60, 1230, 630);
  Image1.set_BorderStyle(0);
  Image1.set_AutoRedraw(true);
  Image1.set_BackColor(kRouge);
  for (int k = 0; k < 128; ++k) {
    // Each cell is a child of Image1, so its position counts from that box's corner: cell 18 is in
    // column 2 of row 1, at 150, 75 twips.
    platform::PictureBox& c = Image2.emplace(k, static_cast<platform::Container&>(Image1));
    c.set_BorderStyle(0);
    c.Move(kCoteCase * (k % grille_forme::kColonnes), kCoteCase * (k / grille_forme::kColonnes), kCoteCase, kCoteCase);
    c.set_BackColor(kRouge);
    // k is captured by value, so each handler keeps the index of its own cell after the loop ends.
    c.MouseDown = [this, k](int button, int shift, double, double) { Image2_MouseDown(k, button, shift); };
    c.MouseUp = [this, k](int, int, double, double) { Image2_MouseUp(k); };
    c.DblClick = [this, k] { Image2_DblClick(k); };
    c.MouseMove = [this, k](int, int shift, double, double) { Image2_MouseMove(k, shift); };
  }
  Etiquette6.set_Caption(cp1252::from_utf8("Présence +10"));
  Etiquette4.set_Caption(cp1252::from_utf8("Indifférents"));
  Etiquette6.Move(3750, 30, 1215, 195);
  Etiquette3.Move(3750, 225, 1215, 195);
  Etiquette4.Move(3750, 420, 1215, 195);
  Etiquette5.Move(3750, 615, 1215, 195);
  Etiquette3.set_ForeColor(kBleu);
  Etiquette4.set_ForeColor(kVert);
  Etiquette5.set_ForeColor(kRouge);
  Etiquette2.Move(2460, 900, 555, 195);
  Texte2.Move(3000, 840, 690, 315);
  Etiquette1.set_Caption(cp1252::from_utf8("N°:"));
  Etiquette1.Move(3750, 900, 270, 195);
  Texte1.Move(4050, 840, 690, 315);
  Spin1.Move(4740, 840, 210, 315);

  // A run's controls, below.
  Commande2.set_Caption(cp1252::from_utf8("Arrêter"));
  Commande2.Move(60, 1230, 4695, 270);
  // Texte1_Change takes a visible Commande2 for a run in progress, so it has to start hidden or no
  // slot could be shown.
  Commande2.set_Visible(false);
  Jauge1.Move(60, 1530, 4395, 195);
  Jauge1.set_Visible(false);
  Forme1.Move(4560, 1530, 195, 195);
  Forme1.set_FillStyle(0);
  Forme1.set_Visible(false);

  supp.set_Shortcut("Ctrl+S");
  menu_purger.set_Shortcut("F5");
  menusupd.set_Shortcut("F6");
  menuquitter.set_Shortcut("Ctrl+Q");

  Texte1.Change = [this] { Texte1_Change(); };
  Texte2.Change = [this] { Texte2_Change(); };
  Spin1.SpinUp = [this] { Spin1_SpinUp(); };
  Spin1.SpinDown = [this] { Spin1_SpinDown(); };
  Etiquette6.Click = [this] { Etiquette6_Click(); };
  Etiquette3.Click = [this] { Etiquette3_Click(); };
  Etiquette4.Click = [this] { Etiquette4_Click(); };
  Etiquette5.Click = [this] { Etiquette5_Click(); };
  Etiquette1.Click = [this] { platform::PopupMenu(click_texte); };
  Etiquette2.Click = [this] { platform::PopupMenu(Menu_gestion); };
  supp.Click = [this] { supp_Click(); };
  menuquitter.Click = [this] { menuquitter_Click(); };
  menu_purger.Click = [this] { menu_purger_Click(); };
  menusupd.Click = [this] { menusupd_Click(); };
  menucompress.Click = [this] { menucompress_Click(); };
  menuextract.Click = [this] { menuextract_Click(); };
  Commande2.Click = [this] { Commande2_Click(); };
  // clang-format off
  const std::pair<platform::MenuItem*, Recherche_forme> recherches[] = {
      {&prem_forme, Recherche_forme::premiere_occupee},
      {&dern_forme, Recherche_forme::derniere_occupee},
      {&Prem_forme_libre, Recherche_forme::libre_precedente},
      {&dern_forme_libre, Recherche_forme::libre_suivante},
      {&Prem_identique, Recherche_forme::premier_identique},
      {&dern_caractère, Recherche_forme::identique_precedent},
      {&prem_caractère, Recherche_forme::identique_suivant},
      {&dern_identique, Recherche_forme::dernier_identique},
  };
  // clang-format on
  for (const auto& [item, r] : recherches) item->Click = [this, r = r] { naviguer(r); };
  Texte3.Change = [this] { redessiner(); };
  DéfilementV1.Change = [this] { redessiner(); };
  DéfilementH1.Change = [this] { redessiner(); };
  Commande1.Click = [this] { Commande1_Click(); };
  Commande3.Click = [this] { Commande3_Click(); };
  Commande4.Click = [this] { Commande4_Click(); };
}

void forme::Form_Load() {
  centre_on_screen();
  Image3.Cls();
  ecrire_boite(Texte1, "");
}

void forme::Form_Activate() {
  if (principale_) principale_->set_Enabled(false);
  // Each activation empties the number, not just the loading, and Image2_MouseDown refuses changes
  // until a number is entered.
  ecrire_boite(Texte1, "");
}

void forme::Form_QueryUnload(int& cancel, int unload_mode) {
  // No close box: only "&Quitter" closes the window.
  if (unload_mode == platform::vbFormControlMenu) cancel = 1;
}

// ---------------------------------------------------------------- cells

uint8_t forme::etat(int k) const { return etat_couleur(Image2[k].BackColor()); }

void forme::poser_etat(int k, uint8_t e) {
  const platform::Colour c = couleur_case(e);
  if (Image2[k].BackColor() != c) Image2[k].set_BackColor(c);
}

grille_forme forme::cases() const {
  grille_forme g;
  for (int k = 0; k < 128; ++k) g.cases[k] = etat(k);
  return g;
}

void forme::poser_cases(const grille_forme& g) {
  for (int k = 0; k < 128; ++k) poser_etat(k, g.cases[k]);
}

// States go round black 0, blue 1, green 2, red 3: one step from red gives (3 + 1) % 4 = 0, black.
void forme::avancer(int k, int pas) { poser_etat(k, static_cast<uint8_t>((etat(k) + pas) % 4)); }

// Each cell is tested once, so a cell just changed is not changed again in the same call.
void forme::changer_cases(uint8_t de, uint8_t vers) {
  for (int k = 0; k < 128; ++k)
    if (etat(k) == de) poser_etat(k, vers);
}

// ---------------------------------------------------------------- slot

void forme::Texte1_Change() {
  const double n = numero_de(Texte1.Text());
  // While a run holds the file no slot is shown.
  if (emplacement_montrable(n) && Commande2.Visible()) {
    ecrire_boite(Texte1, "");
    return;
  }
  const auto vue = lire_emplacement(n);
  // Filling Texte2 raises its change, which would save. With an empty slot the text is cleared
  // before the cells, so without this flag the previous slot's cells would be written under the
  // new number.
  affichage_ = true;
  if (!vue) {
    ecrire_boite(Texte2, "");
    poser_cases(enr_forme_vide().grille);
  } else {
    poser_cases(vue->cases);
    ecrire_boite(Texte2, vue->texte);
  }
  affichage_ = false;
}

void forme::Texte2_Change() {
  // The folding must leave an already folded text as it is; otherwise each set_Text below would
  // raise another change without end.
  const std::string plie = desaccentuer_majuscules(Texte2.Text());
  if (plie != Texte2.Text()) {
    // The folded text's own change saves it.
    Texte2.set_Text(plie);
    return;
  }
  if (!affichage_) enregistrer_forme();
}

void forme::enregistrer_forme() {
  // Silent on purpose for the callers: while a run holds the file, the edit stays on the screen
  // only.
  if (execution_en_cours()) return;
  if (enregistrer_emplacement(Texte1.Text(), cases(), Texte2.Text()) == Issue_forme::sans_numero)
    platform::msgbox(message_sans_numero(), platform::vbOKOnly, "Enregistrement de forme");
}

void forme::Spin1_SpinUp() {
  const double n = numero_de(Texte1.Text());
  // Stops at slot 19999. Writing the number is enough to move, as Texte1_Change then loads the
  // slot.
  if (n < Enr_forme::kDernierEmplacement) ecrire_boite(Texte1, texte_de_numero(n + 1));
}

void forme::Spin1_SpinDown() {
  const double n = numero_de(Texte1.Text());
  // Slot 1 is the lowest: from there the number stays as it is.
  if (n > 1) ecrire_boite(Texte1, texte_de_numero(n - 1));
}

void forme::Image2_MouseDown(int k, int button, int shift) {
  if (Texte1.Text().empty()) {
    // Raised before the message box, since the button's release may arrive while the box is open;
    // Image2_MouseUp then skips its save.
    appui_refuse_ = true;
    const std::string texte =
        Texte2.Text().empty() ? cp1252::from_utf8(
                                    " Vous devez sélectionner une valeur de numéro de forme ainsi qu'un ou plusieurs "
                                    "caractères d'équivalence. Dans le cas contraire, toute modification est inutile.")
                              : message_sans_numero();
    platform::msgbox(texte, platform::vbOKOnly, "Modifications de formes");
    return;
  }
  if (button == platform::vbLeftButton) {
    avancer(k, 1);
    return;
  }
  // Any other button advances every cell that shares this one's state: on a blue cell, all the
  // blue ones (1) become green (2). The state is read first because the clicked cell changes too.
  const uint8_t e = etat(k);
  changer_cases(e, static_cast<uint8_t>((e + 1) % 4));
}

void forme::Image2_MouseUp(int k) {
  if (appui_refuse_) {
    // The refusal covers one release only; the next press is judged afresh.
    appui_refuse_ = false;
    return;
  }
  if (execution_en_cours()) return;
  // A click also loads the brush, so that a later move with Shift, Ctrl or Alt held paints with
  // the colour the click produced.
  couleur_pinceau = Image2[k].BackColor();
  enregistrer_forme();
}

// Changes the colour only; the saving is left to the mouse release.
void forme::Image2_DblClick(int k) { avancer(k, 2); }

void forme::Image2_MouseMove(int k, int shift) {
  // With none of the three keys held, moving picks up the colour under the pointer; with one held,
  // it paints the cell and saves at once. The brush is therefore the last cell crossed before the
  // key went down.
  if ((shift & (platform::vbShiftMask | platform::vbCtrlMask | platform::vbAltMask)) == 0) {
    couleur_pinceau = Image2[k].BackColor();
    return;
  }
  if (execution_en_cours()) return;
  poser_etat(k, etat_couleur(couleur_pinceau));
  enregistrer_forme();
}

void forme::Etiquette6_Click() {
  if (execution_en_cours()) return;
  changer_cases(kCasePleine, kCasePartielle);
  enregistrer_forme();
}

void forme::Etiquette3_Click() {
  if (execution_en_cours()) return;
  // Not undone by Etiquette4_Click, which turns every green cell blue, including those that were
  // green before this click.
  changer_cases(kCasePartielle, kCaseIndifferente);
  enregistrer_forme();
}

void forme::Etiquette4_Click() {
  if (execution_en_cours()) return;
  changer_cases(kCaseIndifferente, kCasePartielle);
  enregistrer_forme();
}

void forme::Etiquette5_Click() {
  if (execution_en_cours()) return;
  // Only the text goes: the 128 cells stay and are saved with an empty text.
  ecrire_boite(Texte2, "");
  enregistrer_forme();
}

void forme::supp_Click() {
  // The cells are blanked before the text because the save is left to Texte2_Change: in the other
  // order it would write the old cells.
  poser_cases(enr_forme_vide().grille);
  ecrire_boite(Texte2, "");
}

void forme::naviguer(Recherche_forme r) {
  // A run is stopped first, since Texte1_Change refuses to show a slot while one is going on.
  arreter_execution();
  std::optional<int> trouve;
  {
    // The inner block ends the hourglass before a message box can open.
    platform::Hourglass sablier;
    trouve = chercher_emplacement(r, Texte1.Text(), Texte2.Text());
  }
  if (trouve) {
    // Writing the number loads the slot found; when the search fails, the number and the cells
    // stay as they were.
    ecrire_boite(Texte1, std::to_string(*trouve));
    return;
  }
  const Message_recherche m = message_recherche(r);
  platform::msgbox(m.texte, platform::vbOKOnly, m.titre);
}

void forme::menuquitter_Click() {
  // Hiding the button is the signal to stop. The passes below give the run time to notice it and
  // leave before the editors close.
  Commande2.set_Visible(false);
  for (int i = 0; i < kPassesArret; ++i) platform::do_events_now();
  fermer_editeurs(principale_);
}

// ---------------------------------------------------------------- sample

platform::Colour forme::avant_plan() const { return police_choisie_ ? 0 : platform::window_text_colour(); }

void forme::redessiner() {
  // Without the clearing, each scroll step would print the text over its earlier position. It also
  // wipes a grid drawn by Commande4_Click.
  Image3.Cls();
  Image3.picture().print_text(DéfilementH1.Value(), DéfilementV1.Value(), Texte3.Text(), police_, avant_plan());
  Image3.Refresh();
}

void forme::Commande1_Click() {
  Dialogue1.FontSize = police_.size;
  Dialogue1.FontBold = police_.bold;
  Dialogue1.FontUnderline = police_.underline;
  Dialogue1.FontStrikethru = police_.strikeout;
  Dialogue1.FontItalic = police_.italic;
  Dialogue1.ShowFont();
  // No name means no choice: the current font and its colour stay.
  if (Dialogue1.FontName.empty()) return;
  police_.name = Dialogue1.FontName;
  police_.size = Dialogue1.FontSize;
  police_.bold = Dialogue1.FontBold;
  police_.underline = Dialogue1.FontUnderline;
  police_.strikeout = Dialogue1.FontStrikethru;
  police_.italic = Dialogue1.FontItalic;
  // From here avant_plan() gives 0 instead of the system's text colour, and 0 is the one colour
  // that grille_echantillon counts as ink.
  police_choisie_ = true;
  redessiner();
}

// The cells change on the screen only; they reach the file with the next save, such as the one
// that ends Commande4_Click.
void forme::Commande3_Click() { poser_cases(grille_echantillon(view_of(Image3.picture()))); }

void forme::Commande4_Click() {
  if (execution_en_cours()) return;
  Image3.Cls();
  const grille_forme g = cases();
  platform::Picture& image = Image3.picture();
  // Clears the picture to red before drawing, so it comes before the character view, which it
  // would otherwise erase.
  dessiner_grille(g, mutable_view_of(image));
  // An empty grid would leave a plain red sample, so the character view takes its place when there
  // is one. The cells stay empty until Commande3_Click reads them from the sample.
  if (grille_vide(g) && vue_caractere_) poser_vue_caractere(view_of(*vue_caractere_), mutable_view_of(image));
  Image3.Refresh();
  enregistrer_forme();
}

namespace forms {
namespace {
platform::FormSlot<::forme>& slot_forme() {
  static platform::FormSlot<::forme> slot;
  return slot;
}
}  // namespace
::forme& forme() { return slot_forme()(); }
::forme* forme_existant() { return slot_forme().peek(); }
// forme_existant() looks at the slot without creating the window, unlike forme(), so code that
// only wants to know whether it exists must use the former.
void detruire_forme() { slot_forme().destroy(); }
}  // namespace forms
