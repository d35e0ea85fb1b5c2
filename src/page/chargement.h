#pragma once
// Putting a new page into the main window: the fit of the shown page into the
// image pane, the names that the file commands refuse, and the sample page
// that the font command draws. Plain functions over plain data.
#include <string>

#include "page/cadre_page.h"
#include "platform/picture.h"

// The picture filter of both file commands (seven pairs of description and
// pattern); the first pair is the one selected when the dialog opens.
extern const char* const kFiltreImages;
// Open-dialog flags: path must exist, read-only box hidden, overwrite prompt.
constexpr int kDrapeauxOuvrirImage = 2054;

// The names that end a file command as a dialog left on its pattern would:
// the manual command refuses only "*.bmp" exactly, the simple command every
// name starting with "*.".
bool motif_nu_manuel(const std::string& nom);
bool motif_nu_simple(const std::string& nom);

// What a file command says when the chosen picture cannot be opened: the
// file named and why, in the message box titled kTitreImageIllisible.
// Windows-1252; `nom` is the system's name of the file, shown as it reads.
std::string message_image_illisible(const std::string& nom, platform::LoadError erreur);
extern const char* const kTitreImageIllisible;
// Shows that message (OK button, exclamation icon).
void signaler_image_illisible(const std::string& nom, platform::LoadError erreur);

// The font sample: a page one text line of the font wide enough for the
// widest of "  ccc  " over codes 33..128, and two label heights high, with
// "  A  " printed in black at its top left on the light grey background.
struct Echantillon_police {
  platform::Picture page;
  int largeur = 0;        // L, pixels
  int hauteur_ligne = 0;  // the label's height: one line of the font
  // The label's caption at the end of the measure (code 128), whose size the
  // font learning later gives its one-character pages.
  std::string derniere_legende;
};
// The background of the hidden full-size page picture (R = G = B = 224).
constexpr platform::Colour kFondPage = platform::rgb(224, 224, 224);
Echantillon_police dessiner_echantillon_police(const platform::FontSpec& police);
