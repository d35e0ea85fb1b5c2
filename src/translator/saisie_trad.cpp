/*
 * Runs the small dialog that collects a word and its translation, in one variant for adding and
 * one for removing. It does no dictionary work itself but answers through its own state: "&OK"
 * changes the caption, the cancel button empties the boxes and hides the window. The spelling
 * window is disabled when the dialog is activated and enabled again on cancelling. It must be
 * attached before the load, because the waiting caption can depend on its side.
 */
#include "translator/saisie_trad.h"

#include <memory>

#include "common/cp1252.h"
#include "translator/eng_Hrt.h"

namespace {

// Window and controls, twips.
constexpr int kLargeur = 3255;
constexpr int kHauteur = 2820;

}  // namespace

saisie_trad::saisie_trad(const std::string& explication) : explication_(explication) {
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, kLargeur, kHauteur);
  Etiquette1.Move(75, 60, 3090, 1020);
  Etiquette1.set_WordWrap(true);
  Etiquette2.Move(75, 1065, 3165, 255);
  Texte2.Move(75, 1290, 3120, 315);
  Etiquette3.Move(75, 1635, 3120, 285);
  Texte1.Move(75, 1935, 3105, 330);
  Commande2.Move(150, 2340, 1395, 360);
  Commande1.Move(1680, 2325, 1395, 375);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&Etiquette1, &Etiquette2, &Texte2, &Etiquette3,
                                                                        &Texte1, &Commande2, &Commande1}) {
    c->set_FontSize(8.25);
    c->set_FontBold(true);
  }
  Commande1.Click = [this] { Commande1_Click(); };
  Commande2.Click = [this] { Commande2_Click(); };
  set_way_out(Commande2);
  Texte2.Change = [this] { Texte2_Change(); };
  Texte1.Change = [this] { Texte1_Change(); };
  // Enter only moves the focus: to the translation from the word, to "&OK"
  // (or the cancel button) from the translation.
  Texte2.KeyPress = [this](int& touche) {
    if (touche != platform::vbKeyReturn) return;
    // Zeroing the key code consumes the Enter, so the text box does not handle it as well.
    touche = 0;
    Texte1.SetFocus();
  };
  Texte1.KeyPress = [this](int& touche) {
    if (touche != platform::vbKeyReturn) return;
    touche = 0;
    // After "&OK" has been pressed it stays disabled until a box changes, so a second Enter on the
    // same pair goes to the cancel button instead of sending it again.
    if (!Texte1.Text().empty() && !Texte2.Text().empty() && Commande1.Enabled()) Commande1.SetFocus();
    else Commande2.SetFocus();
  };
}

void saisie_trad::Form_Load() {
  Etiquette1.set_Caption(explication_);
  Etiquette2.set_Caption("L'enregistrement se fait pour:");
  Etiquette3.set_Caption("Tapez ici la traduction:");
  Texte1.set_Text("");
  Texte2.set_Text("");
  Commande2.set_Caption("&Annuler");
  Commande1.set_Caption("&OK");
  // Comes after the boxes are emptied, so that a Change handler run by set_Text cannot leave the
  // button disabled.
  Commande1.set_Enabled(true);
  set_Caption(legende_attente());
  Move(0, 0, kLargeur, kHauteur);
  centre_on_screen();
}

void saisie_trad::Form_Activate() {
  if (orthographe_) orthographe_->set_Enabled(false);
  Texte1.SetFocus();
}

void saisie_trad::Commande1_Click() {
  Commande2.set_Caption("&Quitter");
  // This is the caption reponse_donnee() tests, so setting it is what lets the waiting procedure
  // go on.
  set_Caption(kEnregistrement);
  Refresh();
  Texte2.SetFocus();
  // Disabled only once the focus has moved to the word box.
  Commande1.set_Enabled(false);
}

void saisie_trad::Commande2_Click() {
  // Emptied before the window hides, so that code resuming on the hidden window finds no
  // translation.
  Texte1.set_Text("");
  Texte2.set_Text("");
  if (orthographe_) {
    orthographe_->set_Enabled(true);
    orthographe_->Refresh();
  }
  Hide();
}

// A change of the word asks for both boxes in either variant. A change of the translation follows
// the variant's rule: with the word still empty, typing a translation enables "&OK" in eng_inp but
// not in eng_out.
void saisie_trad::Texte2_Change() { Commande1.set_Enabled(!Texte1.Text().empty() && !Texte2.Text().empty()); }

void saisie_trad::Texte1_Change() { Commande1.set_Enabled(ok_apres_traduction()); }

eng_inp::eng_inp()
    : saisie_trad(
          " Afin de pouvoir enregistrer dans le dictionnaire votre mot, donnez-en la traduction dans la zone de "
          "texte. Aucune traduction annulera la commande.") {}

std::string eng_inp::legende_attente() const {
  // With no spelling window attached, the French side is assumed.
  const bool francais = !orthographe_ || orthographe_->cote_francais();
  return cp1252::from_utf8(francais ? "Ajouter (Français/Anglais)" : "Ajouter (Anglais/Français)");
}

eng_out::eng_out()
    : saisie_trad(
          " Afin de pouvoir supprimer du dictionnaire votre mot, donnez-en la traduction dans la zone de texte. "
          "Aucune traduction annulera la commande.") {}

namespace forms {
namespace {
platform::FormSlot<::eng_inp> g_eng_inp;
platform::FormSlot<::eng_out> g_eng_out;

template <class F>
F& fenetre(platform::FormSlot<F>& slot, ::eng_Hrt& orthographe) {
  // Only a pointer is stored, so the spelling window must stay alive while the dialog can still
  // use it.
  return slot([&](F& f) { f.set_orthographe(&orthographe); });
}
}  // namespace
::eng_inp& eng_inp(::eng_Hrt& orthographe) { return fenetre(g_eng_inp, orthographe); }
::eng_out& eng_out(::eng_Hrt& orthographe) { return fenetre(g_eng_out, orthographe); }
::eng_inp* eng_inp_existant() { return g_eng_inp.peek(); }
::eng_out* eng_out_existant() { return g_eng_out.peek(); }
}  // namespace forms
