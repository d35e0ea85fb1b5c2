// The doors of the translator's tool windows opened on their real windows.
#include "translator/eng_Hrt.h"
#include "translator/eng_edi.h"
#include "translator/eng_syn.h"
#include "translator/english.h"
#include "translator/outils_trad.h"

// Each lambda runs when its door is opened, not at installation: it fetches the window, hands it
// whatever forms::english_existant() gives at that moment, so that a reopened window follows the
// current translator, and returns it as a plain platform::Form&.
void installer_outils_traducteur() {
  Liens_traducteur& p = liens_traducteur();
  p.eng_Hrt = []() -> platform::Form& {
    ::eng_Hrt& w = forms::eng_Hrt();
    w.set_traducteur(forms::english_existant());
    return w;
  };
  p.eng_syn = []() -> platform::Form& {
    ::eng_syn& w = forms::eng_syn();
    w.set_traducteur(forms::english_existant());
    return w;
  };
  p.eng_edi = []() -> platform::Form& {
    ::eng_edi& w = forms::eng_edi();
    w.set_traducteur(forms::english_existant());
    return w;
  };
}
