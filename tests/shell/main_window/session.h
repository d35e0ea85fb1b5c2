#pragma once
// A run of the main window in a program folder of its own: the window is
// loaded (its start-up runs) and quitting counts instead of ending the tests.
#include <functional>
#include <string>
#include <vector>

#include "shell/main_window/OCR.h"
#include "support/fixtures.h"

namespace testing_shell {

class Session {
 public:
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // A fresh main window, loaded with these arguments; `avant` runs on it
  // before its start-up (to install the commands of later subsystems).
  OCR& demarrer(const std::vector<std::string>& arguments = {}, const std::function<void(OCR&)>& avant = {});
  // The window gone, as after the end of the program; the folder stays.
  void finir();
  const fixtures::Program_folder& dossier() const { return dossier_; }
  int fins() const { return fins_; }

 private:
  fixtures::Program_folder dossier_;
  int fins_ = 0;
};

// The program's correction chain over `texte` at spelling level `niveau`,
// inside an extraction run as the spelling pass needs it; the text shown.
std::string corriger(const std::string& texte, int niveau);

// Lines of a file, CR LF ends.
std::vector<std::string> lignes(const std::string& path);
// scrivok.ini of 335 lines whose line n holds `texte(n)`.
std::string fichier_reglages_complet(const std::vector<std::string>& tete17);

}  // namespace testing_shell
