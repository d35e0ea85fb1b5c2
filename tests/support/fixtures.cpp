/*
 * Gives tests a scratch program folder, provoked file-system failures, and record files built from
 * text drawings. The fixture classes change process or file state in their constructor and put it
 * back in their destructor, so nested ones must end in reverse order. The record writers turn each
 * drawing into a record, append its raw bytes and write the whole through write_file. The
 * remaining functions compare folder snapshots, run a caller's save through several situations, or
 * time a read on a FIFO.
 */
#include "support/fixtures.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "common/binary_file.h"
#include "common/program.h"

namespace fixtures {

Program_folder::Program_folder() {
  std::string templ = (std::filesystem::temp_directory_path() / "scrivok-test-XXXXXX").string();
  // mkdtemp replaces the six X in place, hence the writable string.
  if (!::mkdtemp(templ.data())) throw std::runtime_error("mkdtemp");
  path_ = templ + "/";
  previous_cwd_ = std::filesystem::current_path().string();
  previous_folder_ = dossier_programme();
  std::filesystem::current_path(templ);
  definir_dossier_programme(path_);
}

Program_folder::~Program_folder() {
  // The order matters: close_all() runs while the folder still exists, and the working directory
  // leaves the folder before it is deleted. The error_code overloads keep file-system errors from
  // throwing out of a destructor.
  fichiers_ouverts().close_all();
  std::error_code ec;
  std::filesystem::current_path(previous_cwd_, ec);
  definir_dossier_programme(previous_folder_);
  std::filesystem::remove_all(path_, ec);
}

// Lowers the soft limit on file size, which counts per file and not over the disk. With a room of
// 100, writing 150 bytes to an empty file stores 100 and the next write fails with EFBIG. The hard
// limit is left alone so that the destructor can raise the soft one again without privilege; a
// room above it makes setrlimit fail.
Full_disk::Full_disk(int64_t room) {
  // Past the limit the kernel would also send SIGXFSZ, which ends the process.
  previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit r{};
  ::getrlimit(RLIMIT_FSIZE, &r);
  // An unlimited value, all bits set, becomes -1 here and turns back into the same bits when cast
  // to rlim_t in the destructor.
  previous_soft_ = static_cast<int64_t>(r.rlim_cur);
  r.rlim_cur = static_cast<rlim_t>(room);
  if (::setrlimit(RLIMIT_FSIZE, &r) != 0) throw std::runtime_error("setrlimit");
}

Full_disk::~Full_disk() {
  rlimit r{};
  ::getrlimit(RLIMIT_FSIZE, &r);
  r.rlim_cur = static_cast<rlim_t>(previous_soft_);
  ::setrlimit(RLIMIT_FSIZE, &r);
  // Last, so that SIGXFSZ is still ignored for as long as the low limit applies.
  std::signal(SIGXFSZ, previous_handler_);
}

// The limit is one more than the highest descriptor allowed. With 0 to 6 open, the probe gets 7
// and the limit becomes 7, so the next opening fails with EMFILE. Descriptors already open keep
// working, but closing one of them makes room for an opening again.
No_descriptor_left::No_descriptor_left() {
  rlimit r{};
  ::getrlimit(RLIMIT_NOFILE, &r);
  previous_soft_ = static_cast<int64_t>(r.rlim_cur);
  // An opening takes the lowest free descriptor: with the limit at it, none is left.
  const int libre = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (libre < 0) throw std::runtime_error("open /dev/null");
  ::close(libre);
  r.rlim_cur = static_cast<rlim_t>(libre);
  if (::setrlimit(RLIMIT_NOFILE, &r) != 0) throw std::runtime_error("setrlimit");
}

No_descriptor_left::~No_descriptor_left() {
  rlimit r{};
  ::getrlimit(RLIMIT_NOFILE, &r);
  r.rlim_cur = static_cast<rlim_t>(previous_soft_);
  ::setrlimit(RLIMIT_NOFILE, &r);
}

namespace {
// The immutable flag refuses writes even to root, but setting it takes a privilege and a file
// system that supports it; false otherwise. The descriptor is read-only because an immutable file
// cannot be opened for writing, not even to clear the flag.
bool set_immutable(const std::string& path, bool on) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (ok) {
    // The flags are read, changed and written back whole, so the file's other flags survive.
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return ok;
}
}  // namespace

// Removes the write bits first, 0644 becoming 0444, and resorts to the immutable flag only if
// works() finds that writing still succeeds, as it does for root. A missing path is left alone,
// and works() then returns false.
Unwritable::Unwritable(std::string path) : path_(std::move(path)) {
  struct stat st {};
  if (::stat(path_.c_str(), &st) != 0) return;
  previous_mode_ = st.st_mode & 07777;
  ::chmod(path_.c_str(), previous_mode_ & ~0222u);
  if (!works()) immutable_ = set_immutable(path_, true);
}

Unwritable::~Unwritable() {
  // The flag goes first: chmod is refused on an immutable file.
  if (immutable_) set_immutable(path_, false);
  ::chmod(path_.c_str(), previous_mode_);
}

// Tries a real opening instead of reading the mode, which does not bind root. A directory is
// tested by creating a file in it, removed if that succeeds; a file is opened without O_TRUNC, so
// its contents stay intact.
bool Unwritable::works() const {
  struct stat st {};
  if (::stat(path_.c_str(), &st) != 0) return false;
  if (S_ISDIR(st.st_mode)) {
    const std::string probe = path_ + "/.probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return true;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
  }
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return true;
  ::close(fd);
  return false;
}

// Only one of the two faults is set up: `path` is unused for a full disk, and `room` is unused
// otherwise.
Failing_writes::Failing_writes(bool full_disk, const std::string& path, int64_t room) {
  if (full_disk) full_.emplace(room);
  else unwritable_.emplace(path);
}

// Takes the regular files directly in the folder, links to such files included, and does not
// descend. A folder that cannot be opened gives an empty map, while a file that cannot be read
// makes read_file throw.
Folder_contents folder_contents(const std::string& folder) {
  Folder_contents c;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec))
    if (e.is_regular_file(ec)) c[e.path().filename().string()] = read_file(e.path().string());
  return c;
}

