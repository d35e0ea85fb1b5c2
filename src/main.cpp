#include "common/program.h"
#include "platform/application.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  // The program folder is the current folder at start-up.
  definir_dossier_programme(dossier_programme());
  return app.exec();
}
