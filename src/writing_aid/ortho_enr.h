#pragma once
// The editor of the word base: records new entries, looks entries up, steps
// through the entries of a spelling, deletes entries, shows where an entry's
// blocks lie and how large the base is, and starts the compaction.
//
// Etiquette26, the number of the entry shown ("[Aucun]" for none), is the
// pivot: its change decides which of "&Enregistrer" and "&Supprimer" is
// available, and it runs only when its text really changes.
#include <array>
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

class ortho;
struct Fiche_mot;

class Ortho_enr : public platform::Form {
 public:
  Ortho_enr();
  // The writing aid it was opened from (not owned); set before it loads.
  void set_aide(ortho* aide) { aide_ = aide; }

  platform::Label Legende_mot{*this};
  platform::TextBox Texte3{*this};
  platform::Label Legende_definition{*this};
  platform::TextBox Texte5{*this};
  platform::TextBox Texte1{*this, true};
  platform::Label Legende_synonymes{*this};
  platform::TextBox Texte2{*this, true};
  platform::Frame Cadre_type{*this};
  platform::OptionButton Option1{Cadre_type, "Verbe"};
  platform::OptionButton Option2{Cadre_type, "Mot invariable"};
  platform::OptionButton Option3{Cadre_type, "Mot commun"};
  platform::OptionButton Option4{Cadre_type, "Adjectif / participe"};
  platform::OptionButton Option5{Cadre_type};
  platform::CheckBox Coche1{*this}, Coche2{*this}, Coche3{*this}, Coche4{*this};
  platform::CheckBox Coche5{*this}, Coche6{*this}, Coche7{*this}, Coche8{*this};
  platform::Label Legende_affiche{*this};
  platform::Label Etiquette28{*this, "[Aucun]"};
  platform::SpinButton Spin1{*this};
  platform::Label Legende_numero{*this};
  platform::Label Etiquette26{*this, "[Aucun]"};
  platform::Frame Cadre_info{*this};
  platform::Label Legende_def_info{Cadre_info};
  platform::Label Legende_def_adresse{Cadre_info, "Adresse:"};
  platform::Label Etiquette5{Cadre_info, "[Aucune]"};
  platform::Label Legende_def_longueur{Cadre_info, "Longueur:"};
  platform::Label Etiquette7{Cadre_info, "[Aucune]"};
  platform::Label Legende_def_nouvelle{Cadre_info, "Nouv. long.:"};
  platform::Label Etiquette15{Cadre_info, "0"};
  platform::Label Legende_syn_info{Cadre_info, "Synonymes"};
  platform::Label Legende_syn_adresse{Cadre_info, "Adresse:"};
  platform::Label Etiquette9{Cadre_info, "[Aucune]"};
  platform::Label Legende_syn_longueur{Cadre_info, "Longueur:"};
  platform::Label Etiquette11{Cadre_info, "[Aucune]"};
  platform::Label Legende_syn_nouvelle{Cadre_info, "Nouv. long.:"};
  platform::Label Etiquette17{Cadre_info, "0"};
  platform::Label Legende_base{Cadre_info, "Fichier de base:"};
  platform::Label Legende_nombre{Cadre_info, "Nombre de mots:"};
  platform::Label Etiquette23{Cadre_info, "0"};
  platform::Label Legende_longueur_base{Cadre_info, "Longueur:"};
  platform::Label Etiquette21{Cadre_info, "0"};
  platform::CommandButton Commande1{*this, "&Enregistrer"};
  platform::CommandButton Commande2{*this, "&Supprimer"};
  platform::CommandButton Commande4{*this, "&Compacter"};
  platform::CommandButton Commande3{*this, "&Quitter"};

  std::array<platform::CheckBox*, 8> coches();
  std::array<platform::OptionButton*, 5> options();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void compter_mots();
  void options_type_mot(int classe);
  void numero(const std::string& texte);
  void disponibilite();
  void rechercher_mot_base();
  void parcourir_homonymes(bool arriere);
  void montrer_entree(uint32_t n, bool exacte);
  void vider_infos();
  void enregistrer_mot();
  void supprimer_mot();
  void compacter();
  void quitter();
  uint8_t classe_choisie();
  uint8_t drapeaux_choisis();
  void montrer_adresses(const Fiche_mot& f);

  ortho* aide_ = nullptr;
  bool base_lisible_ = true;  // ortho1.zub is absent or could be read at the opening
};