// The first loop finds files removed or altered, the second those added, so no name comes twice.
// From {a:1, b:2} to {b:3, c:4} the result is a, b, c.
std::vector<std::string> changed_files(const Folder_contents& before, const Folder_contents& after) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : before) {
    const auto it = after.find(name);
    if (it == after.end() || it->second != bytes) names.push_back(name);
  }
  for (const auto& [name, bytes] : after)
    if (!before.count(name)) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

Image_car image_from_art(const std::vector<std::string>& art) { return Image_car::depuis_lignes(art); }

// Art smaller than the grid leaves the remaining cells at kCaseVide, and what exceeds it is
// ignored. Cells are stored row by row: the second character of the third line goes to 2 *
// kColonnes + 1.
grille_forme grid_from_art(const std::vector<std::string>& art) {
  grille_forme g;
  g.cases.fill(kCaseVide);
  for (int y = 0; y < grille_forme::kLignes && y < static_cast<int>(art.size()); ++y)
    for (int x = 0; x < grille_forme::kColonnes && x < static_cast<int>(art[y].size()); ++x) {
      uint8_t v = kCaseVide;
      switch (art[y][x]) {
        case '!': v = kCasePleine; break;
        case '.': v = kCasePartielle; break;
        case '?': v = kCaseIndifferente; break;
        default: break;
      }
      g.cases[y * grille_forme::kColonnes + x] = v;
    }
  return g;
}

Enr_precis precise_record(const Precise_entry& e) {
  Enr_precis r;
  r.image = image_from_art(e.art);
  r.code.poser(e.code);
  return r;
}

namespace {
// Copies the record as it lies in memory, padding and byte order included, so the file's layout is
// the struct's. A record type holding pointers would have its addresses written, not what they
// point to.
template <typename Record>
std::string bytes_of(const Record& r) {
  return {reinterpret_cast<const char*>(&r), sizeof(Record)};
}
}  // namespace

// Records follow each other without header or separator: number i, from 0, starts at i *
// sizeof(Enr_precis). An empty list writes an empty file.
void write_precise_file(const std::string& path, const std::vector<Precise_entry>& entries) {
  std::string bytes;
  for (const auto& e : entries) bytes += bytes_of(precise_record(e));
  write_file(path, bytes);
}

void write_script_file(const std::string& path, const std::vector<Script_entry>& entries) {
  std::string bytes;
  for (const auto& e : entries) {
    Enr_script r;
    r.image = image_from_art(e.art);
    r.texte.poser(e.text);
    bytes += bytes_of(r);
  }
  write_file(path, bytes);
}

void write_shape_file(const std::string& path, const std::vector<Shape_entry>& entries) {
  std::string bytes;
  for (const auto& e : entries) {
    Enr_forme r;
    r.grille = grid_from_art(e.art);
    r.code.poser(e.code);
    bytes += bytes_of(r);
  }
  write_file(path, bytes);
}

std::string read_file(const std::string& path) {
  std::string out;
  if (!read_whole_file(path, out)) throw std::runtime_error("cannot read " + path);
  return out;
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // An opening that failed leaves the stream in a failed state and the write does nothing, so this
  // one test covers both.
  if (!f) throw std::runtime_error("cannot write " + path);
}

