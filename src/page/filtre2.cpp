/*
 * Dialog that edits working copies of the recognition settings and writes them back on "&OK".
 * Loading fills the copies from the settings object; a user's action changes a copy, and the
 * copies' change callback redraws the matching control through montrer. Both buttons enable the
 * main window again and hide the form, but "&Annuler" skips the write-back and stops the
 * extraction instead. attendre_options_reconnaissance shows the form, waits until it is hidden,
 * then reads the extraction state to learn whether to go on.
 */
#include "page/filtre2.h"

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "common/progress.h"
#include "page/libelles_reconnaissance.h"
#include "page/tri_boites.h"
#include "platform/dialogs.h"

namespace {

// Height of one text row, just under the 260 step between rows: the options start at 260, 520 and
// 780, and the first ends at 515.
constexpr int kHauteurLigne = 255;

}  // namespace

filtre2::filtre2(Reglages_extraction& reglages) : reglages_(reglages) {
  set_Caption("Options de chargement");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, 5640, 5400);

  // Labels sit 30 below the gauge's top so that their 255 height falls within its 300.
  const std::tuple<platform::Label*, platform::Gauge*, platform::SpinButton*, platform::Label*, const char*, int>
      rangees[2] = {{&Etiquette_tolerance, &jauge2, &Spin2, &Label2, "Tolérance OCR", 120},
                    {&Etiquette_maxi, &jauge3, &Spin3, &Label3, "Tolérance maxi", 480}};
  for (const auto& [titre, jauge, spin, label, legende, y] : rangees) {
    titre->set_Caption(cp1252::from_utf8(legende));
    titre->set_AutoSize(true);
    titre->Move(120, y + 30, 1500, kHauteurLigne);
    jauge->Move(1920, y, 2400, 300);
    jauge->set_Min(0);
    jauge->set_Max(100);
    spin->Move(4380, y, 255, 300);
    label->Move(4680, y + 30, 720, kHauteurLigne);
  }
  Cadre1.set_Caption("Analyse de forme");
  Cadre1.Move(120, 900, 5280, 3300);
  Option5.set_Caption(cp1252::from_utf8(kLibellesAnalyseForme[0]));
  Option6.set_Caption(cp1252::from_utf8(kLibellesAnalyseForme[1]));
  Option7.set_Caption(cp1252::from_utf8(kLibellesAnalyseForme[2]));
  platform::OptionButton* options[3] = {&Option5, &Option6, &Option7};
  for (int i = 0; i < 3; ++i) options[i]->Move(120, 260 + 260 * i, 5000, kHauteurLigne);
  platform::CheckBox* coches[6] = {&Coche1, &Coche2, &Coche3, &Coche4, &Coche5, &Coche6};
  // The last box starts at 1100 + 5 * 260 = 2400 and ends at 2655, clear of the spelling row at
  // 2760.
  for (int i = 0; i < 6; ++i) {
    coches[i]->set_Caption(cp1252::from_utf8(kLibellesCoches[i]));
    coches[i]->Move(120, 1100 + 260 * i, 5000, kHauteurLigne);
  }
  Etiquette_orthographe.set_Caption("Correction d'orthographe");
  Etiquette_orthographe.set_AutoSize(true);
  Etiquette_orthographe.Move(120, 2790, 2300, kHauteurLigne);
  jauge8.Move(2460, 2760, 1680, 300);
  jauge8.set_Min(0);
  jauge8.set_Max(100);
  Spin8.Move(4200, 2760, 255, 300);
  Label8.Move(4500, 2790, 660, kHauteurLigne);
  Commande1.set_Caption("&OK");
  Commande1.Move(1500, 4380, 1200, 375);
  Commande2.set_Caption("&Annuler");
  Commande2.Move(2880, 4380, 1200, 375);

  // Wiring: the user's changes go to the copies.
  jauge2.Change = [this] {
    // montre_ is true while montrer sets the gauge, so that a redraw is not taken for a user's
    // change. When definir returns false, the gauge goes back to the value the copy holds.
    if (!montre_ && !copies_.definir(valeur::kToleranceOcr, jauge2.Value())) montrer(valeur::kToleranceOcr);
  };
  jauge3.Change = [this] {
    if (!montre_ && !copies_.definir(valeur::kToleranceMaxi, jauge3.Value())) montrer(valeur::kToleranceMaxi);
  };
  jauge8.Change = [this] {
    if (!montre_ && !copies_.definir(valeur::kOrthographe, jauge8.Value())) montrer(valeur::kOrthographe);
  };
  // The arrows change the copy, not the gauge; the display follows through on_change.
  for (int k : {2, 3, 8}) {
    platform::SpinButton* spin = k == 2 ? &Spin2 : k == 3 ? &Spin3 : &Spin8;
    spin->SpinDown = [this, k] { copies_.baisser(k); };
    spin->SpinUp = [this, k] { copies_.monter(k); };
  }
  for (int i = 0; i < 3; ++i) {
    // Relies on the three shape values being consecutive and in the order of Option5 to Option7. A
    // chosen option is stored as -1, which montrer reads as any non-zero value.
    const int n = valeur::kFormeCommencer + i;
    options[i]->Click = [this, n] {
      if (!montre_) copies_.definir(n, -1);
    };
  }
  const std::pair<platform::CheckBox*, int> liens[6] = {
      {&Coche1, valeur::kRechercheMinimale},   {&Coche2, valeur::kFormesAdaptees},
      {&Coche3, valeur::kSansEspaces},         {&Coche4, valeur::kRechercherExistants},
      {&Coche5, valeur::kAfficherDeroulement}, {&Coche6, valeur::kToleranceForme0}};
  for (const auto& [coche, n] : liens) {
    // The init-captures copy the pair's members, as the handler outlives this loop.
    coche->Click = [this, coche = coche, n = n] {
      if (montre_) return;
      // This box also needs the settings object itself, so it cannot go through definir like the
      // other five.
      if (n == valeur::kSansEspaces) copies_.cocher_sans_espaces(coche->Value(), reglages_);
      else copies_.definir(n, coche->Value());
    };
  }
  Commande1.Click = [this] { Commande1_Click(); };
  Commande2.Click = [this] { Commande2_Click(); };
  // Closed from outside, the window cancels as "&Annuler" does.
  set_way_out(Commande2);
  copies_.on_change([this](int n) { montrer(n); });
}

