#include "platform/file_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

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

// What stands under the lock file's name may be no lock file: the folder
// itself is held then, and what stands there is left as it is, never
// opened. The same in a folder that takes no new file while its files can be
// written: two programs there would write the same files.
TEST(FileLock, WhateverStandsUnderTheNameTheFolderHasOneHolder) {
  enum class Sorte { dossier, tube, lien, lien_mort, dossier_ferme };
  struct Cas {
    Sorte sorte;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {Sorte::dossier,       "a folder, with a file in it"},
      {Sorte::tube,          "a named pipe"},
      {Sorte::lien,          "a link to a file of the user's: neither written nor locked"},
      {Sorte::lien_mort,     "a link to nothing: nothing made where it points"},
      {Sorte::dossier_ferme, "no lock file, in a folder that takes no new file, its files writable"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    fixtures::Program_folder dossier;
    const std::string chemin = dossier.file("verrou");
    const std::string lettre = dossier.file("documents/lettre.txt");
    std::filesystem::create_directories(dossier.file("documents"));
    fixtures::write_file(lettre, "ma lettre\r\n");
    fixtures::write_file(dossier.file("ocr.zub"), "m");
    std::optional<fixtures::Unwritable> ferme;
    int lecteur = -1;  // a reader of the pipe, there before the lock
    switch (c.sorte) {
      case Sorte::dossier:
        std::filesystem::create_directory(chemin);
        fixtures::write_file(dossier.file("verrou/dedans"), "x");
        break;
      case Sorte::tube:
        fixtures::make_fifo(chemin);
        lecteur = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(lecteur, 0);
        break;
      case Sorte::lien: std::filesystem::create_symlink(lettre, chemin); break;
      case Sorte::lien_mort: std::filesystem::create_symlink(dossier.file("documents/personne"), chemin); break;
      case Sorte::dossier_ferme: ferme.emplace(dossier.path()); break;
    }
    if (ferme && !ferme->works()) continue;
    if (ferme) {
      const int fd = ::open(dossier.file("ocr.zub").c_str(), O_WRONLY | O_CLOEXEC);
      EXPECT_GE(fd, 0) << "its files can be written: " << c.pourquoi;
      if (fd >= 0) ::close(fd);
    }
    const auto sorte = std::filesystem::symlink_status(chemin).type();
    {
      FileLock premier(chemin);
      EXPECT_EQ(premier.state(), State::held) << c.pourquoi;
      EXPECT_EQ(FileLock(chemin).state(), State::busy) << c.pourquoi;
      const int fd = ::open(lettre.c_str(), O_RDONLY | O_CLOEXEC);
      ASSERT_GE(fd, 0);
      EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << "the user's file is not locked: " << c.pourquoi;
      ::close(fd);
      premier.release();
      EXPECT_EQ(FileLock(chemin).state(), State::held) << "free again once let go: " << c.pourquoi;
    }
    EXPECT_EQ(std::filesystem::symlink_status(chemin).type(), sorte) << "still there as it was: " << c.pourquoi;
    EXPECT_EQ(fixtures::read_file(lettre), "ma lettre\r\n") << c.pourquoi;
    EXPECT_FALSE(fixtures::file_exists(dossier.file("documents/personne"))) << c.pourquoi;
    if (c.sorte == Sorte::dossier) {
      EXPECT_EQ(fixtures::read_file(dossier.file("verrou/dedans")), "x") << c.pourquoi;
    }
    if (lecteur >= 0) {
      // A writer that came and went would have left the reader an end of file.
      pollfd attente{lecteur, POLLIN, 0};
      EXPECT_EQ(::poll(&attente, 1, 0), 0) << "no writer ever connected: " << c.pourquoi;
      ::close(lecteur);
    }
  }
}

// Where neither the folder nor a lock file can be held, nothing is made
// under the name and the state says so.
TEST(FileLock, AFolderThatCannotBeHeldIsUnavailable) {
  enum class Obstacle { plus_de_descripteur, dossier_illisible };
  struct Cas {
    Obstacle obstacle;
    int erreur;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {Obstacle::plus_de_descripteur, EMFILE, "no descriptor left to open anything"},
      {Obstacle::dossier_illisible,   EACCES, "a folder this user may neither read nor add to"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    fixtures::Program_folder dossier;
    const std::string chemin = dossier.file("verrou");
    std::optional<State> etat;
    int erreur = 0;
    if (c.obstacle == Obstacle::plus_de_descripteur) {
      fixtures::No_descriptor_left plein;
      FileLock verrou(chemin);
      etat = verrou.state();
      erreur = verrou.error();
    } else {
      ::chmod(dossier.path().c_str(), 0111);
      // A user whom rights do not stop (root) reads it all the same.
      const int sonde = ::open(dossier.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (sonde < 0) {
        FileLock verrou(chemin);
        etat = verrou.state();
        erreur = verrou.error();
      } else {
        ::close(sonde);
      }
      ::chmod(dossier.path().c_str(), 0700);
    }
    if (!etat) continue;
    EXPECT_EQ(*etat, State::unavailable) << c.pourquoi;
    EXPECT_EQ(erreur, c.erreur) << c.pourquoi;
    EXPECT_FALSE(fixtures::file_exists(chemin)) << c.pourquoi;
  }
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

// The programs this one starts do not inherit the hold: once it ends, the
// next one takes the folder even while they run on.
TEST(FileLock, TheProgramsItStartsDoNotKeepIt) {
  fixtures::Program_folder dossier;
  const std::string chemin = dossier.file("verrou");
  // The holder writes the pid of the program it started; the end of the pipe
  // comes once the holder has ended and that program runs its own code, the
  // pipe's descriptors closed on exec as the hold's must be.
  int tube[2];
  ASSERT_EQ(pipe2(tube, O_CLOEXEC), 0);
  // The started program, left by its holder, comes back to this process to be waited for.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    FileLock verrou(chemin);
    if (verrou.state() != State::held) _exit(1);
    const pid_t lance = fork();
    if (lance == 0) {
      execl("/bin/sleep", "sleep", "60", static_cast<char*>(nullptr));
      _exit(127);
    }
    if (write(tube[1], &lance, sizeof lance) != sizeof lance) _exit(1);
    _exit(0);
  }
  close(tube[1]);
  pid_t lance = -1;
  ASSERT_EQ(read(tube[0], &lance, sizeof lance), static_cast<ssize_t>(sizeof lance));
  char reste = 0;
  EXPECT_EQ(read(tube[0], &reste, 1), 0);
  close(tube[0]);
  int statut = 0;
  waitpid(pid, &statut, 0);
  ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
  ASSERT_GT(lance, 0);
  EXPECT_EQ(kill(lance, 0), 0) << "the started program runs on";
  EXPECT_EQ(FileLock(chemin).state(), State::held) << "its holder ended: the folder is free";
  kill(lance, SIGKILL);
  waitpid(lance, &statut, 0);
  prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
