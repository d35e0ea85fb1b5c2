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

// What one try gives: the descriptor held, or another holder, or the errno.
struct Prise {
  int fd = -1;
  bool occupe = false;
  int erreur = 0;
};

Prise echec(int erreur) { return Prise{-1, false, erreur}; }

Prise tenir(int fd) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Prise{fd, false, 0};
  const int e = errno;
  ::close(fd);
  if (e == EWOULDBLOCK) return Prise{-1, true, 0};
  return echec(e);
}

std::string dossier_de(const std::string& chemin) {
  const size_t barre = chemin.rfind('/');
  if (barre == std::string::npos) return ".";
  if (barre == 0) return "/";
  return chemin.substr(0, barre);
}

// Every descriptor is opened close-on-exec, as the door opens every file: not
// inherited by the programs this one starts, the hold ends with this process,
// not with the last program it started.
//
// Reading is all a hold needs: a folder that takes no new file, or whose
// files are another user's, is held all the same.
Prise tenir_dossier(const std::string& dossier) {
  const int fd = systeme::ouvrir(dossier, O_RDONLY | O_DIRECTORY);
  if (fd < 0) return echec(errno);
  return tenir(fd);
}

Prise tenir_fichier(const std::string& chemin) {
  constexpr int kOuverture = O_NOFOLLOW | O_NONBLOCK;
  for (int essai = 0; essai < kEssais; ++essai) {
    // Anything but a file under the name is not even opened: opening a pipe
    // would wake a reader waiting on it, a device may act when opened.
    if (const auto present = systeme::etat_lien(chemin); present && !S_ISREG(present->st_mode))
      return echec(S_ISLNK(present->st_mode) ? ELOOP : EINVAL);
    int fd = systeme::ouvrir(chemin, O_RDWR | O_CREAT | kOuverture, 0644);
    // A lock file another user made, or a read-only folder where it was made
    // before: a hold needs no right to write.
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
      fd = systeme::ouvrir(chemin, O_RDONLY | kOuverture);
    if (fd < 0) return echec(errno);
    struct stat ouvert {};
    const bool examine = ::fstat(fd, &ouvert) == 0;
    if (!examine || !S_ISREG(ouvert.st_mode)) {
      // Put under the name between the look and the opening.
      const int e = examine ? EINVAL : errno;
      ::close(fd);
      return echec(e);
    }
    const Prise p = tenir(fd);
    if (p.fd < 0) return p;
    const auto nomme = systeme::etat_lien(chemin);
    if (nomme && meme_fichier(*nomme, ouvert)) return p;
    ::close(p.fd);
  }
  return Prise{-1, true, 0};
}
}  // namespace

FileLock::FileLock(std::string path) : path_(std::move(path)) {
  const Prise dossier = tenir_dossier(dossier_de(path_));
  if (dossier.occupe) {
    state_ = State::busy;
    return;
  }
  const Prise fichier = tenir_fichier(path_);
  if (fichier.occupe) {
    if (dossier.fd >= 0) ::close(dossier.fd);
    state_ = State::busy;
    return;
  }
  dossier_ = dossier.fd;
  fichier_ = fichier.fd;
  if (dossier_ >= 0 || fichier_ >= 0) {
    state_ = State::held;
    return;
  }
  error_ = dossier.erreur;
  state_ = State::unavailable;
}

FileLock::~FileLock() { release(); }

void FileLock::release() {
  if (state_ != State::held) return;
  if (fichier_ >= 0) {
    // Only the file this object holds: one that took its name since is another's.
    struct stat ouvert {};
    if (::fstat(fichier_, &ouvert) == 0) {
      const auto nomme = systeme::etat_lien(path_);
      if (nomme && meme_fichier(ouvert, *nomme)) systeme::delier(path_);
    }
    ::close(fichier_);
    fichier_ = -1;
  }
  if (dossier_ >= 0) ::close(dossier_);
  dossier_ = -1;
  state_ = State::unavailable;
}

}  // namespace platform
