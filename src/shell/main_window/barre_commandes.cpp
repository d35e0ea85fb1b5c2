// The toolbar's own behaviour: the translator button, which also hands the
// result text to the translator, and the hint cleared 4000 ms after it shows.
#include <cstdint>
#include <memory>

#include "common/langue.h"
#include "platform/clock.h"
#include "settings/etat_shell.h"
#include "shell/main_window/OCR.h"
#include "shell/main_window/commandes.h"
#include "shell/main_window/commandes_fenetres.h"
#include "shell/main_window/commandes_internal.h"
#include "shell/startup/barre_outils.h"

namespace commandes {

namespace {

constexpr int kBoutonTraducteur = 4;
constexpr int64_t kJourMs = 86'400'000;

int64_t ms_du_jour(const platform::LocalTime& t) {
  return ((t.hour * 60 + t.minute) * 60 + t.second) * int64_t{1000} + t.millisecond;
}

// Milliseconds from `debut` to `fin` on the clock, across midnight.
int64_t ecoule_ms(const platform::LocalTime& debut, const platform::LocalTime& fin) {
  int64_t d = ms_du_jour(fin) - ms_du_jour(debut);
  if (d < 0) d += kJourMs;
  return d;
}

void traducteur(OCR& f) {
  auto& o = liens_outils();
  platform::Form& w = o.english();
  w.Show();
  w.Refresh();
  f.set_Enabled(false);
  o.texte_traducteur(shell::traducteur_en_francais(langue_correction().francais), f.Texte1.Text());
}

}  // namespace

void installer_barre(OCR& f) {
  f.commande_bouton(kBoutonTraducteur, [&f] { traducteur(f); });

  // The hint's timer clears it once the program's clock says its time is up;
  // a tick that comes early (timers may) waits for the rest.
  auto debut = std::make_shared<platform::LocalTime>();
  const auto changement = f.Etiquette4.Change;
  f.Etiquette4.Change = [&f, debut, changement] {
    *debut = platform::clock().now();
    f.Minuterie1.set_Interval(shell::kDureeIndice);
    if (changement) changement();
  };
  f.Minuterie1.Tick = [&f, debut] {
    const int64_t ecoule = ecoule_ms(*debut, platform::clock().now());
    if (ecoule < shell::kDureeIndice) {
      f.Minuterie1.set_Interval(static_cast<int>(shell::kDureeIndice - ecoule));
      return;
    }
    f.Etiquette4.set_Caption("");
    f.Minuterie1.set_Enabled(false);
    f.Minuterie1.set_Interval(shell::kDureeIndice);
  };
}

}  // namespace commandes
