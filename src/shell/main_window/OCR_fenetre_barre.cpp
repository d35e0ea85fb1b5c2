// The toolbar strip, its items and hints, and the status bar.
#include "platform/desktop.h"
#include "shell/main_window/OCR.h"
#include "shell/startup/barre_outils.h"

namespace {
// Size of the button pictures (pixels).
constexpr int kTailleIcone = 22;

// The theme icon of each button, button b at index b; buttons 2, 11 and 12
// take theirs from the hidden pictures once the memory is loaded.
// clang-format off
const char* const kIcones[shell::kElementsBarre] = {
    "application-exit", "document-save",       "system-run",     "document-open",      "accessories-dictionary",
    "help-about",       "accessories-character-map", "view-more", "view-restore", "x-office-document",
    "help-browser",     "applications-graphics", "accessories-text-editor", "scanner"};
// clang-format on

// Hints written into the status bar, button b at index b.
// clang-format off
const char* const kIndices[shell::kElementsBarre] = {
    "Quitter", "Enregistrer", "Extraire / Stopper l'extraction", "Charger...", "Traducteur",
    "A propos de Scrivok", "Afficher la fenêtre de caractères", "Barre d'outil", "Barre d'état",
    "Exportation RTF", "Aide de Scrivok", "Forme de caractères...", "Editeur de caractères...",
    "Utiliser le scanner."};
// clang-format on

// Our own drawing for a button whose icon the theme lacks: a framed square
// with the button's number.
platform::Picture dessin_de_secours(int b) {
  platform::Picture p(kTailleIcone, kTailleIcone, 0xFFFFFF);
  p.box(1, 1, kTailleIcone - 2, kTailleIcone - 2, 0x804000, false);
  platform::FontSpec f;
  f.size = 8;
  p.print_text(5, 4, std::to_string(b), f, 0x804000);
  return p;
}

platform::Picture icone(int b) {
  platform::Picture p = platform::theme_icon(kIcones[b], kTailleIcone);
  return p.empty() ? dessin_de_secours(b) : p;
}
}  // namespace

void OCR::dessiner_boutons() {
  for (int b = 0; b < shell::kElementsBarre; ++b) {
    if (b == 2 || b == 11 || b == 12) continue;
    Commande[b].set_Picture(icone(b));
  }
  Image9.set_Picture(icone(2));
  Image10.set_Picture(icone(11));
  Image11.set_Picture(icone(12));
}

void OCR::menu_outil_c_Click(int k) {
  if (k >= 0 && k < shell::kElementsBarre) {
    menu_outil_c[k].set_Checked(!menu_outil_c[k].Checked());
    shell::Coches_barre coches{};
    for (int i = 0; i < shell::kElementsBarre; ++i) coches[i] = menu_outil_c[i].Checked();
    shell::ecrire_barre(coches);
  }
  shell::Coches_barre coches{};
  for (int i = 0; i < shell::kElementsBarre; ++i) coches[i] = menu_outil_c[i].Checked();
  const auto places = shell::placer_boutons(coches);
  for (int b = 0; b < shell::kElementsBarre; ++b) Commande[b].set_Visible(false);
  for (int b = 0; b < shell::kElementsBarre; ++b) {
    if (!places[b].visible) continue;
    Commande[b].set_Left(places[b].gauche);
    Commande[b].set_Visible(true);
  }
}

void OCR::menu_outil_Click() {
  menu_outil.set_Checked(!menu_outil.Checked());
  Image6.set_Visible(menu_outil.Checked());
  Form_Resize();
}

void OCR::menu_état_Click() {
  menu_état.set_Checked(!menu_état.Checked());
  Image7.set_Visible(menu_état.Checked());
  Form_Resize();
}

void OCR::afficher_indice(int bouton) { Etiquette4.set_Caption(cp1252::from_utf8(kIndices[bouton])); }

void OCR::Etiquette4_Change() {
  const bool indice = !Etiquette4.Caption().empty();
  Etiquette4.set_Visible(indice);
  Minuterie1.set_Enabled(indice);
}

void OCR::menu_fenetre_car_Click() { Image8.Move(10, Image6.Visible() ? Image6.Height() + 10 : 10); }
