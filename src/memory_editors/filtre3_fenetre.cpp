/*
 * Lets the user step two bars with spin buttons and hands the result to the shared extraction
 * settings. Form_Load copies the settings into the bars, avancer changes the bars alone, and the
 * settings change only when Commande1_Click writes both values back. Both buttons end in fermer,
 * which gives the editor window back its input before this one unloads; Form_Activate had taken it
 * away.
 */
#include "memory_editors/filtre3_fenetre.h"

#include "common/cp1252.h"
#include "page/reglages_extraction.h"

namespace {
constexpr int kMini = 1;
constexpr int kMaxi = 100;
}  // namespace

Filtre3::Filtre3() {
  set_Caption("Option de suppression");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, 3135, 1815);
  Etiquette6.set_Caption(cp1252::from_utf8("Tolérance OCR"));
  Etiquette7.set_Caption(cp1252::from_utf8("Tolérance maxi"));
  Etiquette6.Move(75, 135, 1455, 210);
  Spin2.Move(150, 375, 225, 285);
  Jauge2.Move(420, 375, 2565, 285);
  Etiquette7.Move(90, 705, 1560, 210);
  Spin3.Move(150, 915, 225, 285);
  Jauge3.Move(420, 915, 2505, 285);
  Commande1.Move(60, 1365, 1215, 345);
  Commande2.Move(1845, 1350, 1215, 345);
  for (platform::ProgressBar* j : {&Jauge2, &Jauge3}) {
    // The same bounds are tested in avancer, so the bars and the steps must keep sharing these two
    // constants.
    j->set_Min(kMini);
    j->set_Max(kMaxi);
  }
  Spin2.SpinUp = [this] { avancer(Jauge2, 1); };
  Spin2.SpinDown = [this] { avancer(Jauge2, -1); };
  Spin3.SpinUp = [this] { avancer(Jauge3, 1); };
  Spin3.SpinDown = [this] { avancer(Jauge3, -1); };
  Commande1.Click = [this] { Commande1_Click(); };
  Commande2.Click = [this] { Commande2_Click(); };
}

void Filtre3::Form_Load() {
  centre_on_screen();
  const Reglages_extraction& r = reglages_extraction();
  Jauge2.set_Value(r.valeur(valeur::kToleranceOcr));
  Jauge3.set_Value(r.valeur(valeur::kToleranceMaxi));
}

void Filtre3::Form_Activate() {
  if (editeur_) editeur_->set_Enabled(false);
}

void Filtre3::Form_QueryUnload(int& cancel, int unload_mode) {
  // No close box: only its two buttons close the box.
  if (unload_mode == platform::vbFormControlMenu) cancel = 1;
}

void Filtre3::avancer(platform::ProgressBar& jauge, int pas) {
  const int v = jauge.Value() + pas;
  // A step that would leave the range is dropped, not clamped: at 100 a step of +1 gives 101 and
  // the bar stays at 100; at 1 a step of -1 gives 0 and it stays at 1.
  if (v >= kMini && v <= kMaxi) jauge.set_Value(v);
}

void Filtre3::Commande1_Click() {
  // In this order: the options window raises "Tolérance OCR" to a higher "Tolérance maxi".
  Reglages_extraction& r = reglages_extraction();
  r.definir(valeur::kToleranceOcr, Jauge2.Value());
  r.definir(valeur::kToleranceMaxi, Jauge3.Value());
  fermer();
}

// Nothing has to be undone here, since the spin buttons never touched the settings.
void Filtre3::Commande2_Click() { fermer(); }

void Filtre3::fermer() {
  if (editeur_) {
    editeur_->set_Enabled(true);
    editeur_->Refresh();
  }
  Unload();
}

namespace forms {
namespace {
platform::FormSlot<::Filtre3>& slot_Filtre3() {
  // Built at the first call, so it does not depend on the order in which static objects of other
  // files are initialised.
  static platform::FormSlot<::Filtre3> slot;
  return slot;
}
}  // namespace
::Filtre3& Filtre3() { return slot_Filtre3()(); }
::Filtre3* Filtre3_existant() { return slot_Filtre3().peek(); }
void detruire_Filtre3() { slot_Filtre3().destroy(); }
}  // namespace forms
