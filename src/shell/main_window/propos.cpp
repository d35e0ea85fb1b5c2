/*
 * Shows what the program is and opens its home page through the desktop. The constructor sets
 * texts, places and click handlers; Form_Load adds the version and the page's full path as a
 * tooltip. Both links go through ouvrir with an address worked out at the click.
 */
#include "shell/main_window/propos.h"

#include "common/cp1252.h"
#include "common/program.h"
#include "common/systeme_fichiers.h"
#include "platform/addresses.h"
#include "platform/desktop.h"

namespace {
constexpr int kVersionMajeure = 6;
constexpr int kVersionMineure = 0;
// Turned into twips at 15 to the pixel, which gives a side of 960.
constexpr int kTailleImage = 64;  // pixels
// The home page: the README that the build copies into the program folder.
constexpr const char* kPageAccueil = "README.md";

// A click hands the address to the desktop; an address it cannot open, or
// none, is let go without a word.
void ouvrir(const std::string& adresse) {
  if (!adresse.empty()) platform::addresses().open(adresse);
}
}  // namespace

propos::propos() {
  set_Caption("A propos de Scrivok");
  set_BorderStyle(platform::BorderStyle::Fixed);
  // With no control box, the window is left through "&OK" or by losing activation.
  set_ControlBox(false);
  Move(0, 0, 5400, 3900);
  Image1.set_Stretch(true);
  Image1.Move(300, 300, kTailleImage * 15, kTailleImage * 15);
  Image1.set_Picture(platform::theme_icon("accessories-text-editor", kTailleImage));
  Etiquette1.Move(1500, 360, 3600, 450);
  Etiquette1.set_FontSize(18);
  Etiquette1.set_FontBold(true);
  Label3.Move(1500, 900, 3600, 285);
  Etiquette2.set_Caption("SCRIVOK");
  Etiquette2.Move(300, 1440, 4800, 255);
  Etiquette8.set_Caption(cp1252::from_utf8(
      "Lecture de pages imprimées (OCR) qui apprend vos polices ; correction, traduction et export du texte."));
  Etiquette8.set_WordWrap(true);
  Etiquette8.Move(300, 1710, 4800, 465);
  Etiquette9.set_Caption(kPageAccueil);
  Etiquette9.Move(300, 2250, 4800, 255);
  platform::show_as_link(Etiquette9);
  Etiquette9.Click = [this] { ouvrir(adresse_page()); };
  Label1.Move(300, 2535, 4800, 255);
  platform::show_as_link(Label1);
  // adresse_courrier() returns an empty string, so ouvrir does nothing here.
  Label1.Click = [this] { ouvrir(adresse_courrier()); };
  Commande1.Move(2100, 3000, 1215, 375);
  // Makes Enter act as "&OK".
  Commande1.set_Default(true);
  Commande1.Click = [this] { Unload(); };
}

// Anchored to the program folder, so the link does not depend on the current folder.
std::string propos::adresse_page() const { return chemin_programme(kPageAccueil); }

void propos::Form_Load() {
  centre_on_screen();
  // Gives "V. 6.0".
  Label3.set_Caption("V. " + std::to_string(kVersionMajeure) + "." + std::to_string(kVersionMineure));
  // The label shows just the file name; the tooltip tells where the file is.
  Etiquette9.set_ToolTipText(systeme::nom_affiche(adresse_page()));
}
