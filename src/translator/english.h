#pragma once
// The translator window "Traducteur Français<>Anglais": a French box over an
// English box, each in a frame with its print, spelling, translate, near-word
// and synonym buttons; a toolbar, a bar of three translation options and a
// status bar for hints, each of which can be hidden. It loads the
// translation lists when it opens and keeps its size, place, bars and options
// in prin.sys when it closes. The main window stays disabled while it is open.
#include <memory>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "translator/contexte_trad.h"
#include "translator/listes_trad.h"

class english : public platform::Form {
 public:
  english();

  // The window enabled again when this one closes (the main window; not owned).
  void set_principale(platform::Form* f) { principale_ = f; }
  // The list set of the last loading (shared with the runs going on).
  const std::shared_ptr<const Listes_trad>& listes() const { return listes_; }
  // Reads english3.zub and english1.zub anew, with the notice window and the
  // hourglass (after the word files changed).
  void charger_listes();

  // Toolbar.
  platform::PictureBox Image2{*this};
  platform::Button3D Commande1{Image2};   // quit
  platform::Button3D Commande16{Image2};  // new document
  platform::Button3D Commande2{Image2};   // word-list editor
  // Status bar, then the translation-aid bar above it (both at the bottom).
  platform::PictureBox Image1{*this};
  platform::Label Etiquette1{Image1};  // hint
  platform::PictureBox Image4{*this};
  platform::CheckBox Coche1{Image4};
  platform::CheckBox Coche2{Image4};
  platform::CheckBox Coche3{Image4};
  // The French frame: its box and its five buttons from top to bottom
  // (print, spelling, translate, near words, synonyms).
  platform::Frame Cadre1{*this};
  platform::TextBox Texte1{Cadre1, true};
  platform::CommandButton Commande3{Cadre1};
  platform::CommandButton Commande4{Cadre1};
  platform::CommandButton Commande5{Cadre1};
  platform::CommandButton Commande6{Cadre1};
  platform::CommandButton Commande7{Cadre1};
  // The English frame, the same.
  platform::Frame Cadre2{*this};
  platform::TextBox Texte2{Cadre2, true};
  platform::CommandButton Commande8{Cadre2};
  platform::CommandButton Commande9{Cadre2};
  platform::CommandButton Commande10{Cadre2};
  platform::CommandButton Commande11{Cadre2};
  platform::CommandButton Commande12{Cadre2};
  platform::Timer Minuterie1{*this, 5000};

  platform::MenuItem menu_fichier{*this, "&Fichier"};
  platform::MenuItem menu_nouveau{menu_fichier, "&Nouveau"};
  platform::MenuItem menu_separation{menu_fichier, "-"};
  platform::MenuItem menu_quitter{menu_fichier, "Quitter"};
  platform::MenuItem menu_edition{*this, "&Edition"};
  platform::MenuItem menu_outils{menu_edition, "&Outils"};
  platform::MenuItem menu_barre{menu_outils, "Bare d'&outils"};
  platform::MenuItem menu_état{menu_outils, ""};        // "Barre d'&état"
  platform::MenuItem menu_barre_aide{menu_outils, ""};  // "&Outils d'aide à la traduction"
  platform::MenuItem menu_traduire{menu_edition, "Traduire"};
  platform::MenuItem menu_anglais{menu_traduire, "Traduire en &Anglais"};
  platform::MenuItem menu_francais{menu_traduire, ""};  // "Traduire en &Français"

 protected:
  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unload_mode) override;
  void Form_Unload(int& cancel) override;

 private:
  class Liaison;
  void Quitter_Click();
  void Nouveau_Click();
  void Editeur_Click();
  void basculer_barre(platform::MenuItem& item, platform::PictureBox& barre);
  void Imprimer(const platform::TextBox& boite);
  void Orthographe(bool francaise);
  void Outil(bool francaise, const std::string& job);  // near words, synonyms
  void Traduire(bool vers_anglais);
  void Texte_Change(bool francaise);
  void Etiquette1_Change();
  void Minuterie1_Timer();
  void remettre_dessin();
  void appliquer_reglages();
  void ecrire_reglages();

  platform::Form* principale_ = nullptr;
  std::shared_ptr<const Listes_trad> listes_;
  Boites_trad boites_;
  bool poussee_ = false;  // the boxes are being set from their models
  int64_t debut_indice_ms_ = 0;
};

namespace forms {
::english& english();
::english* english_existant();
}  // namespace forms
