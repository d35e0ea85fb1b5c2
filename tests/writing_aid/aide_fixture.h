#pragma once
// The writing aid over a host window of its own (a result text box), in a
// program folder of its own.
#include <string>
#include <vector>

#include "base_fixture.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "support/fixtures.h"
#include "writing_aid/fenetres_aide.h"

namespace fixtures {

class Principale_essai : public platform::Form {
 public:
  Principale_essai() {
    Texte1.Change = [this] { ++changements; };
  }
  platform::TextBox Texte1{*this, true};
  int changements = 0;  // runs of the result text's Change
};

class Aide {
 public:
  Aide() = default;
  ~Aide() { forms::detruire_fenetres_aide(); }
  Aide(const Aide&) = delete;
  Aide& operator=(const Aide&) = delete;

  // The aid opened over `texte`, as the main window's menu does.
  ortho& ouvrir(const std::string& texte) {
    principale.Texte1.set_Text(texte);
    principale.changements = 0;
    principale.Show();
    ortho& w = forms::ortho({&principale, &principale.Texte1});
    w.Show();
    principale.set_Enabled(false);
    return w;
  }
  // The word typed in the box, looked up as typing does (its Change).
  static void chercher(ortho& w, const std::string& mot) { w.ListeModifiable1.set_Text(mot); }
  // The timer's ticks.
  static void ticks_homonymes(ortho& w, int n) {
    for (int i = 0; i < n; ++i) w.Minuterie1.Tick();
  }
  static std::vector<std::string> liste(const platform::ListControl& l) {
    std::vector<std::string> out;
    for (int i = 0; i < l.ListCount(); ++i) out.push_back(l.List(i));
    return out;
  }

  Program_folder dossier;
  Principale_essai principale;
};

}  // namespace fixtures
