/*
 * Edits two menus of 41 lines each, held one after the other in Liste1, through a single set of
 * boxes that shows the menu starting at base_. A box's Change handler is what stores its text in
 * the list, so the buttons that clear or move entries just set boxes, while the two swap buttons
 * change the list and then refresh the boxes. Saving writes the list and rebuilds the main
 * window's menus from it; cancelling reads the file again and rebuilds them from that.
 */
#include "shell/external_menus/menu_act.h"

#include <memory>
#include <optional>
#include <utility>

#include "common/cp1252.h"
#include "common/echec_ecriture.h"
#include "common/systeme_fichiers.h"
#include "platform/dialogs.h"

namespace {
// Layout (twips).
constexpr int kGaucheLegende = 120;
constexpr int kLargeurLegende = 2400;
constexpr int kGaucheCommande = 2640;
constexpr int kLargeurCommande = 4200;
constexpr int kLargeurPetitBouton = 330;
constexpr int kHauteurLigne = 300;
constexpr int kHautTitre = 600;
constexpr int kHautEntrees = 1080;
constexpr int kGaucheBoutons = 7620;
constexpr int kLargeurBoutons = 1800;
constexpr int kRouge = 0x0000FF;

const char* const kInstructions =
    "Tapez un nom de sous menu, dans la 1° colonne tapez le nom du raccourci dans la seconde colonne tapez le "
    "chemin complet d'accès au programme. Le bouton \"+\" ouvre une boite de dialogue fichier, le bouton \"-\" "
    "supprime le raccourci. Pour quitter et valider le nouveau menu choissez \"Enregistrer\".";
}  // namespace

menu_act::menu_act() {
  set_Caption("Menus actif pour Scrivok");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, 9700, 8400);

  Etiquette1.set_Caption("Menus / Sous menus");
  Etiquette1.Move(kGaucheLegende, 120, kLargeurLegende, 240);
  Etiquette2.set_Caption("Ligne de commande");
  Etiquette2.Move(kGaucheCommande, 120, kLargeurCommande, 240);
  for (int i = 0; i <= 2 * menus_ext::kEntrees; ++i) {
    auto& t = Texte1.emplace(i, *this);
    if (i == 0) {
      t.Move(kGaucheLegende, kHautTitre, kLargeurLegende, kHauteurLigne);
    } else {
      // Odd boxes are captions and even ones commands, two to a row: boxes 5 and 6 both give j =
      // 2, the third row, at 1080 + 2 * 300 = 1680 twips.
      const int j = (i - 1) / 2;
      const int haut = kHautEntrees + j * kHauteurLigne;
      if (i % 2 == 1) t.Move(kGaucheLegende, haut, kLargeurLegende, kHauteurLigne);
      else t.Move(kGaucheCommande, haut, kLargeurCommande, kHauteurLigne);
    }
    t.Change = [this, i] { Texte1_Change(i); };
    t.Click = [this, i] { Texte1_Click(i); };
  }
  for (int i = 2; i <= 2 * menus_ext::kEntrees; i += 2) {
    const int haut = kHautEntrees + (i / 2 - 1) * kHauteurLigne;
    // Both buttons take the even index of the command box beside them, so their handlers reach the
    // caption at i - 1.
    auto& p = Commande1.emplace(i, *this, "+");
    p.Move(kGaucheCommande + kLargeurCommande + 30, haut, kLargeurPetitBouton, kHauteurLigne);
    p.Click = [this, i] { plus(i); };
    auto& m = Commande2.emplace(i, *this, "-");
    m.Move(kGaucheCommande + kLargeurCommande + 30 + kLargeurPetitBouton, haut, kLargeurPetitBouton, kHauteurLigne);
    m.Click = [this, i] { moins(i); };
  }
  Commande5.Move(kGaucheLegende + kLargeurLegende + 30, kHautTitre, kLargeurPetitBouton, kHauteurLigne);
  Commande5.Click = [this] { mettre(0, ""); };

  int haut = kHautEntrees;
  for (auto* b : {&Commande6, &Commande9, &Commande7, &Commande8}) {
    b->Move(kGaucheBoutons, haut, kLargeurBoutons, 360);
    haut += 420;
  }
  Option1.Move(kGaucheBoutons, haut, kLargeurBoutons, 300);
  Option2.Move(kGaucheBoutons, haut + 330, kLargeurBoutons, 300);
  Commande3.Move(kGaucheBoutons, haut + 900, kLargeurBoutons, 420);
  Commande4.Move(kGaucheBoutons, haut + 1400, kLargeurBoutons, 420);
  Etiquette3.set_Caption(cp1252::from_utf8(kInstructions));
  Etiquette3.set_WordWrap(true);
  Etiquette3.set_ForeColor(kRouge);
  Etiquette3.Move(kGaucheBoutons, haut + 2000, kLargeurBoutons, 3000);

  Commande6.Click = [this] { inverser_titres(); };
  Commande9.Click = [this] { inverser_menus(); };
  Commande7.Click = [this] { monter(); };
  Commande8.Click = [this] { descendre(); };
  Option1.Click = [this] {
    // base_ changes before the boxes are filled, since filling reads from base_ and each box
    // change stores back at base_ + i.
    base_ = menus_ext::position_titre(0);
    remplir_boites();
  };
  Option2.Click = [this] {
    base_ = menus_ext::position_titre(1);
    remplir_boites();
  };
  Commande3.Click = [this] { enregistrer(); };
  Commande4.Click = [this] { annuler(); };
}

