/*
 * Walks a text word by word, stops at the first unknown word and lets the user deal with it before
 * the walk resumes. The first activation calls marche(), which has avancer() move through the text
 * and position held in etat_traducteur(), then has lister_approches() fill the list with near
 * words. That state is shared and is not reset on load, so the walk starts from whatever text and
 * position it holds. Additions and removals go through a small window whose answer
 * attendre_paire() waits for.
 */
#include "translator/eng_Hrt.h"

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "platform/dialogs.h"
#include "translator/ajout_mots_trad.h"
#include "translator/contexte_trad.h"
#include "translator/english.h"
#include "translator/mots_trad.h"
#include "translator/saisie_trad.h"

namespace {

// Window, twips.
constexpr int kLargeur = 4725;
constexpr int kHauteur = 2850;
constexpr int kLargeurBouton = 1580;
constexpr int kHauteurBouton = 315;

}  // namespace

eng_Hrt::eng_Hrt() {
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, kLargeur, kHauteur);
  Texte1.Move(75, 90, 2940, 300);
  Texte2.Move(60, 450, 2955, 285);
  Liste1.Move(60, 810, 2940, 1980);
  Commande3.Move(3120, 60, kLargeurBouton, kHauteurBouton);
  Commande6.Move(3135, 435, kLargeurBouton, kHauteurBouton);
  Commande4.Move(3120, 840, kLargeurBouton, kHauteurBouton);
  Commande1.Move(3105, 1245, kLargeurBouton, kHauteurBouton);
  Commande5.Move(3120, 1680, kLargeurBouton, kHauteurBouton);
  Commande2.Move(3105, 2070, kLargeurBouton, kHauteurBouton);
  Commande7.Move(3120, 2460, kLargeurBouton, kHauteurBouton);
  for (platform::Control* c :
       std::initializer_list<platform::Control*>{&Texte1, &Texte2, &Liste1, &Commande3, &Commande6, &Commande4,
                                                 &Commande1, &Commande5, &Commande2, &Commande7}) {
    c->set_FontSize(8.25);
    c->set_FontBold(true);
  }
  // Skipping needs no step of its own: marche() takes the walk on from the shared position.
  Commande3.Click = [this] { marche(); };
  Commande4.Click = [this] { Commande4_Click(); };
  Commande7.Click = [this] { Commande7_Click(); };
  Commande1.Click = [this] { Commande1_Click(); };
  Commande2.Click = [this] { Commande2_Click(); };
  set_way_out(Commande2);
  Commande5.Click = [this] { ajouter_mot_trad(); };
  Commande6.Click = [this] { supprimer_mot_trad(); };
  Texte1.Change = [this] { Texte1_Change(); };
  Liste1.Click = [this] { Texte2.set_Text(Liste1.Text()); };
  remettre_dessin();
}

// The caption decides the side, so it must be set before the walk starts; any text other than this
// one counts as the English side.
bool eng_Hrt::cote_francais() const { return Caption() == cp1252::from_utf8("Orthographe (français)"); }

void eng_Hrt::remettre_dessin() {
  Commande3.set_Caption("&Ignorer");
  Commande6.set_Caption("&Supprimer");
  Commande4.set_Caption("Ignorer &toujours");
  Commande1.set_Caption("&Remplacer");
  Commande5.set_Caption("&Ajouter");
  Commande2.set_Caption("A&nnuler");
  Commande7.set_Caption(cp1252::from_utf8("Vérifier"));
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &Texte1, &Texte2, &Liste1, &Commande3, &Commande6, &Commande4, &Commande1, &Commande5, &Commande2})
    c->set_Enabled(true);
  Commande7.set_Enabled(false);
  Liste1.Clear();
  Texte2.set_Text("");
}

void eng_Hrt::Form_Load() {
  remettre_dessin();
  Move(0, 0, kLargeur, kHauteur);
  centre_on_screen();
  demarre_ = 0;
  mot_connu_trad = 0;
  fichiers_trad_modifies = 0;
}

void eng_Hrt::Form_Activate() {
  // The window is activated again when the user comes back to it, and that must not move the walk
  // on. Form_Load clears the flag, so the walk starts by itself once per load.
  if (demarre_) return;
  demarre_ = 1;
  Refresh();
  rendre_traducteur(false);
  marche();
}

