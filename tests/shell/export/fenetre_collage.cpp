// A stand-in for a companion program's paste window: a window of that title
// with a text box, which writes what it receives into the file named by its
// first argument each time its text changes.
#include <string>

#include "common/cp1252.h"
#include "common/text_file.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace {

class Collage : public platform::Form {
 public:
  explicit Collage(std::string sortie) : sortie_(std::move(sortie)) {
    set_Caption("Coller depuis fichier (Kestrun)");
    Move(0, 0, 6000, 3000);
    Texte1.Move(120, 120, 5600, 2400);
    Texte1.Change = [this] { rewrite_atomically(sortie_, sortie_ + ".tmp", Texte1.Text()); };
  }
  platform::TextBox Texte1{*this, true};

 private:
  std::string sortie_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  platform::Application app(argc, argv);
  Collage fenetre(argv[1]);
  fenetre.Show();
  fenetre.Texte1.SetFocus();
  // Ready once shown: the test waits for this file before it types.
  rewrite_atomically(std::string(argv[1]) + ".pret", std::string(argv[1]) + ".pret.tmp", "1");
  return app.exec();
}
