#include "platform/file_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>

#include "support/fixtures.h"

namespace {

using platform::FileLock;
using State = FileLock::State;

TEST(FileLock, OneHolderAtATime) {
  fixtures::Program_folder dossier;
  const std::string chemin = dossier.file("verrou");
  struct Cas {
    std::function<void()> avant;  // what holds the name before the lock is tried
    State attendu;
    const char* pourquoi;
  };
  std::unique_ptr<FileLock> autre;
  // clang-format off
  const Cas cas[] = {
      {[] {}, State::held, "no lock file yet: it is made"},
      {[&] { fixtures::write_file(chemin, "left by an earlier program"); }, State::held,
       "a lock file nobody holds is taken"},
      {[&] { autre = std::make_unique<FileLock>(chemin); }, State::busy, "another holder keeps it"},
      {[&] { autre = std::make_unique<FileLock>(chemin); autre->release(); }, State::held,
       "free again once the other let go"},
      {[&] { std::filesystem::create_directories(chemin + "/x"); }, State::unavailable, "a folder under the name"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    std::error_code ec;
    autre.reset();
    std::filesystem::remove_all(chemin, ec);
    c.avant();
    FileLock verrou(chemin);
    EXPECT_EQ(verrou.state(), c.attendu) << c.pourquoi;
    if (c.attendu == State::held) {
      EXPECT_TRUE(fixtures::file_exists(chemin)) << c.pourquoi;
    }
  }
}

TEST(FileLock, ReleaseRemovesItsOwnFileOnly) {
  fixtures::Program_folder dossier;
  const std::string chemin = dossier.file("verrou");
  {
    FileLock verrou(chemin);
    ASSERT_EQ(verrou.state(), State::held);
    verrou.release();
    EXPECT_NE(verrou.state(), State::held);
    EXPECT_FALSE(fixtures::file_exists(chemin)) << "the file goes with the hold";
    FileLock suivant(chemin);
    EXPECT_EQ(suivant.state(), State::held) << "and the next one takes a new one";
  }
  {
    FileLock verrou(chemin);
    ASSERT_EQ(verrou.state(), State::held);
    // Another file took the name meanwhile (written over by hand): it is not ours to remove.
    std::filesystem::remove(chemin);
    fixtures::write_file(chemin, "autre");
    verrou.release();
    EXPECT_EQ(fixtures::read_file(chemin), "autre");
  }
}

TEST(FileLock, ALinkUnderTheNameIsNotFollowed) {
  fixtures::Program_folder dossier;
  fixtures::write_file(dossier.file("cible"), "garde");
  std::filesystem::create_symlink(dossier.file("cible"), dossier.file("verrou"));
  {
    FileLock verrou(dossier.file("verrou"));
    EXPECT_EQ(verrou.state(), State::unavailable);
    EXPECT_EQ(verrou.error(), ELOOP);
  }
  EXPECT_EQ(fixtures::read_file(dossier.file("cible")), "garde");
  EXPECT_TRUE(std::filesystem::is_symlink(dossier.file("verrou")));
}

// A holder in another process keeps the lock while it lives, and a kill
// lets go of it without anyone removing the file.
TEST(FileLock, AKilledHolderKeepsNoOneOut) {
  fixtures::Program_folder dossier;
  const std::string chemin = dossier.file("verrou");
  int tube[2];
  ASSERT_EQ(pipe(tube), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    FileLock verrou(chemin);
    const char pret = verrou.state() == State::held ? 'o' : 'n';
    if (write(tube[1], &pret, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char pret = 0;
  ASSERT_EQ(read(tube[0], &pret, 1), 1);
  ASSERT_EQ(pret, 'o');
  EXPECT_EQ(FileLock(chemin).state(), State::busy) << "held by the other process";
  kill(pid, SIGKILL);
  int statut = 0;
  waitpid(pid, &statut, 0);
  close(tube[0]);
  close(tube[1]);
  EXPECT_TRUE(fixtures::file_exists(chemin)) << "a kill leaves the file";
  EXPECT_EQ(FileLock(chemin).state(), State::held);
}

}  // namespace