void eng_Hrt::tester_mot_connu() {
  mot_connu_trad = 0;
  fichiers_ouverts().close_all();
  const std::string& mot = Texte1.Text();
  const Etat_traducteur& etat = etat_traducteur();
  if (mot_connu_ou_ignore(*mots_trad(dossier_programme(), etat.noms), mot, cote_francais(), etat.mots_ignores))
    mot_connu_trad = 1;
}

// Known words are passed over inside the loop. The end is tested before the word is judged, so a
// leftover word past the end never counts as a stop. Positions are 1-based: in a text of 5
// characters, position 5 is still inside and position 6 ends the walk.
bool eng_Hrt::avancer() {
  platform::Hourglass sablier;
  Etat_traducteur& e = etat_traducteur();
  for (;;) {
    mot_suivant_trad(e.texte_traduction, e.position_trad, e.fin_mot_trad);
    Texte1.set_Text(mot_courant());
    tester_mot_connu();
    if (e.position_trad > static_cast<int64_t>(e.texte_traduction.size())) return false;
    if (mot_connu_trad == 0) return true;
  }
}

void eng_Hrt::marche() {
  // The same button stops a search, so a click that demander_arret() takes as a stop request must
  // not also advance the walk.
  if (demander_arret(Commande3)) return;
  Liste1.Clear();
  Texte2.set_Text("");
  Etat_traducteur& e = etat_traducteur();
  // Reaching the end may mean that only part of the box was walked. If the box holds "le chat
  // dort" and the walked text is "chat", the two differ and the user is asked about the whole
  // document; on Yes the full text is walked from position 1. At the next end, if the box still
  // holds that text, the two are equal and the walk finishes with a message.
  while (!avancer()) {
    // Past the last word of the walked text.
    e.position_trad = e.fin_mot_trad = 1;
    const platform::TextBox* b = boite_cote();
    const std::string tout = b ? b->Text() : std::string();
    if (e.texte_traduction == tout) {
      platform::msgbox("la fin du document est atteinte.", platform::vbOKOnly, cp1252::from_utf8("Vérification"));
      return;
    }
    if (platform::msgbox(cp1252::from_utf8("Faut-il vérifier tout le document?"), platform::vbYesNo,
                         cp1252::from_utf8("Vérifier")) != platform::vbYes)
      return;
    e.texte_traduction = tout;
    mot_connu_trad = 1;
  }
  if (!Texte1.Text().empty()) lister_approches();
}

void eng_Hrt::lister_approches() {
  rechercher(
      {{&Commande1, &Commande2, &Commande4, &Commande5, &Commande6, &Commande7}, &Commande3, "Ignorer", &Commande2},
      Commande1, false);
  Commande4.set_Enabled(true);
  Commande5.set_Enabled(true);
  Commande6.set_Enabled(true);
  Commande5.SetFocus();
  const std::string& t = etat_traducteur().texte_traduction;
  // The word box may have changed while the search ran, so it is compared again with the current
  // word. If they differ, or either test on the walked text holds, skipping is turned off and the
  // typed word can be checked instead.
  if (Texte1.Text() != mot_courant() || hors_boite(t) || hors_traducteur(t)) {
    Commande3.set_Enabled(false);
    Commande7.set_Enabled(true);
  }
}

void eng_Hrt::Texte1_Change() {
  Texte1.Refresh();
  // avancer() also sets this box, but to the current word, so its own change leaves the buttons
  // alone.
  if (Texte1.Text() == mot_courant()) return;
  Commande3.set_Enabled(false);
  Commande1.set_Enabled(false);
  Commande7.set_Enabled(true);
}

void eng_Hrt::Commande4_Click() {
  auto& ignores = etat_traducteur().mots_ignores;
  // The word takes the first empty slot of the shared table, which outlives this window. When no
  // slot is empty nothing is stored, and the walk still goes on.
  for (std::string& m : ignores) {
    if (!m.empty()) continue;
    m = Texte1.Text();
    break;
  }
  marche();
}

void eng_Hrt::Commande7_Click() {
  if (prendre_mot_tape(Commande3, Commande7)) marche();
}

