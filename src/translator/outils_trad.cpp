/*
 * Builds the default tool windows behind the doors and keeps them by name in one shared map, which
 * owns them. A door finds or creates its window, gives it the translator window as caller and
 * loads it. Activation then disables that caller, and unloading enables it again.
 */
#include "translator/outils_trad.h"

#include <map>
#include <memory>

#include "translator/english.h"

namespace {

std::map<std::string, std::unique_ptr<outil_trad>>& minimaux() {
  static std::map<std::string, std::unique_ptr<outil_trad>> m;
  return m;
}

platform::Form& minimal(const std::string& nom) {
  auto& p = minimaux()[nom];
  if (!p) p = std::make_unique<outil_trad>(nom);
  // Set at each opening, since the translator window may have been closed or recreated since this
  // window was made.
  p->set_appelante(forms::english_existant());
  p->load();
  return *p;
}

Liens_traducteur liens_minimaux() {
  Liens_traducteur p;
  p.eng_Hrt = []() -> platform::Form& { return minimal("eng_Hrt"); };
  p.eng_syn = []() -> platform::Form& { return minimal("eng_syn"); };
  p.eng_edi = []() -> platform::Form& { return minimal("eng_edi"); };
  return p;
}

}  // namespace

Liens_traducteur& liens_traducteur() {
  static Liens_traducteur p = liens_minimaux();
  return p;
}

// Destroys the windows too, so a reference from a door or a pointer from outil_minimal must not be
// kept across this call.
void reinitialiser_liens_traducteur() {
  liens_traducteur() = liens_minimaux();
  minimaux().clear();
}

outil_trad* outil_minimal(const std::string& nom) {
  const auto it = minimaux().find(nom);
  return it == minimaux().end() ? nullptr : it->second.get();
}

outil_trad::outil_trad(std::string nom) : nom_(std::move(nom)) {
  set_Caption(nom_);
  Move(0, 0, 4200, 1800);
  Commande_quitter.Move(2700, 960, 1200, 375);
  Commande_quitter.Click = [this] { Unload(); };
}

void outil_trad::Form_Activate() {
  if (appelante_) appelante_->set_Enabled(false);
}

void outil_trad::Form_QueryUnload(int&, int) { rendre_la_main(); }

void outil_trad::rendre_la_main() {
  if (!appelante_) return;
  appelante_->set_Enabled(true);
  appelante_->Refresh();
}
