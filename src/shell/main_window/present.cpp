/*
 * Draws a splash that seems transparent and hands over to the main window. The constructor lays
 * everything out in design coordinates, and Form_Load shifts it onto a copy of the screen.
 * activer() then starts the timer and loads the main window, and the timer's tick closes the
 * splash, shows that window and, if wanted, the tip of the day.
 */
#include "shell/main_window/present.h"

#include "help/infojour.h"
#include "platform/desktop.h"
#include "settings/etat_shell.h"
#include "shell/main_window/OCR.h"

namespace {
// Design geometry (twips).
constexpr int kLargeur = 6000;
constexpr int kHauteur = 3600;
// Offsets of the shadow labels (twips).
constexpr int kOmbreNomX = 45;
constexpr int kOmbreNomY = 60;
constexpr int kOmbreVersion = 30;
constexpr int kVersionMajeure = 6;
constexpr int kVersionMineure = 0;
// Sizes of the two pictures (pixels).
constexpr int kGrandeIcone = 96;
constexpr int kPetiteIcone = 48;
}  // namespace

present::present() {
  set_BorderStyle(platform::BorderStyle::None);
  set_ControlBox(false);
  set_ShowInTaskbar(false);
  set_topmost(true);
  set_no_activate(true);
  Move(0, 0, kLargeur, kHauteur);
  Picture1.set_BorderStyle(0);
  Picture1.Move(0, 0, kLargeur, kHauteur);
  Picture1.set_BackColor(0xC0C0C0);
  // Name: white over black, the black one offset as a shadow; version: black
  // over red, the same way.
  const struct {
    int index;
    const char* texte;
    double taille;
    platform::Colour couleur;
    int x, y;
  } labels[] = {
      {3, "Scrivok", 48, 0x000000, 900 + kOmbreNomX, 600 + kOmbreNomY},
      {2, "Scrivok", 48, 0xFFFFFF, 900, 600},
      {1, "", 18, 0x0000FF, 2400 + kOmbreVersion, 2100 + kOmbreVersion},
      {0, "", 18, 0x000000, 2400, 2100},
  };
  // Labels are created from 3 down to 0, each shadow before the text it backs. Labels 1 and 0 stay
  // empty until Form_Load writes the version.
  for (const auto& l : labels) {
    auto& label = Label1.emplace(l.index, Picture1, l.texte);
    label.set_FontSize(l.taille);
    label.set_FontBold(true);
    label.set_ForeColor(l.couleur);
    label.set_BackStyle(0);
    label.set_AutoSize(true);
    label.Move(l.x, l.y);
  }
  Dessin1.set_Stretch(true);
  // 15 twips to the pixel: 96 pixels give 1440 twips.
  Dessin1.Move(300, 2000, kGrandeIcone * 15, kGrandeIcone * 15);
  Image1.set_Stretch(true);
  Image1.Move(4800, 2400, kPetiteIcone * 15, kPetiteIcone * 15);
  Dessin1.set_Picture(platform::theme_icon("accessories-text-editor", kGrandeIcone));
  Image1.set_Picture(platform::theme_icon("document-open", kPetiteIcone));
  // Held back until activer(), so that the delay does not run from construction.
  Minuterie1.set_Enabled(false);
  Minuterie1.Tick = [this] { Minuterie1_Timer(); };
}

void present::Form_Load() {
  // The screen under the window, so that the frameless window looks
  // transparent around its names.
  const platform::Picture ecran = platform::grab_screen();
  const int gauche = (platform::Screen::Width() - Width()) / 2;
  const int haut = (platform::Screen::Height() - Height()) / 2;
  // Without a copy of the screen, the picture box and its contents keep their design places.
  if (!ecran.empty()) {
    Picture1.Move(0, 0, platform::Screen::Width(), platform::Screen::Height());
    Picture1.set_Picture(ecran);
  }
  Move(gauche, haut, Width(), Height());
  if (!ecran.empty()) {
    // Moving the picture back by the window's own offset lays each point of the copy over its
    // place on the screen. On a screen 15360 wide, gauche is 4680: a label at 900 goes to 5580 in
    // the picture and still shows at 900 in the window.
    Picture1.Move(-gauche, -haut);
    Label1.for_each([&](int, platform::Label& l) { l.Move(l.Left() + gauche, l.Top() + haut); });
    Dessin1.Move(Dessin1.Left() + gauche, Dessin1.Top() + haut);
    Image1.Move(Image1.Left() + gauche, Image1.Top() + haut);
  }
  const std::string version = "V." + std::to_string(kVersionMajeure) + "." + std::to_string(kVersionMineure);
  Label1[0].set_Caption(version);
  Label1[1].set_Caption(version);
}

void present::activer() {
  if (active_) return;
  // Set before the rest, so that an activation arriving while the main window loads does not start
  // the work again.
  active_ = true;
  set_topmost(true);
  set_Enabled(false);
  Minuterie1.set_Enabled(true);
  Refresh();
  // Called for its effect: the first access creates and loads the window, which stays hidden until
  // the timer's tick.
  forms::OCR();
}

void present::Minuterie1_Timer() {
  // Stopped first, so that the tick happens once. After Unload the code uses no member of this
  // form.
  Minuterie1.set_Enabled(false);
  Unload();
  forms::OCR().Show();
  if (etat_shell().afficher_info_jour == 1) {
    auto& i = forms::infojour();
    // The tip is shown only when the setting is on, so its box starts ticked to match.
    i.Coche1.set_Value(1);
    i.Show();
  }
}
