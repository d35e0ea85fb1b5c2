// The program's own steps of the correction chain: the one place that names
// them, so that the driver and its tests stay apart from their files. The
// spelling pass and the case restoration rewrite the result text in place and
// show it at their yields; the window is given their final text here.
#include "common/langue.h"
#include "common/progress.h"
#include "correction/chaine_correction.h"
#include "correction/dictionary/poste_dico.h"
#include "correction/fichier_regles.h"
#include "correction/mise_en_forme.h"
#include "correction/remplacements.h"
#include "correction/rules_en/chaines.h"
#include "correction/spelling/orthographe.h"
#include "correction/spelling/poste_programme.h"

Etapes_correction etapes_correction_programme(Poste_dico& dialogue) {
  Etapes_correction e;
  e.fichier_regles = [](std::string& texte, int francais) { appliquer_fichier_regles(texte, francais); };
  e.regles = [](int francais) { return etapes_regles(francais); };
  e.remplacements = [](std::string& texte, int francais) { appliquer_remplacements(texte, francais); };
  // Its one message (a text too long to be wholly corrected) goes to the
  // caller's dialogue: message boxes in the program.
  e.orthographe = [&dialogue](int niveau, Texte_resultat& resultat) {
    Poste_programme poste(resultat.montrer, dialogue);
    resultat.definir(passe_orthographe(niveau, std::move(resultat.texte), poste));
  };
  e.mise_en_forme = [](Texte_resultat& resultat) {
    mise_en_forme(resultat.texte, chemin_dico(), avancement(), {resultat.montrer, resultat.proteger});
    resultat.definir(std::move(resultat.texte));
  };
  return e;
}