filtre2::~filtre2() = default;

void filtre2::montrer(int n) {
  // The previous state is restored at the end rather than set to false, so a nested call leaves
  // the outer one still guarded.
  const bool avant = montre_;
  montre_ = true;
  const int v = copies_.valeur(n);
  switch (n) {
    case valeur::kToleranceOcr: jauge2.set_Value(v); break;
    case valeur::kToleranceMaxi: jauge3.set_Value(v); break;
    case valeur::kOrthographe: jauge8.set_Value(v); break;
    case valeur::kFormeCommencer: Option5.set_Value(v != 0); break;
    case valeur::kFormeTerminer: Option6.set_Value(v != 0); break;
    case valeur::kFormeApres: Option7.set_Value(v != 0); break;
    case valeur::kRechercheMinimale: Coche1.set_Value(v); break;
    case valeur::kFormesAdaptees: Coche2.set_Value(v); break;
    case valeur::kSansEspaces: Coche3.set_Value(v); break;
    case valeur::kRechercherExistants: Coche4.set_Value(v); break;
    case valeur::kAfficherDeroulement: Coche5.set_Value(v); break;
    case valeur::kToleranceForme0: Coche6.set_Value(v); break;
    default: break;
  }
  // The three captions are refreshed whichever value changed, including those without a control
  // here.
  Label2.set_Caption(copies_.libelle(2));
  Label3.set_Caption(copies_.libelle(3));
  Label8.set_Caption(copies_.libelle(8));
  montre_ = avant;
}

void filtre2::Form_Load() {
  centre_on_screen();
  copies_.copier_depuis(reglages_);
}

// Repeated at each activation; both buttons undo it. The main window is optional.
void filtre2::Form_Activate() {
  if (fenetre_principale) fenetre_principale->set_Enabled(false);
}

void filtre2::Commande1_Click() {
  platform::Hourglass sablier;
  fichiers_ouverts().close_all();
  // Open files are closed on both sides of this count, whose result is then passed to the
  // preparation of the separation boxes. Without a character table, the boxes' line count stays as
  // it was.
  const int n = caracteres_stockes(chemin_programme("OCR1.tmp"));
  fichiers_ouverts().close_all();
  if (table_car) boites_separation().lignes = preparer_nouvelle_reconnaissance(*table_car, boites_separation(), n);
  copies_.copier_vers(reglages_);
  // Enabled before Hide, so that the main window can take the focus when this one disappears.
  if (fenetre_principale) fenetre_principale->set_Enabled(true);
  Hide();
}

void filtre2::Commande2_Click() {
  // This is what makes the waiting function return false.
  drapeau_extraction().arreter();
  if (fenetre_principale) fenetre_principale->set_Enabled(true);
  Hide();
}

bool attendre_options_reconnaissance(filtre2& f) {
  f.Show();
  f.Refresh();
  // Returns once either button has hidden the form; the outcome is read from the extraction state,
  // not from the form.
  f.wait_while_visible();
  if (!extraction_en_cours()) {
    fichiers_ouverts().close_all();
    avancement().pourcentage(0);
    avancement().etape("Attente");
    return false;
  }
  // "&OK" merely hides the form, so it is unloaded here, after the wait has finished with it.
  f.Unload();
  return true;
}

namespace forms {
platform::FormSlot<::filtre2>& emplacement_filtre2() {
  // Never destroyed: its window must not outlive the application object at exit.
  static auto* slot = new platform::FormSlot<::filtre2>;
  return *slot;
}
}  // namespace forms
