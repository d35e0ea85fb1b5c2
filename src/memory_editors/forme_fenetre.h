#pragma once
// The shape editor "Editeur de forme  (SCRIVOK)": shows one slot of the shape
// file of the active set as 128 coloured cells and its code, writes every
// edit into the file at once, moves between slots and turns a sample text
// drawn in a font into cells and back.
//
// The cell colours are the editor's working copy of the slot (black 0, blue
// 1, green 2, red 3). Showing a slot never writes the file.
#include <string>

#include "common/cp1252.h"
#include "common/records.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/picture.h"

enum class Recherche_forme;

class Image_formes;

class forme : public platform::Form {
 public:
  forme();

  // The main window: disabled at each activation, enabled and repainted by
  // "&Quitter" (not owned; nullptr: none).
  void set_principale(platform::Form* principale) { principale_ = principale; }
  // The picture of the main window's character view, which "<" takes on an
  // empty grid (not owned; nullptr: none).
  void set_vue_caractere(const platform::Picture* vue) { vue_caractere_ = vue; }

  platform::Label Etiquette1{*this};  // "N°:"
  platform::TextBox Texte1{*this};    // the slot number N
  platform::SpinButton Spin1{*this};
  platform::Label Etiquette2{*this, "Texte:"};
  platform::TextBox Texte2{*this};                      // the slot's code
  platform::PictureBox Image1{*this};                   // the frame of the grid
  platform::ControlArray<platform::PictureBox> Image2;  // the 128 cells, in Image1
  platform::Label Etiquette6{*this};                    // "Présence +10"
  platform::Label Etiquette3{*this, cp1252::from_utf8("présent  max 10")};
  platform::Label Etiquette4{*this};  // "Indifférents"
  platform::Label Etiquette5{*this, "Vide"};
  platform::CommandButton Commande2{*this};  // "Arrêter": the run flag of a purge or a double removal
  platform::ProgressBar Jauge1{*this};
  platform::Shape Forme1{*this};
  platform::PictureBox Image3{*this};  // the sample picture, in pixels
  platform::TextBox Texte3{*this};     // the sample text
  platform::VScrollBar DéfilementV1{*this};
  platform::HScrollBar DéfilementH1{*this};
  platform::CommandButton Commande1{*this, "&Pol."};
  platform::CommandButton Commande3{*this, ">"};
  platform::CommandButton Commande4{*this, "<"};
  platform::CommonDialog Dialogue1;

  platform::MenuItem Menu_gestion{*this, "&Gestion"};
  platform::MenuItem supp{Menu_gestion, "&Supprimer"};
  platform::MenuItem separateur_gestion1{Menu_gestion, "-"};
  platform::MenuItem menu_purger{Menu_gestion, "&Purger / trier"};
  platform::MenuItem menusupd{Menu_gestion, "Supprimer &doubles"};
  platform::MenuItem separateur_gestion2{Menu_gestion, "-"};
  platform::MenuItem menuextract{Menu_gestion, "&Extraction"};
  platform::MenuItem menucompress{Menu_gestion, "&Compression"};
  platform::MenuItem separateur_gestion3{Menu_gestion, "-"};
  platform::MenuItem menuquitter{Menu_gestion, "&Quitter"};
  platform::MenuItem click_texte{*this, "&Position"};
  platform::MenuItem prem_forme{click_texte, cp1252::from_utf8("&Première forme")};
  platform::MenuItem dern_forme{click_texte, cp1252::from_utf8("&Dernière forme en mémoire")};
  platform::MenuItem separateur_position1{click_texte, "-"};
  platform::MenuItem Prem_forme_libre{click_texte, cp1252::from_utf8("Forme libre p&récédente")};
  platform::MenuItem dern_forme_libre{click_texte, "Forme libre &suivante"};
  platform::MenuItem separateur_position2{click_texte, "-"};
  platform::MenuItem Prem_identique{click_texte, cp1252::from_utf8("Premier &caractère identique")};
  platform::MenuItem dern_caractère{click_texte, cp1252::from_utf8("Caractère &identique précédent")};
  platform::MenuItem prem_caractère{click_texte, cp1252::from_utf8("Caractère id&entique suivant")};
  platform::MenuItem dern_identique{click_texte, cp1252::from_utf8("Der&nier caractère identique")};

  // The brush of painting with a modifier key: a cell colour.
  platform::Colour couleur_pinceau = 0;

  // The cells as values 0..3, from their colours.
  grille_forme cases() const;
  void poser_cases(const grille_forme& g);
  uint8_t etat(int k) const;
  void poser_etat(int k, uint8_t etat);
  // The sample's font and whether "&Pol." has chosen one yet.
  const platform::FontSpec& police() const { return police_; }

  // The commands, as their controls and menus run them.
  void Texte1_Change();  // shows slot N
  void Texte2_Change();  // folds and saves
  void enregistrer_forme();
  void Spin1_SpinUp();
  void Spin1_SpinDown();
  void Image2_MouseDown(int k, int button, int shift);
  void Image2_MouseUp(int k);
  void Image2_DblClick(int k);
  void Image2_MouseMove(int k, int shift);
  void Etiquette6_Click();  // black to blue
  void Etiquette3_Click();  // blue to green
  void Etiquette4_Click();  // green to blue
  void Etiquette5_Click();  // "Vide": the slot freed
  void supp_Click();
  void naviguer(Recherche_forme r);
  void redessiner();       // the sample text into the sample picture
  void Commande1_Click();  // "&Pol."
  void Commande3_Click();  // ">"
  void Commande4_Click();  // "<"
  void menuquitter_Click();
  // The shape file's maintenance: the two long runs and their stop, and the
  // moves to and from the compressed file.
  void menu_purger_Click();
  void menusupd_Click();
  void Commande2_Click();  // "Arrêter"
  void menucompress_Click();
  void menuextract_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unload_mode) override;

 private:
  // Every cell in state `de` takes state `vers`.
  void changer_cases(uint8_t de, uint8_t vers);
  void avancer(int k, int pas);
  // The sample's foreground: the desktop's window-text colour until a font is chosen.
  platform::Colour avant_plan() const;
  // A purge (true) or a removal of doubles, unless a run is going.
  void executer(bool purge);
  // A command that must not run beside a purge or a removal of doubles stops it first.
  void arreter_execution();
  // While a run holds the shape file, no command writes it.
  bool execution_en_cours() const { return Commande2.Visible(); }

  platform::Form* principale_ = nullptr;
  // The shape file of the run going, written by a command that stops it.
  Image_formes* image_en_cours_ = nullptr;
  const platform::Picture* vue_caractere_ = nullptr;
  platform::FontSpec police_;
  bool police_choisie_ = false;
  // A slot is being shown: the text box's change folds but does not save.
  bool affichage_ = false;
  // The press was refused with a message: its release, lost to the message
  // box, does nothing.
  bool appui_refuse_ = false;
};

namespace forms {
// The shape editor, created and loaded on first use.
::forme& forme();
// The editor as it is, nullptr when not created.
::forme* forme_existant();
// The editor gone (the main window it served is gone).
void detruire_forme();
}  // namespace forms
