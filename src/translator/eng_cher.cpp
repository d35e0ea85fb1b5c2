/*
 * Searches the list shown by the word-list editor and has the editor display the entry found. Each
 * search button gathers the ticked options through criteres(), runs one of the chercher functions
 * over the editor's chain and hands the optional position to montrer(). The window keeps no search
 * position of its own: the next and last searches take theirs from the editor, so moving there
 * changes where they begin.
 */
#include "translator/eng_cher.h"

#include "common/cp1252.h"
#include "platform/dialogs.h"
#include "translator/eng_edi.h"

namespace {

// Window, twips.
constexpr int kLargeur = 4470;
constexpr int kHauteur = 3465;

}  // namespace

eng_cher::eng_cher() {
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  set_Caption("Recherche de mots");
  Move(0, 0, kLargeur, kHauteur);
  Etiquette2.Move(120, 60, 4200, 480);
  Etiquette2.set_WordWrap(true);
  check3D1.Move(120, 600, 2000, 255);
  Check3D2.Move(2280, 600, 2000, 255);
  Check3D3.Move(120, 900, 2000, 255);
  Check3D4.Move(2280, 900, 2000, 255);
  Check3D5.Move(120, 1200, 2000, 255);
  Etiquette1.Move(120, 1560, 4200, 255);
  Texte1.Move(120, 1830, 4200, 300);
  Commande1.Move(120, 2340, 1000, 375);
  Commande2.Move(1180, 2340, 1000, 375);
  Commande3.Move(2240, 2340, 1000, 375);
  Commande4.Move(3300, 2340, 1000, 375);
  Etiquette2.set_Caption(
      cp1252::from_utf8("Cette boîte de dialogue permet de retrouver un ou plusieurs mots dans les listes affichées."));
  check3D1.set_Caption(cp1252::from_utf8("Côté anglais"));
  Check3D2.set_Caption(cp1252::from_utf8("Côté français"));
  Check3D3.set_Caption("Champ entier");
  Check3D4.set_Caption(cp1252::from_utf8("Début du champ"));
  Check3D5.set_Caption("Respecter la casse");
  Etiquette1.set_Caption(cp1252::from_utf8("Mot à chercher:"));
  Commande1.set_Caption("&Premier");
  Commande2.set_Caption("&Dernier");
  Commande3.set_Caption("&Suivant");
  Commande4.set_Caption("&Quitter");
  // Once a side box is ticked, one of the two stays ticked.
  check3D1.Click = [this] {
    if (!remise_ && check3D1.Value() == 0) Check3D2.set_Value(1);
  };
  Check3D2.Click = [this] {
    if (!remise_ && Check3D2.Value() == 0) check3D1.set_Value(1);
  };
  Commande1.Click = [this] {
    if (editeur_) montrer(chercher_premier(editeur_->chaine(), criteres()), false);
  };
  Commande3.Click = [this] {
    if (!editeur_) return;
    // The search resumes from the entry selected on this page, so the same page number must serve
    // for both the start and the selection.
    const int page = depart();
    montrer(chercher_suivant(editeur_->chaine(), criteres(), page, editeur_->selection(page)), true);
  };
  Commande2.Click = [this] {
    if (editeur_) montrer(chercher_dernier(editeur_->chaine(), criteres(), depart()), true);
  };
  Commande4.Click = [this] { Hide(); };
}

void eng_cher::Form_Load() {
  Move(0, 0, kLargeur, kHauteur);
  centre_on_screen();
  // Should set_Value() run Click, the side boxes would undo the reset: unticking check3D1 would
  // tick Check3D2, and unticking that one would tick check3D1 again. The flag silences both
  // handlers until the loop is done.
  remise_ = true;
  for (platform::CheckBox* c : {&check3D1, &Check3D2, &Check3D3, &Check3D4, &Check3D5}) {
    c->set_Enabled(true);
    c->set_Value(0);
  }
  remise_ = false;
  Texte1.set_Text("");
}

void eng_cher::Form_Activate() {
  if (!editeur_) return;
  // The list may have changed in the editor since the last activation, so the side boxes are set
  // again each time. Leaving the identical-word list only enables them; both ticks stay until the
  // user changes them.
  if (editeur_->Option1.Value() != 0) {
    // The identical-word list: the French side is the word, the English one empty.
    check3D1.set_Value(1);
    Check3D2.set_Value(1);
    check3D1.set_Enabled(false);
    Check3D2.set_Enabled(false);
  } else {
    check3D1.set_Enabled(true);
    Check3D2.set_Enabled(true);
  }
}

// The window is hidden and not unloaded here; the text and ticks are cleared in Form_Load.
void eng_cher::Form_Deactivate() { Hide(); }

Criteres_recherche eng_cher::criteres() const {
  Criteres_recherche c;
  c.texte = Texte1.Text();
  c.anglais = check3D1.Value() != 0;
  c.francais = Check3D2.Value() != 0;
  c.entier = Check3D3.Value() != 0;
  c.debut = Check3D4.Value() != 0;
  c.casse = Check3D5.Value() != 0;
  return c;
}

int eng_cher::depart() const { return editeur_ && editeur_->Etiquette1.Visible() ? editeur_->page_montree() : 1; }

// A found position is passed to editeur_ without a test, so callers check the pointer first. The
// flag apres only picks the message: the first search covers the whole list, while the other two
// depend on the current position.
void eng_cher::montrer(const std::optional<Position_chaine>& p, bool apres) {
  if (p) {
    editeur_->montrer_trouve(p->page, p->index);
    return;
  }
  platform::msgbox(
      apres ? cp1252::from_utf8("Le mot cherché n'a pas été trouvé dans la (les) liste(s) affichée(s) après la "
                                "position actuelle.")
            : cp1252::from_utf8("Le mot cherché n'a pas été trouvé dans la (les) liste(s) affichée(s)."),
      platform::vbOKOnly, "Chercher");
}

namespace forms {
namespace {
platform::FormSlot<::eng_cher> g_eng_cher;
}  // namespace
::eng_cher& eng_cher() { return g_eng_cher(); }
::eng_cher* eng_cher_existant() { return g_eng_cher.peek(); }
}  // namespace forms
