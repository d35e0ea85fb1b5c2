#pragma once
// The tool windows the main window's menus open. Each is reached through a
// door its own command file sets; every door opens its real window. A window
// not built yet would open a stand-in (`fenetre_outil`) that keeps the
// protocol of the real window: it shows, its "&Quitter" enables and repaints
// the main window and unloads it, and a memory editor disables the main window
// each time it becomes active.
#include <functional>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"

// A tool window standing in for one not built yet.
class fenetre_outil : public platform::Form {
 public:
  // `nom` is the real window's name (english, rtf ...); `desactive_active`
  // for the windows that disable the main window when activated.
  fenetre_outil(std::string nom, const std::string& titre, bool desactive_active);
  const std::string& nom() const { return nom_; }
  void set_principale(platform::Form* f) { principale_ = f; }

  platform::CommandButton Commande_quitter{*this, "&Quitter"};
  // The translator's French and English boxes.
  platform::TextBox Texte1{*this, true};
  platform::TextBox Texte2{*this, true};

  // What the window found when it loaded: whether the main window was
  // enabled and whether an extraction was running.
  bool principale_active_au_chargement = true;
  bool extraction_au_chargement = false;

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  std::string nom_;
  bool desactive_active_;
  platform::Form* principale_ = nullptr;
};

namespace commandes {

// Each opens its window as its subsystem does (created and loaded on first
// use) and returns it; the caller shows it.
struct Liens_outils {
  std::function<platform::Form&()> ortho;           // writing aid
  std::function<platform::Form&()> multific;        // memory set chooser
  std::function<platform::Form&()> tri_dico;        // dictionary editor
  std::function<platform::Form&()> english;         // translator
  std::function<platform::Form&()> rempl_s;         // standard replacement lists
  std::function<platform::Form&()> forme;           // shape editor
  std::function<platform::Form&()> editer;          // character editor
  std::function<platform::Form&()> rtf;             // RTF editor
  std::function<platform::Form&()> ajout_dico_fic;  // words of a text file
  std::function<platform::Form&()> aide1;           // help viewer
  // The translator's French box (true) or English box receives the text.
  std::function<void(bool francaise, const std::string& texte)> texte_traducteur;
  // The writing aid's word box receives the word, which it looks up.
  std::function<void(const std::string& mot)> mot_aide;
};
// The doors, set by the command files from the start (the writing aid's
// doors are empty until commandes::installer sets them).
Liens_outils& liens_outils();
// Puts every door back to its stand-in and destroys the stand-ins.
void reinitialiser_liens_outils();
// The stand-in of that name as it is, nullptr when not created.
fenetre_outil* fenetre_minimale(const std::string& nom);

}  // namespace commandes
