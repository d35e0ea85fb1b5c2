// The definition of the entry shown: wrapped to its label in the label's own
// font, ten lines at a time, and a click on a word looks that word up.
#include "platform/form.h"
#include "writing_aid/definition.h"
#include "writing_aid/ortho.h"

void ortho::paginer_definition() {
  if (initialisation_ || decoupage_en_cours_) return;
  decoupage_en_cours_ = true;
  Etiquette15.set_Caption("");
  const Definition_decoupee d = ::paginer_definition(
      Texte1.Text(), [this](std::string_view ligne) { return Etiquette15.TextWidth(ligne); }, Etiquette14.Width());
  changer(Texte1, d.texte);
  changer(Etiquette19, "1");
  changer(Etiquette20, std::to_string(d.lignes));
  montrer_lignes();
  decoupage_en_cours_ = false;
}

void ortho::montrer_lignes() {
  if (initialisation_) return;
  Etiquette14.set_Caption(lignes_montrees(Texte1.Text(), static_cast<int>(std::max(1LL, valeur(Etiquette19)))));
  relancer_homonymes();
}

void ortho::defiler_definition(bool arriere) {
  const long long p = valeur(Etiquette19);
  if (arriere && p > 1) changer(Etiquette19, std::to_string(p - 1));
  if (!arriere && valeur(Etiquette20) > p) changer(Etiquette19, std::to_string(p + 1));
}

void ortho::mot_clique(double x, double y) {
  const auto mot =
      ::mot_clique(Etiquette14.Caption(), static_cast<int>(x), static_cast<int>(y), Etiquette15.TextHeight(""),
                   [this](std::string_view ligne) { return Etiquette15.TextWidth(ligne); });
  relancer_homonymes();
  if (!mot) return;
  ListeModifiable1.set_Text(*mot);
  // Also when the word already stood in the box.
  chercher_mot(platform::vbKeyReturn);
}
