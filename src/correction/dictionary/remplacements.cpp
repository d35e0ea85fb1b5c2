/*
 * Reads, cuts and writes the replacement list, and holds the editor's rules. The working list is
 * changed in memory by ajouter(), retirer(), descendre() and monter(), and reaches the disk only
 * through valider(). Each change of the lines or of the selection ends by recomputing the
 * selection's buttons, while changer_textes() alone decides whether adding is allowed.
 */
#include "correction/dictionary/remplacements.h"

#include <utility>

#include "common/cp1252.h"
#include "common/text_file.h"
#include "correction/dictionary/ecriture_dico.h"

std::vector<std::string> lire_remplacements(const std::string& chemin) {
  auto lignes = read_lines(chemin);
  return lignes ? std::move(*lignes) : std::vector<std::string>{};
}

bool ecrire_remplacements(const std::string& chemin, const std::string& chemin_tmp,
                          const std::vector<std::string>& lignes) {
  return remplacer_fichier(chemin, chemin_tmp, join_lines(lignes));
}

// "a=b=c" gives the find text "a" and the replacement "b=c". A line without "=" goes whole into
// the replacement, and a_separateur tells it from a line that starts with "=".
Remplacement decouper_remplacement(std::string_view ligne) {
  Remplacement r;
  const size_t egal = ligne.find('=');
  if (egal == std::string_view::npos) {
    r.remplace = std::string(ligne);
    return r;
  }
  r.a_separateur = true;
  r.cherche = std::string(ligne.substr(0, egal));
  r.remplace = std::string(ligne.substr(egal + 1));
  return r;
}

std::string question_espace_remplacement() {
  return cp1252::from_utf8(
      "Etes vous certain de vouloir enregistrer une modification automatique contenant un espace en début ou en "
      "fin?");
}
std::string question_echanger_remplacement() {
  return cp1252::from_utf8(
      "Le texte extrait est déjà susceptible d'être remplacé par un autre. Faut-il échanger ses remplacements?");
}
std::string message_remplacement_circulaire() {
  return cp1252::from_utf8(
      "Le texte de remplacement contient le texte extrait : il serait remplacé de nouveau sans fin. "
      "Ce remplacement n'est pas enregistré.");
}
std::string message_texte_extrait_vide() {
  return cp1252::from_utf8("Le texte extrait est vide : ce remplacement n'est pas enregistré.");
}

namespace {
const char* const kTitre = "Enregistrer";

// The empty test comes first because front() and back() need at least one character.
bool espace_au_bord(const std::string& s) { return !s.empty() && (s.front() == ' ' || s.back() == ' '); }
}  // namespace

void Editeur_remplacements::charger(std::vector<std::string> lignes) {
  lignes_ = std::move(lignes);
  cherche_.clear();
  remplace_.clear();
  selection_ = -1;
  ajout_actif_ = false;
  regler_boutons_selection();
}

void Editeur_remplacements::changer_textes(std::string cherche, std::string remplace) {
  cherche_ = std::move(cherche);
  remplace_ = std::move(remplace);
  // An "=" in the find text would move the cut: "a=b" replaced by "c" would be read back as "a"
  // replaced by "b=c". ajouter() counts on this test for "=" and for an empty replacement.
  ajout_actif_ = !cherche_.empty() && !remplace_.empty() && cherche_ != remplace_ &&
                 cherche_.find('=') == std::string::npos && remplace_.find('=') == std::string::npos;
}

void Editeur_remplacements::choisir(int index) {
  // An index outside the list becomes -1, so selection_ is either -1 or a valid index and the
  // other methods can use it directly.
  selection_ = index >= 0 && index < static_cast<int>(lignes_.size()) ? index : -1;
  regler_boutons_selection();
}

void Editeur_remplacements::regler_boutons_selection() {
  // A blank line can be selected but turns all the selection buttons off, removal included, since
  // that one shares reprise_active_.
  const bool ligne = selection_ >= 0 && !lignes_[static_cast<size_t>(selection_)].empty();
  reprise_active_ = ligne;
  descente_active_ = ligne && selection_ + 1 < static_cast<int>(lignes_.size());
  montee_active_ = ligne && selection_ > 0;
}

void Editeur_remplacements::ajouter(Poste_dico& dialogue) {
  if (cherche_.empty()) {
    dialogue.informer(message_texte_extrait_vide(), kTitre, Poste_dico::Icone::exclamation);
    return;
  }
  // Finding "ab" and writing "cab" is refused, and so is a replacement equal to the find text.
  if (remplace_.find(cherche_) != std::string::npos) {
    dialogue.informer(message_remplacement_circulaire(), kTitre, Poste_dico::Icone::exclamation);
    return;
  }
  if ((espace_au_bord(cherche_) || espace_au_bord(remplace_)) &&
      !dialogue.demander(question_espace_remplacement(), kTitre, Poste_dico::Icone::question))
    return;
  // The "=" belongs to the key so that "ab" does not match the line "abc=x". Only the first
  // matching line is considered, and a No leaves the list unchanged instead of adding a second
  // line for the same find text.
  const std::string cle = cherche_ + "=";
  const std::string ligne = cle + remplace_;
  for (auto& existante : lignes_) {
    if (existante.compare(0, cle.size(), cle) != 0) continue;
    if (dialogue.demander(question_echanger_remplacement(), kTitre, Poste_dico::Icone::question)) existante = ligne;
    return;
  }
  lignes_.push_back(ligne);
  // Selected after the push, otherwise choisir() would find the index out of range.
  choisir(static_cast<int>(lignes_.size()) - 1);
}

void Editeur_remplacements::reprendre() {
  if (selection_ < 0) return;
  const Remplacement r = decouper_remplacement(lignes_[static_cast<size_t>(selection_)]);
  // A line without "=" fills only the replacement box and leaves the find text as typed.
  changer_textes(r.a_separateur ? r.cherche : cherche_, r.remplace);
}

void Editeur_remplacements::retirer() {
  if (selection_ < 0) return;
  // The line goes back to the boxes before it is erased, so it can be corrected and added again.
  reprendre();
  lignes_.erase(lignes_.begin() + selection_);
  choisir(-1);
}

void Editeur_remplacements::descendre() {
  // Checked here as well as by the button: of 3 lines, the one at index 2 has nothing below it to
  // swap with. The selection follows the moved line.
  if (selection_ < 0 || selection_ + 1 >= static_cast<int>(lignes_.size())) return;
  std::swap(lignes_[static_cast<size_t>(selection_)], lignes_[static_cast<size_t>(selection_ + 1)]);
  choisir(selection_ + 1);
}

void Editeur_remplacements::monter() {
  if (selection_ <= 0) return;
  std::swap(lignes_[static_cast<size_t>(selection_)], lignes_[static_cast<size_t>(selection_ - 1)]);
  choisir(selection_ - 1);
}

bool Editeur_remplacements::valider(const std::string& chemin, const std::string& chemin_tmp, Poste_dico& dialogue) {
  if (ecrire_remplacements(chemin, chemin_tmp, lignes_)) return true;
  // With no "/" in the path, npos + 1 wraps to 0 and the whole path is the name.
  const std::string nom = chemin.substr(chemin.find_last_of('/') + 1);
  dialogue.informer(message_echec_ecriture(nom), kTitre, Poste_dico::Icone::exclamation);
  return false;
}