void menu_act::Form_Load() {
  centre_on_screen();
  Liste1 = menus_ext::lire_menus();
  construire_menus_exterieurs();
  // Comes after the list is read, because the Click handler of Option1 fills the boxes from it.
  Option1.set_Value(true);
}

// Targets left null are skipped. Form_Load calls this, so items wired after the loading stay as
// they were until the next save or cancel.
void menu_act::construire_menus_exterieurs() {
  const menus_ext::Menus_construits c = menus_ext::construire(Liste1);
  if (cibles_.separateur) cibles_.separateur->set_Visible(c.separateur);
  for (int m = 0; m < 2; ++m) {
    const auto& s = c.menus[m];
    for (int j = 0; j < menus_ext::kEntrees; ++j) {
      if (auto* item = cibles_.elements[m][j]) {
        item->set_Caption(s.legendes[j]);
        item->set_Visible(s.visibles[j]);
      }
    }
    if (auto* titre = cibles_.titres[m]) {
      titre->set_Caption(s.titre);
      titre->set_Visible(s.visible);
    }
  }
}

void menu_act::Texte1_Change(int i) {
  const std::string t = menus_ext::texte_de_liste(Texte1[i].Text());
  // With the second menu shown, base_ is 41 and box 3 stores at position 44. A text set by code
  // passes here as well as a typed one, and also moves the current entry.
  const int p = base_ + i;
  if (p < static_cast<int>(Liste1.size()) && Liste1[p] != t) Liste1[p] = t;
  choisir_ligne(i);
}

void menu_act::Texte1_Click(int i) { choisir_ligne(i); }

void menu_act::choisir_ligne(int i) {
  // A command box selects its entry's caption box, so 6 gives 5. The title box belongs to no entry
  // and leaves the selection alone.
  if (i != 0) ligne_courante = i % 2 == 1 ? i : i - 1;
  regler_fleches();
}

void menu_act::regler_fleches() {
  Commande7.set_Enabled(ligne_courante > 1);
  Commande8.set_Enabled(ligne_courante < 2 * menus_ext::kEntrees - 1);
}

// When the text is already the same, nothing is set: no change is raised and the current entry
// stays where it is.
void menu_act::mettre(int i, const std::string& texte) {
  if (Texte1[i].Text() != texte) Texte1[i].set_Text(texte);
}

void menu_act::remplir_boites() {
  for (int i = 0; i <= 2 * menus_ext::kEntrees; ++i) mettre(i, menus_ext::texte_de_boite(Liste1[base_ + i]));
  // Filling the boxes has dragged the current entry along through their changes, so it is put back
  // to the first one afterwards.
  ligne_courante = 1;
  regler_fleches();
}

void menu_act::plus(int i) {
  // Cleared so that the name from an earlier choice cannot pass for a new one.
  CMDialog1.FileName.clear();
  CMDialog1.Filter = "Fichiers exécutables|*.exe|Tous les fichiers|*.*";
  CMDialog1.Filter = cp1252::from_utf8(CMDialog1.Filter);
  CMDialog1.FilterIndex = 1;
  if (!CMDialog1.ShowOpen() || CMDialog1.FileName.empty()) return;
  // menus.com keeps the line as Windows-1252 text, read back into the
  // system's name when the entry runs: a name that no such text gives back
  // is refused rather than kept as another one.
  const std::optional<std::string> texte = systeme::nom_en_texte(CMDialog1.FileName);
  if (!texte) {
    platform::msgbox(message_nom_non_gardable(CMDialog1.FileName, "menus.com"), platform::vbExclamation, Caption());
    return;
  }
  mettre(i, *texte);
}

