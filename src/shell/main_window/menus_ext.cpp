// The external-program menus of the main window: the hidden editor loaded at
// start-up, the entries of the two submenus, and "Exécuter un prog".
#include <memory>

#include "common/cp1252.h"
#include "common/filtres_fichiers.h"
#include "platform/process.h"
#include "shell/external_menus/menu_act.h"
#include "shell/external_menus/menus_com.h"
#include "shell/main_window/OCR.h"
#include "shell/main_window/commandes.h"
#include "shell/main_window/commandes_internal.h"

namespace commandes {

namespace {

// Starts the entry's program apart from its arguments, in its own folder; our
// own current folder stays as it is. A blank line or a program that cannot
// start does nothing.
void lancer(const std::string& ligne) {
  if (ligne == menus_ext::kVide) return;
  const menus_ext::Lancement l = menus_ext::lancement(ligne);
  if (l.programme.empty()) return;
  platform::programs().start_in({l.programme, l.arguments}, l.dossier);
}

void executer_un_programme() {
  platform::CommonDialog& d = Dialogue1();
  d.FileName.clear();
  d.Filter = kFiltreProgrammes;
  d.FilterIndex = 1;
  if (!d.ShowOpen() || d.FileName.empty()) return;
  platform::programs().start_in({d.FileName, {}}, "");
}

}  // namespace

void charger_menus_exterieurs(OCR& f) {
  forms::detruire_menu_act();
  Menus_exterieurs_cibles c;
  c.principale = &f;
  c.separateur = &f.separ12;
  c.titres = {&f.menu_menus_e1, &f.menu_menus_e2};
  for (int j = 0; j < menus_ext::kEntrees; ++j) {
    c.elements[0][j] = &f.menu_menus_1[j];
    c.elements[1][j] = &f.menu_menus_2[j];
  }
  // The editor points at this window's items: it goes with the window.
  f.a_la_destruction(std::shared_ptr<void>(nullptr, [](void*) { forms::detruire_menu_act(); }));
  // Created, wired, then loaded hidden.
  forms::menu_act_sans_charger().brancher(c);
  forms::menu_act();
}

void installer_menus_exterieurs(OCR& f) {
  for (int j = 0; j < menus_ext::kEntrees; ++j) {
    f.commande(f.menu_menus_1[j], [j] {
      if (auto* m = forms::menu_act_existant()) lancer(m->Liste1[menus_ext::position_commande(0, j)]);
    });
    f.commande(f.menu_menus_2[j], [j] {
      if (auto* m = forms::menu_act_existant()) lancer(m->Liste1[menus_ext::position_commande(1, j)]);
    });
  }
  f.commande(f.menu_executer, [] { executer_un_programme(); });
}

}  // namespace commandes
