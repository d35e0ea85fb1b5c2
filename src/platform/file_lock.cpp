#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/systeme_fichiers.h"

namespace platform {

namespace {
// A holder removes the file when it lets go: a process that opened the file
// just before may then hold a name that no longer exists, and tries again
// on the file that holds the name now. Tries before giving up as busy.
constexpr int kEssais = 8;

bool meme_fichier(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }
}  // namespace

FileLock::FileLock(std::string path) : path_(std::move(path)) {
  // Opened close-on-exec, as the door opens every file: not inherited by the
  // programs this one starts, the hold ends with this process, not with the
  // last program it started.
  constexpr int kOuverture = O_NOFOLLOW | O_NONBLOCK;
  state_ = State::busy;
  for (int essai = 0; essai < kEssais; ++essai) {
    int fd = systeme::ouvrir(path_, O_RDWR | O_CREAT | kOuverture, 0644);
    // A lock file another user made, or a read-only folder where it was made
    // before: a hold needs no right to write.
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
      fd = systeme::ouvrir(path_, O_RDONLY | kOuverture);
    if (fd < 0) {
      error_ = errno;
      state_ = State::unavailable;
      return;
    }
    struct stat ouvert {};
    const bool examine = ::fstat(fd, &ouvert) == 0;
    if (!examine || !S_ISREG(ouvert.st_mode)) {
      // A pipe or a device under the name is no lock file.
      error_ = examine ? EINVAL : errno;
      ::close(fd);
      state_ = State::unavailable;
      return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int e = errno;
      ::close(fd);
      if (e == EWOULDBLOCK) return;
      error_ = e;
      state_ = State::unavailable;
      return;
    }
    const auto nomme = systeme::etat(path_);
    if (nomme && meme_fichier(*nomme, ouvert)) {
      fd_ = fd;
      state_ = State::held;
      error_ = 0;
      return;
    }
    ::close(fd);
  }
}

FileLock::~FileLock() { release(); }

void FileLock::release() {
  if (state_ != State::held) return;
  // Only the file this object holds: one that took its name since is another's.
  struct stat ouvert {};
  if (::fstat(fd_, &ouvert) == 0) {
    const auto nomme = systeme::etat(path_);
    if (nomme && meme_fichier(ouvert, *nomme)) systeme::delier(path_);
  }
  ::close(fd_);
  fd_ = -1;
  state_ = State::unavailable;
}

}  // namespace platform
