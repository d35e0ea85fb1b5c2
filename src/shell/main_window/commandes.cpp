/*
 * Installs the main window's command groups one after another, and offers the shared way to stop
 * an extraction.
 */
#include "shell/main_window/commandes.h"

#include "common/program.h"
#include "shell/main_window/OCR.h"
#include "shell/main_window/commandes_internal.h"

namespace commandes {

void installer(OCR& f) {
  installer_fenetres(f);
  installer_texte(f);
  installer_nouveau(f);
  installer_sauvegarde(f);
  installer_menus_exterieurs(f);
  // installer_dictionnaire must stay after installer_fenetres: both register menu_fic_dico and
  // menu_remplacement.
  installer_barre(f);
  installer_dictionnaire(f);
  installer_traducteur(f);
  installer_aide_texte(f);
}

void arreter_extraction(OCR& f) {
  drapeau_extraction().arreter();
  f.menu_extraire.set_Caption(Drapeau_extraction::kRepos);
}

}  // namespace commandes
