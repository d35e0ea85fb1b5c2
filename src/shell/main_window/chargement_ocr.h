#pragma once
// The page commands of the main window: a picture file, the clipboard, the
// object window, the scanner and the font sample, by the manual road (the
// page is prepared in the options window, the user extracts) and by the
// simple road (the page is prepared in the simple-mode window, the
// extraction starts once it is confirmed).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "platform/picture.h"

class OCR;
class feuil_ole;

namespace shell {

// Installs the commands of "&Edition" that load a page, the object window's
// links and "&Police" on `f` (before or after its start-up).
void installer_chargement(OCR& f);

// The fit of the shown page into the image pane once the preparing window
// has closed; it also stops a running extraction ("&Extraire") and keeps the
// page as loaded for the next extraction.
void ajuster_page(OCR& f);

// The commands, as the menu items run them.
void charger_fichier_Click(OCR& f);
void charger_presse_Click(OCR& f);
void Charger_ole_Click(OCR& f);
void menu_scanner_Click(OCR& f);
void menu_scanner_choix_Click(OCR& f);
void menu_scanner_2_Click(OCR& f);
void charger_fichier_2_Click(OCR& f);
void charger_presse_2_Click(OCR& f);
void Menu_police_Click(OCR& f);

// The second half of "&Police", once its dialog has closed on another font:
// the font of OCR.Dialogue1 becomes the learning font, its sample "  A  " the
// page, fitted into the image pane, and font learning starts (code_police 32,
// no extraction zone).
void appliquer_police_dialogue(OCR& f);

// The object window with its links to this window's page (its "OK" takes the
// picture and carries the loading road on); not shown.
feuil_ole& preparer_ole(OCR& f);

// A new page without the options window: the picture taken as the page, the
// options prepared once, the new-page flags cleared, the page shown and
// fitted into the image pane. False (nothing changed) for an empty picture.
bool poser_page(OCR& f, const platform::Picture& p);

// The font that font learning uses: the sample label's, with the underline
// and strike-through kept beside it.
platform::FontSpec police_apprentissage(const OCR& f);

}  // namespace shell

// The list of scanners that "Sélectionner la source" shows: the user picks
// one and confirms; the answer is the index chosen, or nothing.
class choix_scanner : public platform::Form {
 public:
  choix_scanner();
  std::optional<size_t> choisir(const std::vector<std::string>& sources);

  platform::ListBox Liste1{*this};
  platform::CommandButton Commande1{*this, "OK"};
  platform::CommandButton Commande2{*this, "Annuler"};

 private:
  std::optional<size_t> choix_;
};

namespace forms {
platform::FormSlot<::choix_scanner>& emplacement_choix_scanner();
}  // namespace forms
