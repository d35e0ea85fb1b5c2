/*
 * Runs find and replace on a copy of the editor's text held in Texte3, while the editor is
 * disabled. Form_Load fills the copy, and the first activation applies the mode that the caption
 * names. From then on reference_ and modifications_ move together: replaying the recorded changes
 * in order on the loaded text leads to reference_. OK_Click hands the copy, the changes and the
 * selection to the editor; Annuler_Click drops them. The ways out handled here enable the editor
 * again.
 */
#include "rtf/rem_che.h"

#include "common/cp1252.h"
#include "rtf/recherche_rtf.h"
#include "rtf/rtf.h"

namespace {
const std::string kIntrouvable = cp1252::from_utf8("Le texte recherché est introuvable.");
const char* kRechercher = "Rechercher";
const char* kSuivant = "Rechercher suivant";
std::string precedent() { return cp1252::from_utf8("Rechercher précédent"); }
}  // namespace

rem_che::rem_che() {
  set_Caption("Remplacer");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, 6870, 1725);
  Commande2.set_Caption(cp1252::from_utf8("&Précédent"));
  Coche1.Move(120, 45, 2970, 240);
  Texte1.Move(120, 315, 2985, 630);
  Texte2.Move(120, 975, 3000, 705);
  Commande6.Move(990, 1140, 1320, 255);
  // The replacement box, while shown, covers the button that shows it.
  Texte2.ZOrder_front();
  Commande1.Move(3165, 30, 1005, 255);
  Commande2.Move(3165, 315, 1005, 255);
  Commande3.Move(3165, 600, 1005, 255);
  Commande4.Move(3180, 885, 1005, 255);
  Commande5.Move(3180, 1155, 1005, 255);
  Commande7.Move(3180, 1425, 1005, 255);
  Texte3.Move(4245, 30, 2565, 1650);
  Texte3.set_ScrollBars(3);

  Commande1.Click = [this] { chercher_occurrence(true); };
  Commande2.Click = [this] { chercher_occurrence(false); };
  Commande3.Click = [this] { remplacer_occurrence(false); };
  Commande4.Click = [this] { remplacer_occurrence(true); };
  Commande5.Click = [this] { Annuler_Click(); };
  Commande7.Click = [this] { OK_Click(); };
  Commande6.Click = [this] { Texte2.set_Visible(true); };
  Coche1.Click = [this] { actualiser_boutons(); };
  Texte1.Change = [this] { Texte1_Change(); };
  Texte2.Change = [this] { actualiser_boutons(); };
  Texte3.Change = [this] { Texte3_Change(); };
  Texte3.Click = [this] { Texte3_choix(); };
  Texte3.KeyDown = [this](int&, int) { Texte3_choix(); };
}

void rem_che::Form_Load() {
  // Every opening starts afresh: nothing of the last one is kept.
  centre_on_screen();
  // The load resets the caption, so another mode has to be set after it and before the first
  // activation, when mode_recherche reads it.
  set_Caption("Remplacer");
  mode_fait_ = false;
  modifications_.clear();
  // While this is set, Texte3_Change records nothing: filling the copy is not an edit to replay.
  ecriture_ = true;
  Coche1.set_Value(0);
  Texte1.set_Text("");
  Texte2.set_Text("");
  Texte2.set_Visible(true);
  for (platform::CommandButton* b : {&Commande1, &Commande2, &Commande3, &Commande4}) b->set_Enabled(false);
  const ::rtf& e = forms::rtf();
  Texte3.set_Text(e.Texte2.Text());
  // Read back from the box, so that later comparisons are made with the text as the box holds it.
  reference_ = Texte3.Text();
  copier_selection(e.Texte2, Texte3);
  ecriture_ = false;
}

void rem_che::Form_Activate() {
  // A message of a search gives the focus back to this window: the mode is
  // applied once per opening.
  if (mode_fait_) return;
  // Set before the call, because the search in it can show a message and bring a second activation
  // while it still runs.
  mode_fait_ = true;
  mode_recherche();
}

void rem_che::mode_recherche() {
  ::rtf& e = forms::rtf();
  // Undone by rendre_editeur, which any path that closes the window has to reach.
  e.set_Enabled(false);
  const std::string mode = Caption();
  const bool suivant = mode == kSuivant;
  const bool precedant = mode == precedent();
  if (mode == kRechercher || suivant || precedant) Texte2.set_Visible(false);
  Texte1.set_Text(e.Texte2.SelText());
  if (!suivant && !precedant) return;
  // SelStart counts from 0 and choisir from 1.
  choisir(e.Texte2.SelStart() + 1, e.Texte2.SelLength());
  chercher_occurrence(suivant);
  // An unmoved selection means that the search found nothing: the window then stays open as a
  // plain search. Otherwise the result goes straight to the editor and the window closes.
  if (Texte3.SelStart() == e.Texte2.SelStart()) set_Caption(kRechercher);
  else OK_Click();
}

bool rem_che::selection_occurrence() const { return est_occurrence(Texte3.SelText(), Texte1.Text(), respecter_case()); }

void rem_che::choisir(int position, int longueur) {
  Texte3.set_SelStart(position - 1);
  Texte3.set_SelLength(longueur);
}

void rem_che::boutons_remplacer(bool actifs) {
  Commande3.set_Enabled(actifs);
  Commande4.set_Enabled(actifs);
}

