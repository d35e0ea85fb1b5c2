#pragma once
// The auto-configuration window "Auto configuration.": the candidate ink
// colours of the sample zone, the viewport through which the search reads its
// copy of the page, the label that shows each trial's text and "&Quitter".
// Its activation runs the whole search (recherche_auto.h), once per opening.
//
// One object lives for the whole run: "&Quitter" unloads the window but never
// destroys it, because it runs inside a yield of the search, which goes on
// using the window's controls until it returns.
#include <functional>
#include <memory>

#include "autoconfig/recherche_auto.h"
#include "page/reglages_extraction.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"

class fenetre_auto : public platform::Form {
 public:
  explicit fenetre_auto(Reglages_extraction& reglages = reglages_extraction());
  ~fenetre_auto() override;

  // The trial stages the search runs; the program's own when not set (tests
  // script them).
  Etapes_auto* etapes = nullptr;

  platform::ListBox Liste1{*this, true};
  platform::PictureBox Image2{*this};
  platform::PictureBox Image4{static_cast<platform::Container&>(Image2)};
  platform::Label Etiquette1{*this};
  platform::CommandButton Commande1{*this};

  // "&Quitter": writes the recorded settings and closes the window.
  void Commande1_Click();
  // The search that the first activation after a load runs; nothing when it
  // has run (or runs) already. For code that shows the window and cannot
  // count on the window system to activate it.
  void lancer_recherche();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  Reglages_extraction& reglages_;
  std::unique_ptr<Poste_auto> poste_;
  // Set by Load, taken by the first activation: one search per opening.
  bool recherche_a_lancer_ = false;
};

namespace forms {
platform::FormSlot<::fenetre_auto>& emplacement_auto();
inline ::fenetre_auto& fenetre_auto() { return emplacement_auto()(); }
}  // namespace forms

namespace autoconfig {

// The door of the options window's "&Auto.": its second click shows the window, not modal.
void installer_auto_configuration();

// The macro command "Auto": the sample rectangle placed over the page at
// (gauche, haut), largeur x hauteur page pixels, the window shown, repainted
// and enabled, `avant_attente` run (the macro disables its window there), and
// a wait while it is visible. The search starts here when the window system
// did not activate the window.
void auto_configuration_macro(double gauche, double haut, double largeur, double hauteur,
                              const std::function<void()>& avant_attente = {});

}  // namespace autoconfig
