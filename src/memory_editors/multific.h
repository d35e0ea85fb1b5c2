#pragma once
// The set chooser "Fichiers directeurs": which of the ten memory sets is
// active and which language the correction uses, the sets' captions, the
// commands that delete or copy a set's files, and the reload of the memory
// after a switch. The main window opens it and is disabled while it is open;
// only "&Quitter" closes it.
#include <array>
#include <functional>
#include <string>

#include "common/cp1252.h"
#include "memory_editors/jeux.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menu.h"

class multific : public platform::Form {
 public:
  multific();

  // The main window, enabled and repainted again by "&Quitter" (not owned).
  void set_principale(platform::Form* principale) { principale_ = principale; }
  // 0 at Load, 1 once a command of "Edition" has deleted or replaced files
  // that the memory depends on; then every "&Valider" of a switch reloads.
  int16_t fichiers_jeu_modifies = 0;

  platform::OptionButton Option1{*this, jeux::kLegendesDessin[0]};
  platform::OptionButton Option2{*this, jeux::kLegendesDessin[1]};
  platform::OptionButton Option3{*this, jeux::kLegendesDessin[2]};
  platform::OptionButton Option4{*this, jeux::kLegendesDessin[3]};
  platform::OptionButton Option5{*this, jeux::kLegendesDessin[4]};
  platform::OptionButton Option6{*this, jeux::kLegendesDessin[5]};
  platform::OptionButton Option7{*this, jeux::kLegendesDessin[6]};
  platform::OptionButton Option8{*this, jeux::kLegendesDessin[7]};
  platform::OptionButton Option9{*this, jeux::kLegendesDessin[8]};
  platform::OptionButton Option10{*this, jeux::kLegendesDessin[9]};
  platform::Frame Cadre1{*this, "Dictionnaire de base"};
  platform::OptionButton Option11{Cadre1, cp1252::from_utf8("Français")};
  platform::OptionButton Option12{Cadre1, "Anglais"};
  // The rename box, shown over the option of the set it renames.
  platform::TextBox Texte{*this};
  // The reload panel over the middle of the list.
  platform::PictureBox Image1{*this};
  platform::ProgressBar Jauge2{Image1};
  platform::Label Etiquette1{Image1, jeux::kAttenteRechargement};

  platform::MenuItem Sortie{*this, "Sortie"};
  platform::MenuItem annuler{Sortie, "&Annuler"};
  platform::MenuItem Valider{Sortie, "&Valider"};
  platform::MenuItem quitter{Sortie, "&Quitter"};
  platform::MenuItem Edition{*this, "Edition"};
  platform::MenuItem Supprimer{Edition, "&Supprimer"};
  platform::MenuItem Fichier_de_comp{Supprimer, cp1252::from_utf8("Fichier &compressé")};
  platform::MenuItem Fichier_de_forme{Supprimer, "Fichier &forme"};
  platform::MenuItem Fichier_de_precis{Supprimer, cp1252::from_utf8("Fichier &précis")};
  platform::MenuItem Fichier_de_script{Supprimer, "Fichier &script"};
  platform::MenuItem Fichier_tout{Supprimer, "&Tout"};
  platform::MenuItem sep1{Edition, "-"};
  platform::MenuItem creer_copie{Edition, cp1252::from_utf8("Créer une &copie")};
  platform::MenuItem creer_base{Edition, "Copier les fichiers de &base"};
  platform::MenuItem creer_global{Edition, "Copier les fichiers &globaux"};
  platform::MenuItem sep2{Edition, "-"};
  platform::MenuItem renommer2{Edition, "&Renommer"};
  // Only a pop-up: hidden in the menu bar.
  platform::MenuItem dbl_c{*this, "dbl_c"};
  platform::MenuItem renommer{dbl_c, "&Renommer"};

  // The option of set k (0..9).
  platform::OptionButton& option(int k) { return *options_[static_cast<size_t>(k)]; }
  // The set whose option is selected, -1 for none.
  int jeu_choisi() const;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unload_mode) override;

 private:
  class Panneau;

  void Option_Click(int k);
  void Option_DblClick(int k);
  void renommer_Click();
  void Texte_Change();
  void Valider_Click();
  void annuler_Click();
  void quitter_Click();
  void commande_fichiers(jeux::Commande_jeu c);

  void chemin_renommage();
  void chemin_choix();
  void recharger();
  // The set whose option has the rename box's top, -1 for none.
  int jeu_du_texte() const;
  // Edition as choosing set k sets it: disabled for sets 0 and 1 and for none.
  void regler_edition(int k);
  void ecrire(const std::vector<std::string>& lignes);

  std::array<platform::OptionButton*, jeux::kJeux> options_;
  platform::Form* principale_ = nullptr;
  bool chargement_ = false;  // Load selects the options without their Click
  std::string texte_vu_;     // the rename box's text as last seen
};

namespace forms {
// The set chooser, created and loaded on first use.
::multific& multific();
::multific* multific_existant();
// Destroys the windows of the memory sets and editors (tests start afresh).
void detruire_fenetres_memoire();
}  // namespace forms
