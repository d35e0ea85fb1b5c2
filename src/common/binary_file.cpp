#include "common/binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "common/systeme_fichiers.h"

Binary_file::~Binary_file() { close(); }

Binary_file::Binary_file(Binary_file&& other) noexcept
    : fd_(other.fd_), writable_(other.writable_), error_(other.error_), path_(std::move(other.path_)) {
  other.fd_ = -1;
}

Binary_file& Binary_file::operator=(Binary_file&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = other.fd_;
    writable_ = other.writable_;
    error_ = other.error_;
    path_ = std::move(other.path_);
    other.fd_ = -1;
  }
  return *this;
}

namespace {
uint64_t g_generation_ecritures = 0;
// Every file created, whatever its path.
uint64_t g_creations = 0;
// The openings for writing and the writes of each path.
std::mutex g_verrou_chemins;
std::unordered_map<std::string, uint64_t> g_par_chemin;

void ecriture_de(const std::string& path) {
  ++g_generation_ecritures;
  const std::lock_guard<std::mutex> garde(g_verrou_chemins);
  ++g_par_chemin[path];
}
}  // namespace

uint64_t generation_ecritures() { return g_generation_ecritures; }

uint64_t generation_ecritures(const std::string& path) {
  const std::lock_guard<std::mutex> garde(g_verrou_chemins);
  const auto o = g_par_chemin.find(path);
  return g_creations + (o == g_par_chemin.end() ? 0 : o->second);
}

bool Binary_file::open(const std::string& path, Mode mode) {
  close();
  writable_ = mode == Mode::LectureEcriture;
  if (writable_) ecriture_de(path);
  // Opened without blocking, so that a named pipe with no writer (or a device)
  // is refused at once below instead of holding the program in the opening.
  constexpr int kSansAttente = O_NONBLOCK;
  fd_ = systeme::ouvrir(path, (writable_ ? O_RDWR : O_RDONLY) | kSansAttente);
  if (fd_ < 0 && writable_ && errno == ENOENT) {
    fd_ = systeme::ouvrir(path, O_RDWR | O_CREAT | kSansAttente, 0644);
    if (fd_ >= 0) ++g_creations;
  }
  if (fd_ < 0 && writable_ && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    error_ = errno;
    // What cannot be written can still be read.
    fd_ = systeme::ouvrir(path, O_RDONLY | kSansAttente);
    writable_ = false;
    if (fd_ < 0) return false;
  } else if (fd_ < 0) {
    error_ = errno;
    return false;
  }
  // Only a regular file is read or written: a folder, a pipe, a device or a
  // socket is refused before anything waits on it.
  struct stat st {};
  const bool lu = ::fstat(fd_, &st) == 0;
  if (!lu || !S_ISREG(st.st_mode)) {
    error_ = !lu ? errno : S_ISDIR(st.st_mode) ? EISDIR : kErreurPasOrdinaire;
    close();
    return false;
  }
  const int drapeaux = ::fcntl(fd_, F_GETFL);
  if (drapeaux >= 0) ::fcntl(fd_, F_SETFL, drapeaux & ~O_NONBLOCK);
  path_ = path;
  return true;
}

void Binary_file::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  writable_ = false;
  path_.clear();
}

int64_t Binary_file::length() const {
  if (fd_ < 0) return 0;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return 0;
  return st.st_size;
}

