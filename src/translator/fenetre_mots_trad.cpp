/*
 * Runs the word searches of a translator tool window and puts the replacement back into the
 * translator's text. The state is shared through etat_traducteur(): the walked text and the bounds
 * of its current word, counted from 1 with the end just past the word. A search writes to the list
 * through a small adapter, and a request to stop it travels in the next-word button's caption.
 * Replacing a word or taking a typed one moves that shared state, so the current word must be
 * compared before, not after.
 */
#include "translator/fenetre_mots_trad.h"

#include <algorithm>

#include "common/binary_file.h"
#include "common/program.h"
#include "platform/events.h"
#include "translator/approches_trad.h"
#include "translator/contexte_trad.h"
#include "translator/english.h"

namespace {

// What the searches see of the window: its word box, its list, its stop
// button after each yield.
class Liaison_recherche : public Fenetre_recherche_trad {
 public:
  Liaison_recherche(fenetre_mots_trad& w, platform::CommandButton& stop) : w_(w), stop_(stop) {}
  std::string mot() const override { return w_.Texte1.Text(); }
  void ajouter(const std::string& e) override { w_.Liste1.AddItem(e); }
  // The pending click has to be handled inside do_events for the caption to change, so the caption
  // is read after it. "&Stop" means running and "Stop" without the ampersand means stop asked for;
  // the two texts must stay distinct.
  bool arreter() override {
    platform::do_events();
    return stop_.Caption() == "Stop";
  }
  void repeindre() override { w_.Liste1.Refresh(); }

 private:
  fenetre_mots_trad& w_;
  platform::CommandButton& stop_;
};

}  // namespace

platform::TextBox* fenetre_mots_trad::boite_cote() const {
  if (!traducteur_) return nullptr;
  return cote_francais() ? &traducteur_->Texte1 : &traducteur_->Texte2;
}

bool fenetre_mots_trad::hors_boite(const std::string& t) const {
  const platform::TextBox* b = boite_cote();
  return b && t != b->SelText() && t != b->Text();
}

bool fenetre_mots_trad::hors_traducteur(const std::string& t) const {
  return traducteur_ && t != traducteur_->Texte1.Text() && t != traducteur_->Texte2.Text();
}

bool fenetre_mots_trad::demander_arret(platform::CommandButton& suivant) {
  // A caption of "Stop" is accepted too, so a second press before the search has noticed the first
  // is still swallowed instead of starting the next word.
  if (suivant.Caption() != "&Stop" && suivant.Caption() != "Stop") return false;
  suivant.set_Caption("Stop");
  return true;
}

std::string fenetre_mots_trad::mot_courant() const {
  const Etat_traducteur& e = etat_traducteur();
  return mot_courant_trad(e.texte_traduction, e.position_trad, e.fin_mot_trad);
}

void fenetre_mots_trad::rendre_traducteur(bool actif) {
  if (!traducteur_) return;
  traducteur_->set_Enabled(actif);
  if (actif) traducteur_->Refresh();
}

void fenetre_mots_trad::rechercher(const Recherche& r, platform::CommandButton& remplacer, bool synonymes) {
  for (platform::Control* c : r.a_desactiver) c->set_Enabled(false);
  r.suivant->set_Caption("&Stop");
  Texte2.set_Enabled(false);
  Liste1.set_Enabled(false);
  Texte2.set_Text("");
  Liste1.Clear();
  Liste1.Refresh();
  // The block below ends the hold on the word lists before the files are closed again.
  fichiers_ouverts().close_all();
  {
    const auto mots = mots_trad(dossier_programme(), etat_traducteur().noms);
    Liaison_recherche liaison(*this, *r.suivant);
    if (synonymes) lister_synonymes(*mots, cote_francais(), liaison);
    else lister_approches(*mots, cote_francais(), liaison);
  }
  fichiers_ouverts().close_all();
  // "&Remplacer" only when the walk covers the side box as it stands.
  const std::string& t = etat_traducteur().texte_traduction;
  // With a selection, the walk must be over exactly that selection; without one, over the whole
  // box. This only enables the button: in the other cases it keeps the state it had.
  if (const platform::TextBox* b = boite_cote()) {
    if ((b->SelLength() == 0 && b->Text() == t) || (b->SelLength() > 0 && b->SelText() == t))
      remplacer.set_Enabled(true);
  }
  r.fermer->set_Enabled(true);
  r.suivant->set_Caption(r.libelle_fin);
  Texte2.set_Enabled(true);
  Liste1.set_Enabled(true);
}

void fenetre_mots_trad::remplacer_dans_boite() {
  platform::TextBox* b = boite_cote();
  if (!b) return;
  Etat_traducteur& e = etat_traducteur();
  // A walk over the box's selection counts from the selection's start.
  if (e.texte_traduction != b->Text()) {
    // With a selection starting at offset 10, a word at 3 to 7 of the walk is at 13 to 17 of the
    // box. This must come before SelStart is reset to 0.
    e.position_trad += b->SelStart();
    e.fin_mot_trad += b->SelStart();
  }
  b->set_SelStart(0);
  b->set_SelLength(0);
  const std::string& texte = b->Text();
  // Positions from 1 become offsets from 0, clamped so that substr cannot throw if the box has
  // become shorter. In "le chat dort" the bounds 4 and 8 give 3 and 7: "le " is kept before and "
  // dort" after.
  const size_t avant =
      static_cast<size_t>(std::clamp<int64_t>(e.position_trad - 1, 0, static_cast<int64_t>(texte.size())));
  const size_t apres =
      static_cast<size_t>(std::clamp<int64_t>(e.fin_mot_trad - 1, 0, static_cast<int64_t>(texte.size())));
  const std::string remplacement = Texte2.Text();
  b->set_Text(texte.substr(0, avant) + remplacement + texte.substr(apres));
  // The walk now covers the whole box, so a further replacement adds no selection offset. The end
  // follows the new length: "chien" put at 4 ends at 9.
  e.texte_traduction = b->Text();
  e.fin_mot_trad = e.position_trad + static_cast<int64_t>(remplacement.size());
}

void fenetre_mots_trad::remplacer(platform::CommandButton& remplacer, platform::CommandButton& suivant,
                                  platform::CommandButton& verifier) {
  // Compared first, because the replacement below changes what mot_courant returns.
  if (Texte1.Text() != mot_courant()) {
    remplacer.set_Enabled(false);
    suivant.set_Enabled(false);
    verifier.set_Enabled(true);
  }
  remplacer_dans_boite();
}

bool fenetre_mots_trad::prendre_mot_tape(platform::CommandButton& suivant, platform::CommandButton& verifier) {
  if (Texte1.Text().empty()) return false;
  Etat_traducteur& e = etat_traducteur();
  // Equal bounds make an empty current word at the start, from which the walk can move to the
  // first word.
  e.position_trad = e.fin_mot_trad = 1;
  e.texte_traduction = Texte1.Text();
  suivant.set_Enabled(true);
  verifier.set_Enabled(false);
  return true;
}