void eng_Hrt::Commande1_Click() { remplacer(Commande1, Commande3, Commande7); }

void eng_Hrt::Commande2_Click() {
  rendre_traducteur(true);
  // The question comes before Unload(), while the window still exists, and is skipped when there
  // is no translator window to reload.
  if (fichiers_trad_modifies == 1 && traducteur_ &&
      platform::msgbox(cp1252::from_utf8("Faut-il remettre à jour les listes de traduction?"), platform::vbYesNo,
                       cp1252::from_utf8("Mettre à jour")) == platform::vbYes)
    traducteur_->charger_listes();
  Unload();
}

void eng_Hrt::montrer_saisie(saisie_trad& s) {
  s.Show();
  s.Refresh();
  s.Texte2.set_Text(Texte1.Text());
}

bool eng_Hrt::attendre_paire(saisie_trad& s, std::string& f, std::string& a) {
  platform::wait_until([&s] { return s.reponse_donnee(); });
  // Texte2 of the small window holds the word's own language and Texte1 its translation. On the
  // French side "chat" in Texte2 and "cat" in Texte1 give f = "chat" and a = "cat"; on the English
  // side the two boxes swap roles.
  const bool fr = cote_francais();
  f = fr ? s.Texte2.Text() : s.Texte1.Text();
  a = fr ? s.Texte1.Text() : s.Texte2.Text();
  if (!f.empty() && !a.empty()) return true;
  s.Unload();
  set_Enabled(true);
  return false;
}

void eng_Hrt::ajouter_mot_trad() {
  ::eng_inp& s = forms::eng_inp(*this);
  montrer_saisie(s);
  // One opening can serve several pairs: the loop waits again as long as the small window stays
  // visible. An empty text ends it through attendre_paire(), which has already unloaded that
  // window and enabled this one.
  for (;;) {
    std::string f, a;
    if (!attendre_paire(s, f, a)) {
      Commande2.SetFocus();
      return;
    }
    Bilan_ajout_trad bilan;
    {
      // The inner block destroys the hourglass before a message box can open.
      platform::Hourglass sablier;
      bilan = ajouter_paire_trad(dossier_programme(), etat_traducteur().noms, f, a, ecrivain_outils_trad());
    }
    // A failed rewrite leaves the files as they were: nothing to reload.
    if (bilan.issue == Bilan_ajout_trad::Issue::ecrite) fichiers_trad_modifies = 1;
    if (bilan.issue == Bilan_ajout_trad::Issue::echec)
      platform::msgbox(bilan.message, platform::vbOKOnly | platform::vbExclamation, "Ajouter");
    s.set_Caption(s.legende_attente());
    if (!s.Visible()) break;
  }
  set_Enabled(true);
  Commande2.SetFocus();
}

void eng_Hrt::supprimer_mot_trad() {
  if (platform::msgbox("Etes-vous sur de vouloir supprimer ce (ou ces) mot (s) du dictionnaire?", platform::vbYesNo,
                       "Supprimer") != platform::vbYes) {
    set_Enabled(true);
    Commande5.SetFocus();
    return;
  }
  ::eng_out& s = forms::eng_out(*this);
  montrer_saisie(s);
  for (;;) {
    std::string f, a;
    if (!attendre_paire(s, f, a)) return;
    Bilan_reecriture bilan;
    {
      platform::Hourglass sablier;
      bilan = retirer_paire_trad(dossier_programme(), etat_traducteur().noms, f, a, ecrivain_outils_trad());
    }
    // A failed removal is reported without leaving the loop, so another pair can be tried while
    // the small window is visible.
    if (!bilan.ok) platform::msgbox(bilan.message, platform::vbOKOnly | platform::vbExclamation, "Supprimer");
    s.set_Caption(s.legende_attente());
    if (!s.Visible()) break;
  }
  set_Enabled(true);
  Commande5.SetFocus();
}

namespace forms {
namespace {
platform::FormSlot<::eng_Hrt> g_eng_Hrt;
}  // namespace
::eng_Hrt& eng_Hrt() { return g_eng_Hrt(); }
::eng_Hrt* eng_Hrt_existant() { return g_eng_Hrt.peek(); }
}  // namespace forms