std::string Binary_file::read_available(int64_t position, int64_t length) const {
  std::string out;
  if (fd_ < 0 || position < 1 || length <= 0) return out;
  // A short read ends at the end of the file: only a long one asks the
  // length first, not to make room for more than the file holds.
  constexpr int64_t kLectureCourte = 65536;
  const int64_t available = length <= kLectureCourte ? length : std::max<int64_t>(0, this->length() - (position - 1));
  out.resize(static_cast<size_t>(std::min(length, available)));
  size_t done = 0;
  while (done < out.size()) {
    const auto n = ::pread(fd_, out.data() + done, out.size() - done, position - 1 + static_cast<int64_t>(done));
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  out.resize(done);
  return out;
}

std::string Binary_file::read(int64_t position, int64_t length) const {
  if (length <= 0) return {};
  std::string out = read_available(position, length);
  out.resize(static_cast<size_t>(length), '\0');
  return out;
}

bool Binary_file::ready_to_write(int64_t position) {
  if (fd_ < 0 || position < 1) {
    error_ = EBADF;
    return false;
  }
  if (!writable_) {
    error_ = EACCES;
    return false;
  }
  ecriture_de(path_);
  return true;
}

bool Binary_file::write(int64_t position, std::string_view bytes) {
  if (!ready_to_write(position)) return false;
  const int64_t before = length();
  const int64_t start = position - 1;
  const int64_t overlap = std::clamp<int64_t>(before - start, 0, static_cast<int64_t>(bytes.size()));
  // What the write covers of the file as it is, to put back if it fails.
  std::string old;
  if (overlap > 0 && overlap <= kRestoredBytes) old = read_available(position, overlap);
  size_t done = 0;
  while (done < bytes.size()) {
    const auto n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, start + static_cast<int64_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error_ = n < 0 ? errno : ENOSPC;
      if (!old.empty()) (void)!::pwrite(fd_, old.data(), old.size(), start);
      if (length() > before) (void)!::ftruncate(fd_, before);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool Binary_file::flush() { return fd_ >= 0 && ::fsync(fd_) == 0; }

bool Binary_file::copy_from(const Binary_file& source, int64_t from, int64_t position, int64_t length) {
  if (from < 1) {
    error_ = EINVAL;
    return false;
  }
  if (!ready_to_write(position)) return false;
  const int64_t available = std::max<int64_t>(0, source.length() - (from - 1));
  int64_t rest = std::min(length, available);
  loff_t in = from - 1;
  loff_t out = position - 1;
  while (rest > 0) {
    const ssize_t n = ::copy_file_range(source.fd_, &in, fd_, &out, static_cast<size_t>(rest), 0);
    if (n > 0) {
      rest -= n;
      continue;
    }
    if (n == 0) return true;
    if (errno == EINTR) continue;
    if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
      error_ = errno;
      return false;
    }
    // Where the kernel cannot copy between these files, through a buffer.
    constexpr int64_t kPiece = 1 << 20;
    while (rest > 0) {
      const std::string piece = source.read_available(in + 1, std::min(kPiece, rest));
      if (piece.empty()) return true;
      if (!write(out + 1, piece)) return false;
      in += static_cast<loff_t>(piece.size());
      out += static_cast<loff_t>(piece.size());
      rest -= static_cast<int64_t>(piece.size());
    }
  }
  return true;
}

bool Open_files::open(int n, const std::string& path, Binary_file::Mode mode) { return file(n).open(path, mode); }

void Open_files::close(int n) { file(n).close(); }

void Open_files::close_all() {
  for (auto& f : files_) f.close();
}

Binary_file& Open_files::file(int n) {
  if (n < 1 || n > kNombre) throw std::out_of_range("numéro de fichier");
  return files_[n - 1];
}

bool Open_files::is_open(int n) const { return n >= 1 && n <= kNombre && files_[n - 1].is_open(); }

Open_files& fichiers_ouverts() {
  static Open_files registry;
  return registry;
}

bool read_whole_file(const std::string& path, std::string& out) {
  return read_whole_file(path, out, kLectureIllimitee);
}

bool read_whole_file(const std::string& path, std::string& out, int64_t limit) {
  out.clear();
  Binary_file f;
  if (!f.open(path, Binary_file::Mode::Lecture)) {
    errno = f.error();
    return false;
  }
  // Read up to the end the reads find, not the size the file gives: a file
  // of the system (/proc) tells 0 and holds more, and a file may grow.
  const int64_t annonce = f.length();
  constexpr int64_t kMorceau = 65536;
  int64_t position = 1;
  for (;;) {
    const int64_t reste = limit - (position - 1) + 1;  // one byte past the limit tells a longer file
    if (reste <= 0) break;
    const int64_t voulu = std::min(reste, std::max(kMorceau, annonce - (position - 1)));
    std::string morceau = f.read_available(position, voulu);
    if (morceau.empty()) break;
    position += static_cast<int64_t>(morceau.size());
    if (out.empty()) out = std::move(morceau);
    else out += morceau;
  }
  if (static_cast<int64_t>(out.size()) > limit) {
    out.resize(static_cast<size_t>(limit));
    errno = EFBIG;
    return false;
  }
  // Fewer bytes than the file holds: a read failed on the way, and a part
  // must never pass for the whole.
  if (static_cast<int64_t>(out.size()) < std::min(annonce, limit)) {
    out.clear();
    errno = EIO;
    return false;
  }
  return true;
}
