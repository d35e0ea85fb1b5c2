/*
 * Lets the user view a page, pick its ink colour and tolerance, and turn or mirror it before
 * extraction. Form_Load takes the page from the links, montrer keeps it in page_ and resets the
 * viewer geometry, and centrer_vue sets the scroll bars, whose Change handlers place the image.
 * The picked colour lives in Picture2's background and the tolerance in jauge1 until
 * Command5_Click writes them to the settings, whereas the default options are written at once. A
 * transform replaces page_ and takes the same path through montrer again.
 */
#include "page/filtre4.h"

#include <cmath>

#include "common/cp1252.h"
#include "page/etat_page.h"

namespace {

// The zoom runs from a quarter to four times the page's size.
constexpr int kZoomMaxi = 4;
// The tolerance gauge, percent.
constexpr int kToleranceMini = 0;
// These bounds match the 0 to 100 that Reglages_extraction::definir accepts for kToleranceCouleur;
// a wider gauge would offer values that definir refuses.
constexpr int kToleranceHaut = 100;
// Tolerance put into both windows by "Options par défaut!", percent.
constexpr int kToleranceDefaut = 40;
// Large step of the scroll bars, pixels.
constexpr int kGrandPas = 100;
constexpr platform::Colour kRouge = platform::rgb(255, 0, 0);

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int entier(double v) { return static_cast<int>(std::nearbyint(v)); }

const char* const kTexteDefaut = "Cette commande va remettre les options d'extraction par défaut. Faut-il continuer?";

}  // namespace

// --- the viewer ---------------------------------------------------------------

void Vue_filtre4::charger(int lp, int hp, int lv, int hv) {
  largeur_page = lp;
  hauteur_page = hp;
  largeur_vue = lv;
  hauteur_vue = hv;
  largeur = lp;
  hauteur = hp;
}

// Width alone decides, since height follows by the same factor. A page 1000 wide is shown at 2000,
// then 4000; there 4 x 1000 is no longer greater than the width and the step is refused.
bool Vue_filtre4::agrandir() {
  if (!(static_cast<double>(kZoomMaxi) * largeur_page > largeur)) return false;
  largeur *= 2;
  hauteur *= 2;
  return true;
}

// From 1000 the shown width goes to 500, then 250, where the strict test refuses. The sizes are
// doubles, so an odd width such as 1001 halves to 500.5 and doubles back without loss.
bool Vue_filtre4::reduire() {
  if (!(largeur > static_cast<double>(largeur_page) / kZoomMaxi)) return false;
  largeur /= 2;
  hauteur /= 2;
  return true;
}

int Vue_filtre4::maximum_horizontal() const { return entier(largeur - largeur_vue); }
int Vue_filtre4::maximum_vertical() const { return entier(hauteur - hauteur_vue); }
// A page shown 1000 wide in a viewer of 180 has a maximum of 820 and a position of 410. A page 100
// wide gives -80 and -40, and placer_page negates the latter into a left margin of 40.
int Vue_filtre4::position_centree_horizontale() const { return entier(maximum_horizontal() / 2.0); }
int Vue_filtre4::position_centree_verticale() const { return entier(maximum_vertical() / 2.0); }

// Takes the page's offset away, then scales shown pixels back to page pixels. At zoom 2, s is 0.5:
// x = 30 with gauche = -100 gives 130 x 0.5 = page column 65. One factor serves both axes because
// both are zoomed together.
bool Vue_filtre4::point_page(double x, double y, double gauche, double haut, int& px, int& py) const {
  if (largeur <= 0) return false;
  const double s = largeur_page / largeur;
  const double xp = (x - gauche) * s;
  const double yp = (y - haut) * s;
  // Tested before rounding down, so px and py stay within 0 to size - 1 and the far edges count as
  // outside.
  if (xp < 0 || yp < 0 || xp >= largeur_page || yp >= hauteur_page) return false;
  px = static_cast<int>(std::floor(xp));
  py = static_cast<int>(std::floor(yp));
  return true;
}