void rem_che::chercher_occurrence(bool en_avant) {
  if (Texte3.Visible()) Texte3.SetFocus();
  const std::string& cherche = Texte1.Text();
  const int s = Texte3.SelStart();
  // From a selected occurrence the forward search starts one character further, or it would find
  // the same one again; "aa" in "aaa" is thus found at 1, then at 2. Backwards, the 0-based s is
  // already the 1-based position just before the selection.
  const int p = en_avant
                    ? chercher_avant(Texte3.Text(), cherche, selection_occurrence() ? s + 2 : s + 1, respecter_case())
                    : chercher_arriere(Texte3.Text(), cherche, s, respecter_case());
  if (p != 0) {
    choisir(p, static_cast<int>(cherche.size()));
    if (Texte2.Visible()) boutons_remplacer(true);
    return;
  }
  // A failed search leaves the selection alone, so replacing stays possible if that selection is
  // itself an occurrence.
  boutons_remplacer(selection_occurrence() && Texte2.Visible());
  platform::msgbox(kIntrouvable, platform::vbOKOnly, "Suivant");
}

void rem_che::remplacer_occurrence(bool pour_tout) {
  if (Texte3.Visible()) Texte3.SetFocus();
  const std::string cherche = Texte1.Text();
  // The selection may have moved since the buttons were enabled, so it is checked again before
  // anything is overwritten.
  if (Texte3.SelLength() == 0 || !selection_occurrence()) {
    boutons_remplacer(false);
    return;
  }
  if (!pour_tout) {
    // ecriture_ is left false here, so it is Texte3_Change that records this edit.
    Texte3.set_SelText(Texte2.Text());
    // The next search begins at the caret, so that an occurrence right
    // after the inserted text is not passed over.
    const int p = chercher_avant(Texte3.Text(), cherche, Texte3.SelStart() + 1, respecter_case());
    if (p != 0) choisir(p, static_cast<int>(cherche.size()));
    // With no further occurrence the caret stands after the inserted text with nothing selected,
    // and the buttons go off.
    if (Texte3.SelLength() == 0 || !selection_occurrence()) boutons_remplacer(false);
    return;
  }
  // Worked in memory and written once: each replacement is kept as the
  // change the cells replay.
  Tout_remplace r = remplacer_tout(Texte3.Text(), Texte3.SelStart() + 1, cherche, Texte2.Text(), respecter_case());
  // Recorded here, one by one; ecriture_ then silences the handler, which would otherwise add the
  // whole rewrite as one more change and have the cells follow it twice.
  modifications_.insert(modifications_.end(), r.modifications.begin(), r.modifications.end());
  ecriture_ = true;
  Texte3.set_Text(r.texte);
  Texte3.set_SelStart(r.curseur);
  ecriture_ = false;
  // The handler did not run its update, so the next typed change would be measured against the old
  // text without this.
  reference_ = r.texte;
  boutons_remplacer(false);
}

void rem_che::actualiser_boutons() {
  const bool cherche = !Texte1.Text().empty();
  Commande1.set_Enabled(cherche);
  Commande2.set_Enabled(cherche);
  const std::string& remplace = Texte2.Text();
  // Replacing is offered when the selection is an occurrence and the replacement is neither empty
  // nor the find text itself, compared with the case setting in force.
  boutons_remplacer(!est_occurrence(remplace, Texte1.Text(), respecter_case()) && !remplace.empty() &&
                    selection_occurrence());
}

void rem_che::Texte1_Change() {
  const bool cherche = !Texte1.Text().empty();
  Commande1.set_Enabled(cherche);
  Commande2.set_Enabled(cherche);
  // The selection was matched against the former find text, so replacing waits for a new search or
  // choice.
  boutons_remplacer(false);
}

void rem_che::Texte3_Change() {
  // The second test drops notifications that leave the text as it was.
  if (ecriture_ || Texte3.Text() == reference_) return;
  // Each change of the copy, the user's own typing too, is kept as the span
  // it changed.
  modifications_.push_back(trouver_modification(reference_, Texte3.Text()));
  reference_ = Texte3.Text();
}

void rem_che::Texte3_choix() {
  if (Texte3.SelLength() == 0) return;
  Texte1.set_Text(Texte3.SelText());
  // Has to follow the new find text, whose change handler switches the replace buttons off.
  actualiser_boutons();
}

void rem_che::rendre_editeur() {
  ::rtf& e = forms::rtf();
  e.set_Enabled(true);
  e.Refresh();
}

void rem_che::OK_Click() {
  rendre_editeur();
  // The changes go along with the text because the text alone would not tell which cells each edit
  // moved.
  forms::rtf().reprendre_texte(Texte3.Text(), modifications_, Texte3.SelStart(), Texte3.SelLength());
  Unload();
}

void rem_che::Annuler_Click() {
  // Nothing is passed to the editor; the copy and its changes are reset at the next load.
  rendre_editeur();
  Unload();
}

void rem_che::Form_QueryUnload(int& cancel, int unload_mode) {
  // A close from the window manager leaves as "&Annuler" does.
  if (unload_mode == platform::vbFormControlMenu) rendre_editeur();
}

namespace forms {
namespace {
// One slot serves the three functions below, so they all deal with the same window.
platform::FormSlot<::rem_che>& slot_rem_che() {
  static platform::FormSlot<::rem_che> s;
  return s;
}
}  // namespace
::rem_che& rem_che() { return slot_rem_che()(); }
::rem_che* rem_che_existant() { return slot_rem_che().peek(); }
void detruire_rem_che() { slot_rem_che().destroy(); }
}  // namespace forms
