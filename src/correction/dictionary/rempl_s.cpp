/*
 * Passes box edits, list clicks and buttons to the editor state, then redraws the controls from
 * that state. A handler therefore changes editeur_ first and calls afficher() last. The file is
 * read when the form loads and written only by Commande5.
 */
#include "correction/dictionary/rempl_s.h"

#include "common/langue.h"
#include "correction/dictionary/poste_dico_fenetres.h"

rempl_s::rempl_s() {
  set_Caption("Remplacemets standard");
  set_BorderStyle(platform::BorderStyle::Fixed);
  // With no control box, the user leaves by Commande5 or Commande6, and both go through fermer(),
  // which enables the main window again.
  set_ControlBox(false);
  Move(0, 0, 7200, 4200);
  Label1.Move(120, 120, 2800, 255);
  Texte1.Move(120, 390, 2800, 315);
  Label2.Move(120, 840, 2800, 255);
  Texte2.Move(120, 1110, 2800, 315);
  Commande4.Move(3060, 600, 600, 375);
  Commande3.Move(3060, 1080, 600, 375);
  Commande7.Move(3060, 1560, 600, 375);
  Liste1.Move(3780, 120, 3240, 3000);
  Commande1.Move(3060, 2160, 600, 375);
  Commande2.Move(3060, 2640, 600, 375);
  Commande5.Move(3780, 3240, 1500, 375);
  Commande6.Move(5520, 3240, 1500, 375);

  Texte1.Change = [this] { Texte_Change(); };
  Texte2.Change = [this] { Texte_Change(); };
  Liste1.Click = [this] { Liste1_Click(); };
  Commande4.Click = [this] { Commande4_Click(); };
  Commande3.Click = [this] { Commande3_Click(); };
  Commande7.Click = [this] { Commande7_Click(); };
  Commande2.Click = [this] { Commande2_Click(); };
  Commande1.Click = [this] { Commande1_Click(); };
  Commande5.Click = [this] { Commande5_Click(); };
  Commande6.Click = [this] { Commande6_Click(); };
}

void rempl_s::Form_Load() {
  centre_on_screen();
  editeur_.charger(lire_remplacements(chemin_remplacements()));
  afficher();
}

void rempl_s::afficher() {
  // Setting a control can raise its own event. Without this flag, filling Texte1 after "<<" would
  // send the old Texte2 back to the state and lose the replacement just taken from the list.
  affichage_ = true;
  const auto& lignes = editeur_.lignes();
  // The list is refilled only when a line differs, and the boxes below are set only when their
  // text does, so what the user is typing is not rewritten at each key.
  bool pareil = Liste1.ListCount() == static_cast<int>(lignes.size());
  for (int i = 0; pareil && i < Liste1.ListCount(); ++i) pareil = Liste1.List(i) == lignes[static_cast<size_t>(i)];
  if (!pareil) {
    Liste1.Clear();
    for (const auto& l : lignes) Liste1.AddItem(l);
  }
  if (Liste1.ListIndex() != editeur_.selection()) Liste1.set_ListIndex(editeur_.selection());
  if (Texte1.Text() != editeur_.cherche()) Texte1.set_Text(editeur_.cherche());
  if (Texte2.Text() != editeur_.remplace()) Texte2.set_Text(editeur_.remplace());
  Commande4.set_Enabled(editeur_.ajout_actif());
  Commande3.set_Enabled(editeur_.reprise_active());
  Commande7.set_Enabled(editeur_.retrait_actif());
  Commande2.set_Enabled(editeur_.descente_active());
  Commande1.set_Enabled(editeur_.montee_active());
  affichage_ = false;
}

void rempl_s::Texte_Change() {
  if (affichage_) return;
  editeur_.changer_textes(Texte1.Text(), Texte2.Text());
  afficher();
}

void rempl_s::Liste1_Click() {
  if (affichage_) return;
  editeur_.choisir(Liste1.ListIndex());
  afficher();
}

void rempl_s::Commande4_Click() {
  Poste_dico_fenetres dialogue;
  editeur_.ajouter(dialogue);
  afficher();
}

void rempl_s::Commande3_Click() {
  editeur_.reprendre();
  afficher();
}

void rempl_s::Commande7_Click() {
  editeur_.retirer();
  afficher();
}

void rempl_s::Commande2_Click() {
  editeur_.descendre();
  afficher();
}

void rempl_s::Commande1_Click() {
  editeur_.monter();
  afficher();
}

// Common exit of both closing buttons; with no main window set, the form is just unloaded.
void rempl_s::fermer() {
  if (principale_ != nullptr) {
    principale_->set_Enabled(true);
    principale_->Refresh();
  }
  Unload();
}

void rempl_s::Commande5_Click() {
  Poste_dico_fenetres dialogue;
  // On failure valider() has already told the user, and the working list is intact for another
  // try.
  if (editeur_.valider(chemin_remplacements(), chemin_remplacements_tmp(), dialogue)) fermer();
}

void rempl_s::Commande6_Click() { fermer(); }
