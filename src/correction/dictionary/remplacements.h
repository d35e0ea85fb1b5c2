#pragma once
// The standard replacement list of the current language (rempls_f.zub,
// rempls_E.zub): one line per entry, find text "=" replacement, split at the
// first "="; applied in file order at every extraction. And the state of its
// editor, so that the window only mirrors it.
#include <string>
#include <string_view>
#include <vector>

#include "correction/dictionary/poste_dico.h"

// The lines of the list, blank ones included; a missing or unreadable file is
// an empty list.
std::vector<std::string> lire_remplacements(const std::string& chemin);
// Writes the lines through the temporary copy; false on failure, the file then
// as it was.
bool ecrire_remplacements(const std::string& chemin, const std::string& chemin_tmp,
                          const std::vector<std::string>& lignes);

// A line cut at its first "=". A line without "=" has no find text.
struct Remplacement {
  bool a_separateur = false;
  std::string cherche;
  std::string remplace;
};
Remplacement decouper_remplacement(std::string_view ligne);

// The editor `rempl_s` without its window: the working list, the two boxes,
// the selection and which buttons may be used. Lines it did not create are
// kept and saved as they are.
class Editeur_remplacements {
 public:
  // Load: the lines of the list; nothing selected, the boxes empty.
  void charger(std::vector<std::string> lignes);

  // The boxes changed (Texte1: find text, Texte2: replacement).
  void changer_textes(std::string cherche, std::string remplace);
  // The selected line changed; -1 for none.
  void choisir(int index);

  // ">>": adds the entry at the end, or replaces the line with the same find
  // text once the user agrees. Refuses an empty find text and a replacement
  // that holds its own find text (it would be replaced again at every pass).
  void ajouter(Poste_dico& dialogue);
  void reprendre();  // "<<"
  void retirer();    // "Supp."
  void descendre();  // "+"
  void monter();     // "-"
  // "&Ok": writes the list; false when that failed (said to the user; the
  // window then stays open and the file is as it was).
  bool valider(const std::string& chemin, const std::string& chemin_tmp, Poste_dico& dialogue);

  const std::vector<std::string>& lignes() const { return lignes_; }
  int selection() const { return selection_; }
  const std::string& cherche() const { return cherche_; }
  const std::string& remplace() const { return remplace_; }
  bool ajout_actif() const { return ajout_actif_; }          // ">>"  (Commande4)
  bool reprise_active() const { return reprise_active_; }    // "<<"  (Commande3)
  bool retrait_actif() const { return reprise_active_; }     // "Supp." (Commande7)
  bool descente_active() const { return descente_active_; }  // "+"   (Commande2)
  bool montee_active() const { return montee_active_; }      // "-"   (Commande1)

 private:
  void regler_boutons_selection();

  std::vector<std::string> lignes_;
  int selection_ = -1;
  std::string cherche_;
  std::string remplace_;
  bool ajout_actif_ = false;
  bool reprise_active_ = false;
  bool descente_active_ = false;
  bool montee_active_ = false;
};

std::string question_espace_remplacement();
std::string question_echanger_remplacement();
std::string message_remplacement_circulaire();
std::string message_texte_extrait_vide();