// --- the window -----------------------------------------------------------------

filtre4::filtre4(Reglages_extraction& reglages) : reglages_(reglages) {
  set_Caption(cp1252::from_utf8("Chargement de l'image..."));
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  set_ShowInTaskbar(false);
  Move(0, 0, 5310, 4020);

  Label2.set_Caption(
      cp1252::from_utf8("Les caractères doivent être nets, n'hésitez pas à mettre plus de contraste, "
                        "assombrir, augmenter la tolérance..."));
  Label2.set_ForeColor(kRouge);
  Label2.set_FontBold(true);
  Label2.set_WordWrap(true);
  Label2.Move(60, 0, 5190, 420);

  Picture1.Move(60, 420, 2700, 3000);
  // Pixel units keep ScaleWidth, ScaleHeight and the mouse positions in the same unit as vue_.
  Picture1.set_ScaleMode(platform::ScaleMode::Pixels);
  Picture1.set_BorderStyle(1);
  Picture1.MouseUp = [this](int b, int s, double x, double y) { Picture1_MouseUp(b, s, x, y); };
  // The zoom is shown by stretching the control to the size given in placer_page; page_ keeps its
  // own resolution, so colours are picked from the real pixels.
  Image1.set_Stretch(true);
  Image1.set_ScaleMode(platform::ScaleMode::Pixels);
  // The page takes no click of its own: a release over it is the viewer's.
  Image1.MouseUp = [this](int b, int s, double x, double y) {
    // The position is relative to the image, so its offset is added to get viewer coordinates.
    // With Left at -100, a release at 250 in the image becomes 150 in the viewer, and point_page
    // brings it back to 250.
    Picture1_MouseUp(b, s, x + Image1.Left(), y + Image1.Top());
  };
  Picture3.set_Visible(false);
  Picture3.set_AutoSize(true);
  HScroll1.Move(60, 3420, 2700, 240);
  VScroll1.Move(2760, 420, 240, 3000);
  for (platform::ScrollBar* b :
       {static_cast<platform::ScrollBar*>(&HScroll1), static_cast<platform::ScrollBar*>(&VScroll1)}) {
    b->set_LargeChange(kGrandPas);
    b->set_SmallChange(1);
  }
  HScroll1.Change = [this] { HScroll1_Change(); };
  VScroll1.Change = [this] { VScroll1_Change(); };

  Label1.set_Caption(
      cp1252::from_utf8("Cliquez dans l'image sur une lettre pour sélectionner la couleur du texte, faites "
                        "pivoter au besoin, cliquez sur \"OK\" pour extraire le texte."));
  Label1.set_WordWrap(true);
  // Down to the buttons, a point smaller than the other captions.
  Label1.set_FontSize(7.5);
  Label1.Move(3060, 390, 2190, 900);
  Command11.set_Caption(cp1252::from_utf8("Options par défaut!"));
  Command11.Move(3060, 1290, 2190, 300);
  Command6.Move(3060, 1620, 1050, 300);
  Command7.Move(4200, 1620, 1050, 300);
  Command3.Move(3060, 1950, 1050, 300);
  Command9.Move(4200, 1950, 1050, 300);
  Command1.Move(3060, 2280, 1050, 300);
  Command10.Move(4200, 2280, 1050, 300);
  Command8.set_Caption(cp1252::from_utf8("Réglages avancés"));
  Command8.Move(3060, 2610, 2190, 300);
  Picture2.Move(3060, 2940, 480, 300);
  Picture2.set_BorderStyle(1);
  Picture2.set_BackColor(0x000000);
  Command2.Move(3600, 2940, 1650, 300);
  jauge1.Move(3060, 3270, 1800, 300);
  // Label3 gives the value on the bar.
  jauge1.set_text_shown(false);
  jauge1.set_Min(kToleranceMini);
  jauge1.set_Max(kToleranceHaut);
  jauge1.Change = [this] { jauge1_Change(); };
  Label3.Move(3060, 3300, 1800, 240);
  Label3.set_Alignment(platform::Alignment::Center);
  Label3.set_ForeColor(kRouge);
  Spin1.Move(4920, 3270, 330, 300);
  Spin1.SpinDown = [this] {
    if (jauge1.Value() > kToleranceMini) jauge1.set_Value(jauge1.Value() - 1);
  };
  Spin1.SpinUp = [this] {
    if (jauge1.Value() < kToleranceHaut) jauge1.set_Value(jauge1.Value() + 1);
  };
  Command4.Move(3060, 3600, 1050, 300);
  Command5.Move(4200, 3600, 1050, 300);

  Command6.Click = [this] { Command6_Click(); };
  Command7.Click = [this] { Command7_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command11.Click = [this] { Command11_Click(); };
  Command8.Click = [this] { Command8_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command9.Click = [this] { Command9_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command10.Click = [this] { Command10_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  // Closed from outside, the window cancels as "Annuler" does.
  set_way_out(Command4);
  Command5.Click = [this] { Command5_Click(); };
}

// The colour sample restarts at black on each load, whatever ink the settings hold, while the
// tolerance is taken from them. "OK" without a picked colour therefore writes black ink.
void filtre4::Form_Load() {
  centre_on_screen();
  montrer(liens_filtre4().page_principale ? liens_filtre4().page_principale() : platform::Picture());
  Picture2.set_BackColor(0x000000);
  jauge1.set_Value(reglages_.valeur(valeur::kToleranceCouleur));
}

// Command4_Click and Command5_Click undo this by enabling the main window again.
void filtre4::Form_Activate() {
  if (auto* f = liens_filtre4().fenetre_principale) f->set_Enabled(false);
}

// page_ is what Picture1_MouseUp samples and what the next transform starts from, so it must
// change together with the picture and the geometry.
void filtre4::montrer(const platform::Picture& page) {
  page_ = page;
  Image1.set_Picture(page_);
  vue_.charger(page_.width(), page_.height(), Picture1.ScaleWidth(), Picture1.ScaleHeight());
  centrer_vue();
}

// The limits come before the positions, so that each centred position is set against the new
// range. Placing the image is left to the bars' Change handlers.
void filtre4::centrer_vue() {
  HScroll1.set_Min(0);
  VScroll1.set_Min(0);
  HScroll1.set_Max(vue_.maximum_horizontal());
  VScroll1.set_Max(vue_.maximum_vertical());
  HScroll1.set_Value(vue_.position_centree_horizontale());
  VScroll1.set_Value(vue_.position_centree_verticale());
}

void filtre4::placer_page() {
  Image1.Move(-HScroll1.Value(), -VScroll1.Value(), entier(vue_.largeur), entier(vue_.hauteur));
}

void filtre4::HScroll1_Change() { placer_page(); }
void filtre4::VScroll1_Change() { placer_page(); }

void filtre4::jauge1_Change() { Label3.set_Caption(std::to_string(jauge1.Value()) + "%"); }

// The button is ignored, so a release of either one picks. The offsets passed are those
// placer_page gives the image; if one changes, the other must follow.
void filtre4::Picture1_MouseUp(int, int, double x, double y) {
  int px = 0;
  int py = 0;
  if (!vue_.point_page(x, y, -HScroll1.Value(), -VScroll1.Value(), px, py)) return;
  const platform::Colour c = page_.pixel(px, py);
  // A negative value is not a colour, and the sample then keeps the one it had.
  if (c >= 0) Picture2.set_BackColor(c);
}

void filtre4::Command6_Click() {
  if (vue_.agrandir()) centrer_vue();
}

void filtre4::Command7_Click() {
  if (vue_.reduire()) centrer_vue();
}

void filtre4::Command2_Click() {
  Dialogue1.Color = Picture2.BackColor();
  if (Dialogue1.ShowColor()) Picture2.set_BackColor(Dialogue1.Color);
}

// Filter width and height, the ink and the step-by-step option are not in the list and keep their
// values. Setting one option of a group to -1 makes definir clear the others of that group.
void filtre4::Command11_Click() {
  if (platform::msgbox(cp1252::from_utf8(kTexteDefaut), platform::vbOKCancel + platform::vbCritical,
                       cp1252::from_utf8("Par défaut...")) != platform::vbOK)
    return;
  using namespace valeur;
  // clang-format off
  const std::pair<int, int> valeurs[] = {
      {kTailleImage, 100},      {kToleranceOcr, 99},       {kToleranceMaxi, 98},        {kPointsMini, 4},
      {kPointsMaxi, 5000},      {kRapportMini, 1},         {kRapportMaxi, 1000},        {kOrthographe, 0},
      {kFiltreAucun, -1},       {kFormeCommencer, -1},     {kRechercheMinimale, 1},     {kRechercherExistants, 1},
      {kAfficherDeroulement, 1}, {kToleranceForme0, 1},    {kFormesAdaptees, 0},        {kSansEspaces, 0},
  };
  // clang-format on
  for (const auto& [n, v] : valeurs) reglages_.definir(n, v);
  // The gauge is this window's own copy of the tolerance. Without this line "OK" would write the
  // old gauge value back over the 40.
  jauge1.set_Value(kToleranceDefaut);
  reglages_.definir(kToleranceCouleur, kToleranceDefaut);
}

// Neither the picked colour nor the gauge value is written to the settings on this way out.
void filtre4::Command8_Click() {
  if (liens_filtre4().reglages_avances) liens_filtre4().reglages_avances();
  Unload();
}

void filtre4::Command3_Click() { transformer(Transformation::MiroirHorizontal); }
void filtre4::Command9_Click() { transformer(Transformation::MiroirVertical); }
void filtre4::Command1_Click() { transformer(Transformation::QuartGauche); }
void filtre4::Command10_Click() { transformer(Transformation::QuartDroite); }

// Transforms add up because each starts from page_, the previous result: two quarter turns the
// same way make a half turn.
void filtre4::transformer(Transformation t) {
  platform::Hourglass sablier;
  // The work copy is the source, read whole before anything is written.
  Picture3.set_Picture(page_);
  const platform::Picture resultat = transformer_page(Picture3.picture(), t);
  if (liens_filtre4().remplacer_page) liens_filtre4().remplacer_page(resultat, t);
  // The next extraction separates the transformed page, not the stored characters of the old one.
  etat_page().page_separee = 0;
  montrer(resultat);
}

void filtre4::Command4_Click() {
  if (liens_filtre4().abandon) liens_filtre4().abandon();
  // Enabled before this window hides: Windows cannot activate a disabled window, and the focus
  // could go to another program.
  if (auto* f = liens_filtre4().fenetre_principale) f->set_Enabled(true);
  Hide();
}

// The window is hidden but not unloaded, so the sample and the gauge can still be read for the
// settings afterwards.
void filtre4::Command5_Click() {
  if (auto* f = liens_filtre4().fenetre_principale) f->set_Enabled(true);
  Hide();
  reglages_.definir_couleur_encre(Picture2.BackColor());
  reglages_.definir(valeur::kToleranceCouleur, jauge1.Value());
}

Liens_filtre4& liens_filtre4() {
  static Liens_filtre4 l;
  return l;
}

namespace forms {
platform::FormSlot<::filtre4>& emplacement_filtre4() {
  // Never destroyed: its window must not outlive the application object at exit.
  static auto* slot = new platform::FormSlot<::filtre4>;
  return *slot;
}
}  // namespace forms
