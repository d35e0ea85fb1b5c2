#pragma once
// The character panel as plain fields, for the tests of the panel's handling
// and of the learning steps that use it. Message boxes go to the layer's
// scripted dialogs (platform::testing::Dialogs).
#include <functional>
#include <string>

#include "platform/dialogs.h"
#include "recognition/panneau_pas.h"

namespace panneau_test {

class Poste_panneau_essai : public Poste_panneau {
 public:
  std::string texte_pas() const override { return texte; }
  void definir_texte_pas(const std::string& t) override {
    texte = t;
    selection = {static_cast<int>(t.size()), 0};
  }
  void selectionner_texte_pas(int debut, int longueur) override { selection = {debut, longueur}; }
  bool bouton_actif(Bouton b) const override { return actifs[static_cast<int>(b)]; }
  void activer_bouton(Bouton b, bool a) override { actifs[static_cast<int>(b)] = a; }
  bool pas_a_pas() const override { return pas; }
  void cocher_pas_a_pas(bool oui) override { pas = oui; }
  bool vue_schema() const override { return schema; }
  void cocher_vue_schema(bool oui) override { schema = oui; }
  bool uniquement_inconnus() const override { return uniquement; }
  void cocher_uniquement_inconnus(bool oui) override { uniquement = oui; }
  void montrer_controles_pas(bool oui) override { controles = oui; }
  void montrer_caractere(const platform::Picture& d) override {
    vue = d;
    ++dessins;
  }
  void ajouter_journal(const std::string& l) override { journal += l; }
  int panneau_gauche() const override { return gauche; }
  int panneau_haut() const override { return haut; }
  void deplacer_panneau(int g, int h) override {
    gauche = g;
    haut = h;
  }
  void charger_options() override { ++options_chargees; }
  int msgbox(const std::string& t, int boutons, const std::string& titre) override {
    return platform::msgbox(t, boutons, titre);
  }
  // The user acts during the wait: `pendant_attente` runs at each pass until
  // it returns true (then the wait's passes go on without it).
  void patienter() override {
    ++passes;
    if (pendant_attente && pendant_attente()) pendant_attente = nullptr;
    if (passes > 1000) cocher_pas_a_pas(false);  // never hang a test
  }

  std::string texte;
  struct {
    int debut = 0, longueur = 0;
  } selection;
  bool actifs[3] = {false, false, false};
  bool pas = true;
  bool schema = false;
  bool uniquement = true;
  bool controles = true;
  platform::Picture vue;
  int dessins = 0;
  std::string journal;
  int gauche = 10, haut = 20;
  int options_chargees = 0;
  int passes = 0;
  std::function<bool()> pendant_attente;
};

}  // namespace panneau_test
