#pragma once
// The translator window opened over word files of a program folder of its
// own, with the real tool windows behind its doors; every window is closed,
// the doors, hooks and shared state put back at the end.
#include <map>
#include <stdexcept>
#include <string>

#include "platform/testing.h"
#include "support/fixtures.h"
#include "translator/ajout_mots_trad.h"
#include "translator/eng_Hrt.h"
#include "translator/eng_cher.h"
#include "translator/eng_edi.h"
#include "translator/eng_syn.h"
#include "translator/english.h"
#include "translator/outils_trad.h"
#include "translator/saisie_trad.h"

namespace outils_essai {

namespace script = platform::testing;

inline void fermer(platform::Form* f) {
  if (f && f->loaded()) f->Unload();
}

// The window a door has just shown, activated; a door that reached no such
// window fails the test.
template <class F>
F& montree(F* f, const char* nom) {
  if (!f || !f->loaded() || !f->Visible()) throw std::runtime_error(std::string(nom) + " was not shown by its door");
  platform::testing::activate(*f);
  return *f;
}

// File name -> content (Windows-1252 bytes, CR LF lines).
using Fichiers = std::map<std::string, std::string>;

class Outils {
 public:
  explicit Outils(const Fichiers& fichiers) : etapes_(etapes_trad()) {
    for (const auto& [nom, contenu] : fichiers) fixtures::write_file(dossier.file(nom), contenu);
    reinitialiser_liens_traducteur();
    installer_outils_traducteur();
    oublier_mots_trad();
  }
  ~Outils() {
    fermer(forms::eng_inp_existant());
    fermer(forms::eng_out_existant());
    fermer(forms::eng_Hrt_existant());
    fermer(forms::eng_syn_existant());
    fermer(forms::eng_cher_existant());
    fermer(forms::eng_edi_existant());
    fermer(forms::english_existant());
    eng_edi::listes_enregistrees = 0;
    reinitialiser_liens_traducteur();
    etapes_trad() = etapes_;
    etat_traducteur() = Etat_traducteur{};
    ecrivain_outils_trad() = {};
    oublier_mots_trad();
  }
  english& ouvrir() {
    english& e = forms::english();
    e.set_principale(&principale);
    e.set_Enabled(true);  // a window closed by the fixture may have left it disabled
    e.Show();
    principale.set_Enabled(false);
    return e;
  }
  // The box's text, then the frame's button; the window opened is activated
  // (its walk runs).
  eng_Hrt& orthographe(english& e, bool francaise) {
    script::click(francaise ? e.Commande4 : e.Commande9);
    return montree(forms::eng_Hrt_existant(), "eng_Hrt");
  }
  eng_syn& outil(english& e, platform::CommandButton& bouton) {
    script::click(bouton);
    return montree(forms::eng_syn_existant(), "eng_syn");
  }
  // The translator's toolbar button of the editor; the editor activated.
  eng_edi& editeur(english& e) {
    script::click(e.Commande2);
    return montree(forms::eng_edi_existant(), "eng_edi");
  }
  std::string fichier(const std::string& nom) const {
    return fixtures::file_exists(dossier.file(nom)) ? fixtures::read_file(dossier.file(nom)) : std::string("<absent>");
  }

  fixtures::Program_folder dossier;
  platform::Form principale;

 private:
  Etapes_trad etapes_;
};

// Runs `action` from the event loop once the small window of an addition
// or a removal waits for the user (shown, and its "&OK" not pending): from
// inside the wait of the procedure that the next click starts.
inline void quand_attend(std::function<void()> action) {
  const auto attend = [] {
    for (saisie_trad* s :
         {static_cast<saisie_trad*>(forms::eng_inp_existant()), static_cast<saisie_trad*>(forms::eng_out_existant())})
      if (s && s->loaded() && s->Visible() && s->Caption() != saisie_trad::kEnregistrement) return true;
    return false;
  };
  script::after(1, [attend, action = std::move(action)]() mutable {
    if (attend()) action();
    else quand_attend(std::move(action));
  });
}

}  // namespace outils_essai
