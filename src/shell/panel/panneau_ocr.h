#pragma once
// The step-by-step character panel of the main window (OCR.Image8 with
// OCR.Image2, OCR.Texte2, OCR.Commande5..7 and OCR.Coche2), and the menu items
// "&Pas à pas" (F8) and "&Shématisé en extraction" (F9): the recognition's
// panel handling bound to the window's controls.
#include "recognition/panneau_pas.h"
#include "recognition/sortie_caracteres.h"

class OCR;

namespace shell {

// The panel's controls as the recognition sees them. The step mode is the
// extraction option 22 (its listener moves the menu's check mark); the view
// choice is menu_schéma's check mark, which etat_shell().vue_schematique follows.
// It holds nothing of its own: any number may be made over the same window.
class Poste_panneau_OCR : public Poste_panneau {
 public:
  explicit Poste_panneau_OCR(OCR& f) : f_(f) {}
  std::string texte_pas() const override;
  void definir_texte_pas(const std::string& texte) override;
  void selectionner_texte_pas(int debut, int longueur) override;
  void focus_texte_pas() override;
  bool bouton_actif(Bouton b) const override;
  void activer_bouton(Bouton b, bool actif) override;
  bool pas_a_pas() const override;
  void cocher_pas_a_pas(bool oui) override;
  bool vue_schema() const override;
  void cocher_vue_schema(bool oui) override;
  bool uniquement_inconnus() const override;
  void cocher_uniquement_inconnus(bool oui) override;
  void montrer_controles_pas(bool oui) override;
  void montrer_caractere(const platform::Picture& dessin) override;
  void ajouter_journal(const std::string& ligne) override;
  bool fenetre_reduite() const override;
  int panneau_gauche() const override;
  int panneau_haut() const override;
  void deplacer_panneau(int gauche, int haut) override;
  int hauteur_titre() const override;
  int msgbox(const std::string& texte, int boutons, const std::string& titre) override;
  void charger_options() override;
  void patienter() override;

 private:
  OCR& f_;
};

// What the recognition run shows and asks in the main window: its trace in
// the result text, the step-mode wait on the panel and, in font learning, the
// learning of unknown characters with its log and the panel. The wait and the
// learning work on the run's `e` and `r`, which must outlive the result.
Poste_sortie poste_sortie(OCR& f, Etat_extraction& e, const Reglages_extraction& r);

// Wires the panel's controls and the two menu items of `f` to the panel
// handling; the buttons start disabled and "Uniquement ?" checked. Each event
// takes the program's run state and extraction options once and hands them
// to the handling.
void installer_panneau(OCR& f);

}  // namespace shell
