#pragma once
// The real program started on a program folder as a user starts it (run.sh
// starts it in its folder), for the tests that watch it from outside.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing.h"
#include "support/fixtures.h"

namespace processus {

// How long a start may take on a busy machine (the splash alone lasts 5 s),
// milliseconds.
inline constexpr int kAttenteFenetre = 60000 * fixtures::kTimeFactor;
// How long a program may take to end once told, milliseconds.
inline constexpr int kAttenteFin = 30000;
inline constexpr const char* kTitrePrincipal = "SCRIVOK";

// One program started in `dossier`, with `environnement` (name, value) added
// to the test's own. Killed when the test lets go of it.
class Programme {
 public:
  explicit Programme(const std::string& dossier,
                     const std::vector<std::pair<std::string, std::string>>& environnement = {}) {
    pid_ = fork();
    if (pid_ == 0) {
      if (::chdir(dossier.c_str()) != 0) _exit(126);
      for (const auto& [nom, valeur] : environnement) setenv(nom.c_str(), valeur.c_str(), 1);
      execl(SCRIVOK_BINARY, SCRIVOK_BINARY, static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Programme() { tuer(SIGKILL); }
  Programme(const Programme&) = delete;
  Programme& operator=(const Programme&) = delete;

  bool demarre() const { return pid_ > 0; }
  // The exit status once the program has ended by itself within `limite`.
  std::optional<int> fin(int limite) {
    std::optional<int> r;
    platform::testing::wait_for(
        [&] {
          if (pid_ <= 0) return true;
          int statut = 0;
          if (waitpid(pid_, &statut, WNOHANG) != pid_) return false;
          pid_ = -1;
          if (WIFEXITED(statut)) r = WEXITSTATUS(statut);
          return true;
        },
        limite);
    return r;
  }
  bool vivant() {
    if (pid_ <= 0) return false;
    int statut = 0;
    return waitpid(pid_, &statut, WNOHANG) == 0;
  }
  void tuer(int signal) {
    if (pid_ <= 0) return;
    kill(pid_, signal);
    int statut = 0;
    waitpid(pid_, &statut, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

}  // namespace processus
