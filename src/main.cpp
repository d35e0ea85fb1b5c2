#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/program.h"
#include "platform/application.h"
#include "program/demarrage_programme.h"
#include "program/verrou_programme.h"
#include "shell/main_window/OCR.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  // The program folder is the current folder at start-up.
  definir_dossier_programme(dossier_programme());
  // Before anything in the folder is written: a second program on a folder
  // in use says so and ends here, leaving the first one's files alone.
  if (!shell::ouvrir_dossier_programme()) return EXIT_FAILURE;
  // Quitting ends the process at once: no window event runs after it, even
  // in the middle of a load that yields. Every file is closed by then.
  forms::OCR_sans_charger().terminer = [] {
    shell::fermer_dossier_programme();
    std::fflush(nullptr);
    std::_Exit(0);
  };
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(cp1252::from_utf8(argv[i]));
  shell::demarrer_programme(arguments);
  const int fin = app.exec();
  shell::fermer_dossier_programme();
  return fin;
}
