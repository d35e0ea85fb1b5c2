/*
 * Lays out the tip window and connects its buttons and timer to the window-free logic of
 * infos_du_jour. Loading sets the check box from the shell settings, shows a first tip and only
 * then starts the timer, whose ticks blink the letters until the window unloads. The flags of the
 * tips already drawn live outside the form, so closing and reopening it does not start the draw
 * afresh. Closing by the button writes the check box back to the settings, while losing activation
 * unloads without writing.
 */
#include "help/infojour.h"

#include <memory>

#include "common/cp1252.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "settings/etat_shell.h"

namespace {

constexpr const char* kPolice = "MS Sans Serif";
constexpr platform::Colour kCyan = 0xFFFF00;       // blue 255, green 255, red 0
constexpr platform::Colour kBleuFonce = 0x800000;  // blue 128
constexpr const char kLettres[] = "SCRIVOK";
// Tops of the letters in twips, index for index with kLettres; the array size ties it to
// kLettresInfo.
constexpr int kHautsLettres[kLettresInfo] = {0, 420, 855, 1350, 1770, 2160, 2580};
constexpr int kTailleImage = 32;  // pixels

// The generator seeded from the time of day before each draw.
double tirage() {
  platform::random().randomize();
  return platform::random().rnd();
}

}  // namespace

Infos_vues& infos_vues() {
  static Infos_vues v;
  return v;
}

// Coche1 gets its caption here rather than in the class because the accented text must first be
// converted to Windows-1252.
infojour::infojour() : Coche1(*this, cp1252::from_utf8("Afficher la fenêtre \"Information du jour\" au démarrage")) {
  set_Caption("Information du jour");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  set_BackColor(kCyan);
  Move(0, 0, 6000, 4335);

  Etiquette1.Move(600, 120, 4680, 315);
  Etiquette1.set_Alignment(platform::Alignment::Center);
  Etiquette1.set_BackStyle(0);
  Etiquette1.set_FontSize(9.75);
  Etiquette1.set_ForeColor(kBleuFonce);
  Etiquette2.Move(600, 540, 5220, 2655);
  Etiquette2.set_BackStyle(0);
  Etiquette2.set_WordWrap(true);
  for (int i = 0; i < kLettresInfo; ++i) {
    platform::Label& l = Etiquette3.emplace(i, *this, std::string(1, kLettres[i]));
    l.Move(60, kHautsLettres[i], 450, 570);
    l.set_Alignment(platform::Alignment::Center);
    l.set_BackStyle(0);
    l.set_FontName("Arial");
    l.set_FontSize(24);
    l.set_FontBold(true);
  }
  Ligne1.set_points(600, 480, 5820, 480);
  Ligne2.set_points(600, 3270, 5820, 3270);
  Ligne1.set_BorderColor(kBleuFonce);
  Ligne2.set_BorderColor(kBleuFonce);
  Image1.set_Stretch(true);
  // Twips at 15 to the pixel: 32 * 15 = 480, so the icon runs from 5400 to 5880, inside the
  // window's width of 6000.
  Image1.Move(5400, 60, kTailleImage * 15, kTailleImage * 15);
  Image1.set_Picture(platform::theme_icon("dialog-information", kTailleImage));
  Commande1.Move(600, 3345, 2175, 345);
  Commande2.Move(4605, 3345, 1215, 345);
  // The white strip spans 3765 to 4140 and the check box 3810 to 4095, so the strip shows as a
  // border around it.
  Forme1.Move(600, 3765, 5220, 375);
  Forme1.set_BackStyle(1);
  Forme1.set_BackColor(0xFFFFFF);
  Forme1.set_BorderColor(kBleuFonce);
  Coche1.Move(660, 3810, 5100, 285);
  Coche1.set_BackColor(0xFFFFFF);

  platform::Control* controles[] = {&Etiquette1, &Etiquette2, &Commande1, &Commande2, &Coche1};
  for (platform::Control* c : controles) {
    c->set_FontName(kPolice);
    // The title keeps the 9.75 set above; the loop gives it only the face and the bold.
    if (c != &Etiquette1) c->set_FontSize(8.25);
    c->set_FontBold(true);
  }
  // The timer stays off until Form_Load has prepared the letters.
  Minuterie1.set_Enabled(false);
  Minuterie1.Tick = [this] { animer_titre_info(); };
  Commande1.Click = [this] { info_suivante(); };
  Commande2.Click = [this] { fermer_info_jour(); };
}

void infojour::Form_Load() {
  centre_on_screen();
  // The box shows the setting as it stands, however the window opens.
  Coche1.set_Value(etat_shell().afficher_info_jour == 1 ? 1 : 0);
  Etiquette3.for_each([](int, platform::Label& l) { l.set_Visible(true); });
  info_suivante();
  Minuterie1.set_Enabled(true);
}

void infojour::info_suivante() {
  // The old tip is wiped and repainted before the draw, so that it does not stay on screen while
  // the next one is looked for.
  Etiquette1.set_Caption("");
  Etiquette2.set_Caption("");
  Etiquette1.Refresh();
  Etiquette2.Refresh();
  platform::Hourglass sablier;
  // The "::" is needed: inside the class the plain name means this method, which takes no
  // arguments. The call flags the number in the shared infos_vues().
  numero_ = ::info_suivante(infos_vues(), tirage);
  Etiquette2.set_Caption(texte_info(numero_));
  Etiquette1.set_Caption(titre_info(numero_));
  Etiquette2.Refresh();
  Etiquette1.Refresh();
}

void infojour::animer_titre_info() {
  const std::array<bool, kLettresInfo> visibles = ::animer_titre_info(animation_);
  for (int i = 0; i < kLettresInfo; ++i) Etiquette3[i].set_Visible(visibles[i]);
}

void infojour::fermer_info_jour() {
  // Read before Unload, while the control still holds the user's choice; any value other than 1 is
  // stored as 0.
  etat_shell().afficher_info_jour = static_cast<int16_t>(Coche1.Value() == 1 ? 1 : 0);
  Unload();
}

void infojour::Form_Deactivate() { Unload(); }

// The cancel argument is left alone, so this handler does not hold up the close; it only stops the
// ticks.
void infojour::Form_Unload(int&) { Minuterie1.set_Enabled(false); }

namespace forms {
namespace {
// The one slot behind the three functions below, so that they all speak of the same window.
platform::FormSlot<::infojour>& emplacement() {
  static platform::FormSlot<::infojour> s;
  return s;
}
}  // namespace

::infojour& infojour() { return emplacement()(); }
::infojour* infojour_existant() { return emplacement().peek(); }
void detruire_infojour() { emplacement().destroy(); }
}  // namespace forms
