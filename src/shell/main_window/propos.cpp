#include "shell/main_window/propos.h"

#include "platform/desktop.h"

namespace {
constexpr int kVersionMajeure = 6;
constexpr int kVersionMineure = 0;
constexpr int kTailleImage = 64;  // pixels
}  // namespace

propos::propos() {
  set_Caption("A propos de Scrivok");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, 4500, 2700);
  Image1.set_Stretch(true);
  Image1.Move(300, 300, kTailleImage * 15, kTailleImage * 15);
  Image1.set_Picture(platform::theme_icon("accessories-text-editor", kTailleImage));
  Etiquette1.Move(1500, 360, 2700, 450);
  Etiquette1.set_FontSize(18);
  Etiquette1.set_FontBold(true);
  Label3.Move(1500, 900, 2700, 285);
  Commande1.Move(1650, 1800, 1215, 375);
  Commande1.set_Default(true);
  Commande1.Click = [this] { Unload(); };
}

void propos::Form_Load() {
  centre_on_screen();
  Label3.set_Caption("V. " + std::to_string(kVersionMajeure) + "." + std::to_string(kVersionMineure));
}
