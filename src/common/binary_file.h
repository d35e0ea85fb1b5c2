#pragma once
// Random-access binary files as the original used them: 1-based byte
// positions, record n of size s at (n - 1) x s + 1, zero bytes past the end,
// a missing file created empty when opened for reading and writing.
#include <cerrno>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

// The errno of an opening refused because the name holds something else than
// a regular file or a folder (a named pipe, a device, a socket).
inline constexpr int kErreurPasOrdinaire = ENODEV;

class Binary_file {
 public:
  enum class Mode { Lecture, LectureEcriture };

  Binary_file() = default;
  ~Binary_file();
  Binary_file(const Binary_file&) = delete;
  Binary_file& operator=(const Binary_file&) = delete;
  Binary_file(Binary_file&& other) noexcept;
  Binary_file& operator=(Binary_file&& other) noexcept;

  // LectureEcriture creates a missing file, empty; a file that exists but
  // cannot be written (read-only file or folder) is opened for reading only,
  // and every write to it then fails. Returns false when the file cannot be
  // opened at all; the object then stays closed. Only a regular file opens:
  // a folder is refused (error() EISDIR), and so, at once and without
  // waiting for a writer, is a named pipe, a device or a socket
  // (kErreurPasOrdinaire).
  bool open(const std::string& path, Mode mode = Mode::LectureEcriture);
  void close();
  bool is_open() const { return fd_ >= 0; }
  bool writable() const { return fd_ >= 0 && writable_; }
  const std::string& path() const { return path_; }
  // The errno of the last open or write that failed; 0 when none has since
  // the object was made.
  int error() const { return error_; }

  int64_t length() const;
  // Exactly `length` bytes from `position` (1-based), zeros past the end of the file.
  std::string read(int64_t position, int64_t length) const;
  // The bytes from `position` that the file holds, at most `length` (fewer at its end).
  std::string read_available(int64_t position, int64_t length) const;
  // Writes at `position` (1-based), extending the file (with zeros) when needed.
  // All or nothing: a write that fails part way (the disk full) leaves the
  // file as it was, its length cut back and, for a write of up to
  // kRestoredBytes over existing bytes, those bytes put back.
  bool write(int64_t position, std::string_view bytes);
  static constexpr int64_t kRestoredBytes = 65536;
  // What was written reaches the disk.
  bool flush();
  // Writes at `position` the bytes that `source` holds from `from`, at most
  // `length` (fewer at its end), copied by the kernel where it can. False
  // when a write fails.
  bool copy_from(const Binary_file& source, int64_t from, int64_t position, int64_t length);

  // Record access: record n (1-based) of `size` bytes.
  static int64_t record_position(int64_t n, int64_t size) { return (n - 1) * size + 1; }
  std::string read_record(int64_t n, int64_t size) const { return read(record_position(n, size), size); }
  bool write_record(int64_t n, std::string_view bytes) {
    return write(record_position(n, static_cast<int64_t>(bytes.size())), bytes);
  }

 private:
  // A write may start at `position`: the file is open and writable.
  bool ready_to_write(int64_t position);
  int fd_ = -1;
  bool writable_ = false;
  int error_ = 0;
  std::string path_;
};

// The original's numbered open files (#1, #2, #3). Several subsystems share
// them: whoever opens number 1 is seen by every reader of number 1, and
// "close every open file" closes them all.
class Open_files {
 public:
  static constexpr int kNombre = 3;
  // Closes number n first when it is open.
  bool open(int n, const std::string& path, Binary_file::Mode mode = Binary_file::Mode::LectureEcriture);
  void close(int n);
  void close_all();
  // Number n, open or not; n in 1..3.
  Binary_file& file(int n);
  bool is_open(int n) const;

 private:
  Binary_file files_[kNombre];
};

// The program's one registry.
Open_files& fichiers_ouverts();

// Grows with every write and every opening for writing made through
// Binary_file: a reader that keeps a file's contents need not look at the
// file again while this has not moved.
uint64_t generation_ecritures();
// The same for a reader of the file at `path` alone: it grows with the
// openings of `path` for writing and the writes through them, and with every
// file created, but not with the openings or writes of other paths (the
// program names each of its files by one path, chemin_programme()). A file
// that something else than Binary_file changed is looked at again once it is
// opened for writing, as with generation_ecritures().
uint64_t generation_ecritures(const std::string& path);

// Reads a whole file, up to the end that the reads find. False when it cannot
// be opened, errno then holding why (EISDIR, kErreurPasOrdinaire, ENOENT …).
bool read_whole_file(const std::string& path, std::string& out);
// The same for a file that may hold no more than `limit` bytes: a longer one
// gives false with errno EFBIG and `out` holding its first `limit` bytes,
// and no more than one byte past them is ever read.
bool read_whole_file(const std::string& path, std::string& out, int64_t limit);
inline constexpr int64_t kLectureIllimitee = std::numeric_limits<int64_t>::max() / 2;
