// Under a virtual X server: the save command in export mode types the result
// text into another program's paste window through the real X11 backend.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "main_window/session.h"
#include "platform/keystrokes.h"
#include "platform/testing.h"
#include "shell/main_window/commandes.h"
#include "support/fixtures.h"

namespace {

using Horloge = std::chrono::steady_clock;
// Must match the caption set by the paste window program, since the window is looked up by this
// text.
const char* const kTitre = "Coller depuis fichier (Kestrun)";

// Waits until `condition` holds, for at most `secondes`.
template <class C>
bool attendre(C condition, int secondes) {
  const auto fin = Horloge::now() + std::chrono::seconds(secondes);
  while (Horloge::now() < fin) {
    if (condition()) return true;
    platform::testing::process_events(20);
  }
  // One last check covers a condition that came true during the final wait.
  return condition();
}

TEST(ExportX11, TheTextReachesThePasteWindowOfAnotherProgram) {
  testing_shell::Session s;
  const std::string sortie = s.dossier().file("recu.txt");
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    execl(SCRIVOK_FENETRE_COLLAGE, SCRIVOK_FENETRE_COLLAGE, sortie.c_str(), static_cast<char*>(nullptr));
    // _exit ends the child at once when execl fails, without running the exit handlers inherited
    // from the test process.
    _exit(127);
  }
  auto& clavier = platform::keystrokes();
  const bool prete =
      attendre([&] { return fixtures::file_exists(sortie + ".pret") && clavier.window_exists(kTitre); }, 60);
  // A plain condition, not an assertion: the child has to be killed and reaped first, and a failed
  // start is reported at the end.
  if (prete) {
    OCR& f = s.demarrer({"kestrun"});
    ASSERT_EQ(f.menu_enregistrer.Caption(), "E&xporter");
    f.Texte1.set_Text("Bonjour, ab\r\nc {+%}\xE9");
    EXPECT_EQ(commandes::enregistrer(f), commandes::Issue_enregistrement::exporte);
    const std::string attendu = "Bonjour, ab\r\nc {+%}\xE9";
    // The file is rewritten as the text changes, so early reads may hold only its beginning;
    // waiting for equality lets the typing finish.
    EXPECT_TRUE(attendre([&] { return fixtures::file_exists(sortie) && fixtures::read_file(sortie) == attendu; }, 30))
        << "received: [" << (fixtures::file_exists(sortie) ? fixtures::read_file(sortie) : std::string("nothing"))
        << "]";
  }
  kill(pid, SIGTERM);
  int etat = 0;
  waitpid(pid, &etat, 0);
  ASSERT_TRUE(prete) << "the paste window did not come up";
}

}  // namespace
