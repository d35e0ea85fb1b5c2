/*
 * Walks a text of the translator word by word and lists the near words or the synonyms of each.
 * The text and the 1-based position are shared state that must be set before the window is shown,
 * and the caption, also set by the opener, decides the language side and the kind of search. The
 * first activation starts marche, which then runs again at each press of its button. Typing
 * another word turns that button off and leaves the check button as the way on.
 */
#include "translator/eng_syn.h"

#include "common/cp1252.h"
#include "translator/contexte_trad.h"
#include "translator/english.h"
#include "translator/mots_trad.h"

namespace {

// Window, twips.
constexpr int kLargeur = 4365;
constexpr int kHauteur = 2205;

bool finit_par(const std::string& s, const std::string& fin) {
  // The length test comes first: the subtraction is unsigned and would wrap on a shorter text.
  return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

}  // namespace

eng_syn::eng_syn() {
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, kLargeur, kHauteur);
  set_Caption(cp1252::from_utf8("Mots approchés"));
  Texte1.Move(60, 60, 2955, 285);
  Texte2.Move(60, 420, 2955, 285);
  Liste1.Move(75, 765, 2940, 1395);
  Commande3.Move(3090, 45, 1215, 315);
  Commande1.Move(3090, 420, 1215, 315);
  Commande2.Move(3090, 780, 1215, 315);
  Commande7.Move(3090, 1155, 1230, 315);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&Texte1, &Texte2, &Liste1, &Commande3,
                                                                        &Commande1, &Commande2, &Commande7}) {
    c->set_FontSize(8.25);
    c->set_FontBold(true);
  }
  Commande3.Click = [this] { marche(); };
  Commande1.Click = [this] { Commande1_Click(); };
  Commande2.Click = [this] { Commande2_Click(); };
  set_way_out(Commande2);
  Commande7.Click = [this] { Commande7_Click(); };
  Texte1.Change = [this] { Texte1_Change(); };
  Liste1.Click = [this] { Texte2.set_Text(Liste1.Text()); };
  remettre_dessin();
}

bool eng_syn::cote_francais() const { return finit_par(Caption(), cp1252::from_utf8("(français)")); }

// A prefix test: rfind from position 0 can only match at the start.
bool eng_syn::synonymes() const { return Caption().rfind("Synonymes (", 0) == 0; }

void eng_syn::remettre_dessin() {
  Commande3.set_Caption("&Suivant");
  Commande1.set_Caption("&Remplacer");
  Commande2.set_Caption("&Annuler");
  Commande7.set_Caption(cp1252::from_utf8("&Vérifier"));
  for (platform::Control* c :
       std::initializer_list<platform::Control*>{&Texte1, &Texte2, &Liste1, &Commande3, &Commande1, &Commande2})
    c->set_Enabled(true);
  // Left out of the loop above: there is nothing typed to check until the word box differs from
  // the current word.
  Commande7.set_Enabled(false);
  Liste1.Clear();
  Texte2.set_Text("");
}

void eng_syn::Form_Load() {
  remettre_dessin();
  // The same window object can be loaded again, and each opening must start its own walk.
  demarre_ = false;
  Move(0, 0, kLargeur, kHauteur);
  centre_on_screen();
}

void eng_syn::Form_Activate() {
  rendre_traducteur(false);
  // The walk starts at the window's first activation: the window system may
  // activate it again (after another window's request went through), which
  // must not move the walk on nor stop a search.
  if (demarre_) return;
  demarre_ = true;
  marche();
}

void eng_syn::marche() {
  // During a search this button asks for a stop, and the click must then not move on to the next
  // word.
  if (demander_arret(Commande3)) return;
  Etat_traducteur& e = etat_traducteur();
  mot_suivant_trad(e.texte_traduction, e.position_trad, e.fin_mot_trad);
  Texte1.set_Text(mot_courant());
  // Positions count from 1, so a text of 10 characters is finished at 11. Both marks return to 1,
  // ready for another pass.
  if (e.position_trad > static_cast<int64_t>(e.texte_traduction.size())) {
    e.position_trad = e.fin_mot_trad = 1;
    const platform::TextBox* b = boite_cote();
    const std::string tout = b ? b->Text() : std::string();
    // The whole box walked: a search of the empty word, which empties the
    // list; a selection or a typed word: the whole box next time.
    if (e.texte_traduction == tout) rechercher_mot();
    else e.texte_traduction = tout;
    return;
  }
  if (Texte1.Text().empty()) return;
  rechercher_mot();
}

void eng_syn::rechercher_mot() {
  rechercher({{&Commande1, &Commande2}, &Commande3, "Suivant", &Commande2}, Commande1, synonymes());
  const std::string& t = etat_traducteur().texte_traduction;
  // When the text or the shown word no longer matches the translator's box, the user must check
  // before going on. Synonym searches are held to the first condition only.
  const bool verifier = hors_boite(t) || (!synonymes() && (hors_traducteur(t) || Texte1.Text() != mot_courant()));
  if (!verifier) return;
  Commande3.set_Enabled(false);
  Commande7.set_Enabled(true);
}

void eng_syn::Texte1_Change() {
  Texte1.Refresh();
  // Replacing and moving on need the word at the current position; a different word can only be
  // checked.
  const bool egal = Texte1.Text() == mot_courant();
  Commande1.set_Enabled(egal);
  Commande3.set_Enabled(egal);
  Commande7.set_Enabled(!egal);
}

void eng_syn::Commande7_Click() {
  if (prendre_mot_tape(Commande3, Commande7)) marche();
}

void eng_syn::Commande1_Click() {
  remplacer(Commande1, Commande3, Commande7);
  // Shows the replacement as the current word; the change event then settles the buttons.
  Texte1.set_Text(Texte2.Text());
}

void eng_syn::Commande2_Click() {
  // The translator, disabled at activation, is given back before the window goes.
  rendre_traducteur(true);
  Unload();
}

namespace forms {
namespace {
platform::FormSlot<::eng_syn> g_eng_syn;
}  // namespace
::eng_syn& eng_syn() { return g_eng_syn(); }
::eng_syn* eng_syn_existant() { return g_eng_syn.peek(); }
}  // namespace forms