bool file_exists(const std::string& path) { return std::filesystem::exists(path); }

// Runs `save` on a private document, on one reached through a link, and on one with neighbours
// under temporary-looking names. `save` must write something other than the old text, or it is
// reported as not having written. The document, its two neighbours and `ailleurs` are deleted from
// `folder` before each case and at the end.
std::vector<std::string> document_save_faults(const std::string& folder, const std::string& name,
                                              const std::function<void(const std::string& path)>& save) {
  namespace fs = std::filesystem;
  const std::string doc = folder + "/" + name;
  const std::string ailleurs = folder + "/ailleurs";
  const std::string cible = ailleurs + "/" + name;
  const std::string ancien = "ancien\r\n";
  const auto droits = [](const std::string& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
  };
  const auto nettoyer = [&] {
    // Removing a link deletes the link and not its target, and a missing file is no error here.
    for (const auto& p : {doc, doc + ".tmp", doc + ".tmp~"}) fs::remove(p);
    fs::remove_all(ailleurs);
  };
  std::vector<std::string> fautes;
  const auto faute = [&fautes](bool vrai, const std::string& quoi) {
    if (vrai) fautes.push_back(quoi);
  };
  nettoyer();
  write_file(doc, ancien);
  ::chmod(doc.c_str(), 0600);
  save(doc);
  faute(read_file(doc) == ancien, "the private document was not written");
  faute(droits(doc) != 0600, "the private document lost its mode 0600");

  nettoyer();
  fs::create_directory(ailleurs);
  write_file(cible, ancien);
  ::chmod(cible.c_str(), 0600);
  // A relative target would be resolved from the link's own folder, so `folder` should be an
  // absolute path.
  fs::create_symlink(cible, doc);
  save(doc);
  faute(!fs::is_symlink(doc), "the link was replaced by a file");
  faute(read_file(cible) == ancien, "the linked document kept its old text");
  faute(droits(cible) != 0600, "the linked document lost its mode 0600");

  nettoyer();
  write_file(doc, ancien);
  write_file(doc + ".tmp", "voisin");
  write_file(doc + ".tmp~", "voisin");
  // Counted with the document and both neighbours in place: a save that replaces the document must
  // leave the same number.
  const size_t fichiers = folder_contents(folder).size();
  save(doc);
  faute(read_file(doc) == ancien, "the document beside its neighbours was not written");
  for (const auto& v : {doc + ".tmp", doc + ".tmp~"})
    faute(!file_exists(v) || read_file(v) != "voisin", v + ", a neighbour, was removed or written");
  faute(folder_contents(folder).size() != fichiers, "a temporary was left");
  nettoyer();
  return fautes;
}

void make_fifo(const std::string& path) {
  std::error_code ec;
  // mkfifo fails on an existing path, so whatever is there goes first, even a directory with its
  // contents.
  std::filesystem::remove_all(path, ec);
  if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path);
}

// Runs `read` on the calling thread while a guard thread watches the deadline, in seconds. A
// result under the deadline means the read ended by itself; a longer one means it may have needed
// the guard to release it.
double seconds_on_fifo(const std::string& fifo, double deadline, const std::function<void()>& read) {
  std::mutex verrou;
  std::condition_variable fin;
  bool fini = false;
  std::thread garde([&] {
    std::unique_lock<std::mutex> l(verrou);
    if (fin.wait_for(l, std::chrono::duration<double>(deadline), [&] { return fini; })) return;
    // A blocked opening for reading returns once a writer comes; its reads
    // then end when the writer goes.
    while (!fin.wait_for(l, std::chrono::milliseconds(50), [&] { return fini; })) {
      // Without a reader, a non-blocking opening for writing fails at once, so the guard cannot
      // get stuck itself. It tries again every 50 ms in case the reading opens the FIFO later or
      // more than once.
      const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
    }
  });
  const auto terminer = [&] {
    {
      // Set under the lock, the flag cannot change between the guard's check and its sleep, which
      // would lose the wake-up. The join must come before returning: the guard uses these locals
      // by reference, and destroying an unjoined thread ends the process.
      const std::lock_guard<std::mutex> l(verrou);
      fini = true;
    }
    fin.notify_all();
    garde.join();
  };
  const auto debut = std::chrono::steady_clock::now();
  try {
    read();
  } catch (...) {
    terminer();  // what the reading threw is the test's to see, once the guard has ended
    throw;
  }
  // Measured before terminer(), so that waiting for the guard is not counted.
  const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  terminer();
  return secondes;
}

}  // namespace fixtures
