/*
 * Records the arguments and the application title, then shows the splash, whose activer() loads
 * the main window before this call returns.
 */
#include "shell/main_window/demarrage_programme.h"

#include "common/program.h"
#include "platform/dialogs.h"
#include "shell/main_window/OCR.h"
#include "shell/main_window/present.h"
#include "shell/startup/etat_shell.h"

namespace shell {

void demarrer_programme(const std::vector<std::string>& arguments) {
  etat_shell().arguments = arguments;
  platform::set_application_title("SCRIVOK");
  auto& splash = forms::present();
  splash.Show();
  // If Show has already activated the window, active_ makes this second call return at once.
  splash.activer();
}

}  // namespace shell
