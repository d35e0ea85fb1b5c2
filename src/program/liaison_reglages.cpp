#include "program/liaison_reglages.h"

#include <memory>

#include "page/fichier_options.h"
#include "page/reglages_extraction.h"
#include "settings/reglages.h"
#include "shell/main_window/OCR.h"

namespace shell {

void lier_reglages_extraction(OCR& f) {
  auto& r = reglages_extraction();
  // The settings object outlives the window: its listener checks that the
  // window is still there.
  auto vivante = std::make_shared<bool>(true);
  OCR* fenetre = &f;

  // The controls show the object's values.
  r.on_change([fenetre, vivante, &r](int n) {
    if (!*vivante) return;
    switch (n) {
      case valeur::kPasAPas:
        // Whoever sets the mode (a preset, a named configuration, the saved
        // options), the character panel shows its step controls exactly
        // while it is on, as F8 leaves them.
        fenetre->menus_pas_pas.set_Checked(r.valeur(n) != 0);
        fenetre->preparer_pas_a_pas();
        break;
      case valeur::kToleranceCouleur:
        if (fenetre->jauge1.Value() != r.valeur(n)) fenetre->jauge1.set_Value(r.valeur(n));
        break;
      case valeur::kEncreRouge:
      case valeur::kEncreVert:
      case valeur::kEncreBleu: {
        const int i = n - valeur::kEncreRouge;
        if (fenetre->Texte3[i].Text() != r.texte_encre(i)) fenetre->Texte3[i].set_Text(r.texte_encre(i));
        break;
      }
      default: break;
    }
  });

  // A change on the panel goes into the object, which then runs its own
  // handling (the tolerance's "changed" flag among it).
  const auto jauge = f.jauge1.Change;
  f.jauge1.Change = [fenetre, jauge, &r] {
    if (jauge) jauge();
    if (r.valeur(valeur::kToleranceCouleur) != fenetre->jauge1.Value())
      r.definir(valeur::kToleranceCouleur, fenetre->jauge1.Value());
  };
  for (int i = 0; i < 3; ++i) {
    const auto encre = f.Texte3[i].Change;
    f.Texte3[i].Change = [fenetre, encre, i, &r] {
      if (encre) encre();
      if (r.texte_encre(i) != fenetre->Texte3[i].Text()) r.definir_texte_encre(i, fenetre->Texte3[i].Text());
    };
  }
  // The step mode read from the window lines at start-up.
  f.reglages_appliques = [fenetre, &r] { r.definir(valeur::kPasAPas, fenetre->menus_pas_pas.Checked() ? -1 : 0); };
  // Before the saved options have been applied in this run the object holds
  // its start values: the saved ones are then left as they are.
  f.sauver_options_extraction = [&r] { return ini::etat_reglages().options_lues == 0 || enregistrer_options(r); };

  struct Gardien {
    std::shared_ptr<bool> vivante;
    ~Gardien() {
      if (vivante) *vivante = false;
    }
  };
  auto gardien = std::make_shared<Gardien>();
  gardien->vivante = vivante;
  f.a_la_destruction(gardien);
}

}  // namespace shell