// Blanks the command and its caption but leaves the row in place; the entries below do not move
// up.
void menu_act::moins(int i) {
  mettre(i, "");
  mettre(i - 1, "");
}

// Swaps the current entry with the next one: from c = 5, boxes 5 and 6 trade texts with 7 and 8,
// and 7 becomes current. The last entry, c = 39, would need box 42 and is refused. Both texts are
// saved first because the boxes are overwritten in turn.
void menu_act::descendre() {
  const int c = ligne_courante;
  if (c + 3 > 2 * menus_ext::kEntrees) return;
  const std::string legende = Texte1[c].Text();
  const std::string commande = Texte1[c + 1].Text();
  mettre(c, Texte1[c + 2].Text());
  mettre(c + 2, legende);
  mettre(c + 1, Texte1[c + 3].Text());
  mettre(c + 3, commande);
  // Set after the last box, since each changed box has selected its own entry on the way.
  ligne_courante = c + 2;
  regler_fleches();
}

// The mirror of descendre: from c = 5 the texts trade with boxes 3 and 4, and 3 becomes current.
// The first entry has nothing above it.
void menu_act::monter() {
  const int c = ligne_courante;
  if (c < 3) return;
  const std::string legende = Texte1[c].Text();
  const std::string commande = Texte1[c + 1].Text();
  mettre(c, Texte1[c - 2].Text());
  mettre(c - 2, legende);
  mettre(c + 1, Texte1[c - 1].Text());
  mettre(c - 1, commande);
  ligne_courante = c - 2;
  regler_fleches();
}

void menu_act::inverser_titres() {
  // Only the titles, at positions 0 and 41, trade places; the entries stay in their menus.
  std::swap(Liste1[menus_ext::position_titre(0)], Liste1[menus_ext::position_titre(1)]);
  // The title box shows the title of the menu it edits: showing the other
  // menu's title there would store it over this one's.
  const int c = ligne_courante;
  mettre(0, menus_ext::texte_de_boite(Liste1[base_]));
  ligne_courante = c;
  regler_fleches();
}

void menu_act::inverser_menus() {
  // Trades the whole blocks, titles included, directly in the list. base_ does not move, so the
  // boxes then show what the other menu held.
  for (int i = 0; i < menus_ext::kLignesBloc; ++i) std::swap(Liste1[i], Liste1[menus_ext::kLignesBloc + i]);
  remplir_boites();
}

void menu_act::enregistrer() {
  menus_ext::ecrire_menus(Liste1);
  construire_menus_exterieurs();
  fermer();
}

void menu_act::annuler() {
  Liste1 = menus_ext::lire_menus();
  construire_menus_exterieurs();
  // The boxes show the list as it was restored, not the texts just dropped.
  remplir_boites();
  fermer();
}

// Hides the form without destroying it, so the list and the boxes keep their contents for the next
// showing.
void menu_act::fermer() {
  if (cibles_.principale) {
    cibles_.principale->set_Enabled(true);
    cibles_.principale->Refresh();
  }
  Hide();
}

namespace forms {
namespace {
// The one slot the functions below share. It is empty until menu_act_sans_charger first creates
// the form, so menu_act_existant can return null.
std::unique_ptr<::menu_act>& slot_menu_act() {
  static std::unique_ptr<::menu_act> s;
  return s;
}
}  // namespace
::menu_act& menu_act_sans_charger() {
  if (!slot_menu_act()) slot_menu_act() = std::make_unique<::menu_act>();
  return *slot_menu_act();
}
::menu_act& menu_act() {
  auto& m = menu_act_sans_charger();
  m.load();
  return m;
}
::menu_act* menu_act_existant() { return slot_menu_act().get(); }
// References obtained earlier dangle after this. A later call creates a new form, which must be
// given its targets again through brancher.
void detruire_menu_act() { slot_menu_act().reset(); }
}  // namespace forms
