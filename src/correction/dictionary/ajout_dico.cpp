/*
 * Shows how a dictionary lookup is getting on and lets the user stop it. The lookup drives the
 * window through the Suivi_envoi overrides: ouvrir first, then counts, percentages and stop tests,
 * and fermer at the end. The window's visibility carries the stop request, so nothing else may
 * hide it during a run.
 */
#include "correction/dictionary/ajout_dico.h"

#include "common/cp1252.h"
#include "common/program.h"

namespace {
// Dark grey, R + 256 G + 65536 B.
constexpr platform::Colour kGrisFonce = 0x404040;
}  // namespace

std::string libelle_mots_ajoutes(const std::string& compteur) {
  if (compteur == "0" || compteur == "1") return cp1252::from_utf8("mot ajouté dans le dictionnaire.");
  return cp1252::from_utf8("mots ajoutés dans le dictionnaire.");
}

ajout_dico::ajout_dico() {
  set_Caption("Ajout dans le dictionnaire...");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ShowInTaskbar(false);
  Move(0, 0, 5400, 2250);
  Label2.set_Caption("Ajout de mots dans le dictionnaire en cours....");
  Label2.set_FontBold(true);
  Label2.set_ForeColor(kGrisFonce);
  Label2.Move(240, 120, 4800, 255);
  Label3.set_FontBold(true);
  Label3.set_Alignment(platform::Alignment::Right);
  Label3.Move(240, 480, 900, 255);
  Label1.Move(1260, 480, 3800, 255);
  ProgressBar1.Move(240, 900, 4800, 255);
  Command1.Move(1950, 1320, 1400, 375);
  Label3.Change = [this] { Label3_Change(); };
  Command1.Click = [this] { Command1_Click(); };
}

void ajout_dico::Form_Load() {
  centre_on_screen();
  ProgressBar1.set_Value(0);
  Label3.set_Caption("0");
}

void ajout_dico::Label3_Change() { Label1.set_Caption(libelle_mots_ajoutes(Label3.Caption())); }

void ajout_dico::activer_principale(bool actif) {
  if (principale_ != nullptr) principale_->set_Enabled(actif);
}

// Only hides the window: the running lookup still uses it, and fermer unloads it later.
void ajout_dico::Command1_Click() {
  activer_principale(true);
  Hide();
}

// The main window stays disabled from here until "&Quitter" or fermer enables it again.
void ajout_dico::ouvrir() {
  Show();
  Refresh();
  activer_principale(false);
  if (principale_ != nullptr) principale_->Refresh();
}

void ajout_dico::nouveaux(long nombre) { Label3.set_Caption(std::to_string(nombre)); }

void ajout_dico::progression(int pourcent) { ProgressBar1.set_Value(pourcent); }

// Yielding comes first so that a waiting click on "&Quitter" can run and hide the window before
// the test.
bool ajout_dico::arret_demande() {
  ceder();
  return !Visible();
}

void ajout_dico::fermer() {
  activer_principale(true);
  Unload();
}
