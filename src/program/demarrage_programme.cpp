/*
 * Wires the main window to the settings, preview, extraction and macro modules, then hands control
 * to the splash. The links and commands go in before the splash is activated, because that
 * activation loads the main window and its start-up then finds them in place.
 */
#include "program/demarrage_programme.h"

#include "autoconfig/fenetre_auto.h"
#include "common/program.h"
#include "platform/dialogs.h"
#include "program/liaison_apercu.h"
#include "program/liaison_macros.h"
#include "program/liaison_reglages.h"
#include "settings/etat_shell.h"
#include "shell/main_window/OCR.h"
#include "shell/main_window/chargement_ocr.h"
#include "shell/main_window/commande_extraire.h"
#include "shell/main_window/encre_ocr.h"
#include "shell/main_window/present.h"
#include "shell/panel/panneau_ocr.h"

namespace shell {

void demarrer_programme(const std::vector<std::string>& arguments) {
  etat_shell().arguments = arguments;
  platform::set_application_title("SCRIVOK");
  lier_reglages_extraction(forms::OCR_sans_charger());
  lier_apercu(forms::OCR_sans_charger());
  installer_extraction(forms::OCR_sans_charger());
  installer_encre(forms::OCR_sans_charger());
  installer_panneau(forms::OCR_sans_charger());
  installer_chargement(forms::OCR_sans_charger());
  installer_macros(forms::OCR_sans_charger());
  autoconfig::installer_auto_configuration();
  auto& splash = forms::present();
  // Shown before activer, which returns only after the main window's start-up: in the other order
  // the splash would not be up during the loading.
  splash.Show();
  splash.activer();
}

}  // namespace shell
