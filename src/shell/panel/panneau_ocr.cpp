/*
 * Connects the character panel of the main window to the extraction and learning code, which sees
 * the window only through Poste_panneau_OCR. That adapter turns each request into a call on a
 * control or a setting. poste_sortie builds the callbacks through which the output stage writes
 * text, waits for the user or learns a character. installer_panneau routes the controls' events to
 * the panneau_ functions, with the shared extraction state and settings where they need them.
 */
#include "shell/panel/panneau_ocr.h"

#include <chrono>
#include <thread>

#include "page/etat_extraction.h"
#include "page/fichier_options.h"
#include "page/reglages_extraction.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "recognition/enregistrement_inconnus.h"
#include "settings/etat_shell.h"
#include "shell/main_window/OCR.h"

namespace shell {

namespace {

// Height of the panel's title strip, pixels (165 twips).
constexpr int kHauteurTitre = 11;
// Pause between two passes of the event loop while a character waits, so
// that the wait does not spin the processor; ms.
constexpr int kPauseAttenteMs = 2;

// Supprimer leaves the switch and takes the final return, so that the function returns a button on
// every path.
platform::CommandButton& bouton(OCR& f, Poste_panneau::Bouton b) {
  switch (b) {
    case Poste_panneau::Bouton::Ok: return f.Commande5;
    case Poste_panneau::Bouton::Memoire: return f.Commande6;
    case Poste_panneau::Bouton::Supprimer: break;
  }
  return f.Commande7;
}

}  // namespace

std::string Poste_panneau_OCR::texte_pas() const { return f_.Texte2.Text(); }
void Poste_panneau_OCR::definir_texte_pas(const std::string& texte) { f_.Texte2.set_Text(texte); }
// The start goes in before the length, which is counted from it.
void Poste_panneau_OCR::selectionner_texte_pas(int debut, int longueur) {
  f_.Texte2.set_SelStart(debut);
  f_.Texte2.set_SelLength(longueur);
}
void Poste_panneau_OCR::focus_texte_pas() { f_.Texte2.SetFocus(); }

bool Poste_panneau_OCR::bouton_actif(Bouton b) const { return bouton(f_, b).Enabled(); }
void Poste_panneau_OCR::activer_bouton(Bouton b, bool actif) { bouton(f_, b).set_Enabled(actif); }

// Any non-zero value counts as on; cocher_pas_a_pas stores -1, the Visual Basic True.
bool Poste_panneau_OCR::pas_a_pas() const { return reglages_extraction().valeur(valeur::kPasAPas) != 0; }
// The setting and the menu's tick change together, since pas_a_pas() reads only the setting.
void Poste_panneau_OCR::cocher_pas_a_pas(bool oui) {
  reglages_extraction().definir(valeur::kPasAPas, oui ? -1 : 0);
  f_.menus_pas_pas.set_Checked(oui);
}
bool Poste_panneau_OCR::vue_schema() const { return f_.menu_schéma.Checked(); }
// Here the tick is what vue_schema() reads; the copy in the shell state is written alongside it.
void Poste_panneau_OCR::cocher_vue_schema(bool oui) {
  f_.menu_schéma.set_Checked(oui);
  etat_shell().vue_schematique = oui ? 1 : 0;
}
bool Poste_panneau_OCR::uniquement_inconnus() const { return f_.Coche2.Value() == 1; }
void Poste_panneau_OCR::cocher_uniquement_inconnus(bool oui) { f_.Coche2.set_Value(oui ? 1 : 0); }

// The casts give the list one element type, which the loop needs because the controls are of
// different classes.
void Poste_panneau_OCR::montrer_controles_pas(bool oui) {
  for (platform::Control* c :
       {static_cast<platform::Control*>(&f_.Texte2), static_cast<platform::Control*>(&f_.Coche2),
        static_cast<platform::Control*>(&f_.Commande5), static_cast<platform::Control*>(&f_.Commande6),
        static_cast<platform::Control*>(&f_.Commande7)})
    c->set_Visible(oui);
}

// An empty picture clears the box, so that the previous character does not stay in view.
void Poste_panneau_OCR::montrer_caractere(const platform::Picture& dessin) {
  if (dessin.empty()) f_.Image2.Cls();
  else f_.Image2.set_Picture(dessin);
  f_.Image2.Refresh();
}

void Poste_panneau_OCR::ajouter_journal(const std::string& ligne) {
  platform::TextBox& t = f_.Texte1;
  t.set_Text(t.Text() + ligne);
  // The caret at the end scrolls the box to the new line, which is what the
  // Down-arrow key of the original did once the line was in place.
  t.SetFocus();
  // Taken from the box after the addition, so the caret lands behind the new line.
  t.set_SelStart(static_cast<int>(t.Text().size()));
  t.Refresh();
}

bool Poste_panneau_OCR::fenetre_reduite() const { return f_.windowState() == platform::WindowState::Minimized; }

int Poste_panneau_OCR::panneau_gauche() const { return f_.Image8.Left(); }
int Poste_panneau_OCR::panneau_haut() const { return f_.Image8.Top(); }
void Poste_panneau_OCR::deplacer_panneau(int gauche, int haut) { f_.Image8.Move(gauche, haut); }
int Poste_panneau_OCR::hauteur_titre() const { return kHauteurTitre; }

int Poste_panneau_OCR::msgbox(const std::string& texte, int boutons, const std::string& titre) {
  return platform::msgbox(texte, boutons, titre);
}

// The leading :: reaches the global function; without it the method would call itself without end.
void Poste_panneau_OCR::charger_options() { ::charger_options(); }

// One turn of a wait: pending events run first, so that clicks and keys can end it, then the
// thread sleeps for 2 ms. Handlers can therefore run inside this call.
void Poste_panneau_OCR::patienter() {
  platform::do_events_now();
  std::this_thread::sleep_for(std::chrono::milliseconds(kPauseAttenteMs));
}

// The callbacks keep pointers to the window, the state and the settings, so all three must outlive
// the returned object.
Poste_sortie poste_sortie(OCR& f, Etat_extraction& e, const Reglages_extraction& r) {
  OCR* fenetre = &f;
  Etat_extraction* etat = &e;
  const Reglages_extraction* reglages = &r;
  Poste_sortie p;
  // Appends without taking the focus, unlike ajouter_journal, which writes to the same box.
  p.ajouter_texte = [fenetre](const std::string& t) { fenetre->Texte1.AppendText(t); };
  p.vider_caractere = [fenetre] {
    fenetre->Texte2.set_Text("");
    fenetre->Image2.Cls();
  };
  p.uniquement_inconnus = [fenetre] { return fenetre->Coche2.Value() == 1; };
  // The output state is fetched at each call, not when the callback is built, so the wait concerns
  // the character current at that moment.
  p.attendre_caractere = [fenetre, etat, reglages] {
    Poste_panneau_OCR v(*fenetre);
    const Etat_sortie& s = etat_sortie();
    attendre_caractere(*etat, *reglages, v, s.car_courant, s.img_lignes, s.img_chaine);
  };
  p.apprendre_caractere = [fenetre, etat, reglages] {
    Poste_panneau_OCR v(*fenetre);
    Etat_sortie& s = etat_sortie();
    // The character is passed with the addresses of the images and of the length, so the learning
    // code works on the output state itself and not on copies.
    apprendre_inconnu(*etat, *reglages, {s.car_courant, &s.img_lignes, &s.img_chaine, &s.long_memoire}, v);
  };
  return p;
}

// Each handler builds its own adapter when the event comes, so nothing kept in an adapter lasts
// from one event to the next. The window must outlive the handlers, which hold a pointer to it.
void installer_panneau(OCR& f) {
  OCR* fenetre = &f;
  auto vue = [fenetre] { return Poste_panneau_OCR(*fenetre); };
  // The three buttons start disabled and are switched later through activer_bouton.
  for (platform::CommandButton* b : {&f.Commande5, &f.Commande6, &f.Commande7}) b->set_Enabled(false);
  f.Coche2.set_Value(1);
  f.Commande5.Click = [vue] {
    auto v = vue();
    panneau_ok(v);
  };
  f.Commande6.Click = [vue] {
    auto v = vue();
    panneau_memoire(etat_extraction(), reglages_extraction(), v);
  };
  f.Commande7.Click = [vue] {
    auto v = vue();
    panneau_supprimer(etat_extraction(), reglages_extraction(), v);
  };
  // The key code comes by reference and is passed on as the same variable, not as a copy.
  f.Texte2.KeyDown = [vue](int& key_code, int) {
    auto v = vue();
    panneau_touche(etat_extraction(), reglages_extraction(), v, key_code);
  };
  f.Image2.DblClick = [vue] {
    auto v = vue();
    panneau_changer_vue(v);
  };
  // Press, move and release of one drag come with separate adapters, so the drag's progress has to
  // be kept outside them.
  f.Image8.MouseDown = [vue](int, int, double x, double y) {
    auto v = vue();
    panneau_souris_bas(v, x, y);
  };
  f.Image8.MouseMove = [vue](int boutons, int, double x, double y) {
    auto v = vue();
    panneau_souris_deplace(v, boutons, x, y);
  };
  // The release needs neither the window nor the position.
  f.Image8.MouseUp = [](int, int, double, double) { panneau_souris_haut(); };
  f.commande(f.menus_pas_pas, [vue] {
    auto v = vue();
    panneau_pas_a_pas(etat_extraction(), v);
  });
  // Runs the same function as a double click on the character's picture, so both ways of changing
  // the view stay in step.
  f.commande(f.menu_schéma, [vue] {
    auto v = vue();
    panneau_changer_vue(v);
  });
}

}  // namespace shell
