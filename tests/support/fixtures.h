#pragma once
// Fixtures shared by every test: a temporary program folder, and writers of
// memory files drawn as text art ("!" = ink, " " = background).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/records.h"

namespace fixtures {

// How many times longer a test's work takes in the sanitizer build
// (tools/sanitize.sh) than in the normal one: the time limits that tests set
// are multiplied by it.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kTimeFactor = 5;
#else
inline constexpr int kTimeFactor = 1;
#endif

// A fresh empty folder made the current folder and the program folder for the
// object's life; the previous ones come back and the folder is removed after.
class Program_folder {
 public:
  Program_folder();
  ~Program_folder();
  Program_folder(const Program_folder&) = delete;
  Program_folder& operator=(const Program_folder&) = delete;
  const std::string& path() const { return path_; }  // with a trailing "/"
  std::string file(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
  std::string previous_cwd_;
  std::string previous_folder_;
};

// While it lives, the disk is full for this process: a write that would take
// a file past `room` bytes fails (EFBIG: the room given to a file), as on a
// full disk, whatever the user (root too) and the file system.
class Full_disk {
 public:
  explicit Full_disk(int64_t room = 0);
  ~Full_disk();
  Full_disk(const Full_disk&) = delete;
  Full_disk& operator=(const Full_disk&) = delete;

 private:
  int64_t previous_soft_ = 0;
  void (*previous_handler_)(int) = nullptr;
};

// While it lives, this process can open no more files, whatever the user:
// each opening fails with EMFILE, as when all the descriptors a process may
// have are in use.
class No_descriptor_left {
 public:
  No_descriptor_left();
  ~No_descriptor_left();
  No_descriptor_left(const No_descriptor_left&) = delete;
  No_descriptor_left& operator=(const No_descriptor_left&) = delete;

 private:
  int64_t previous_soft_ = 0;
};

// While it lives, the file or folder `path` cannot be written: its write
// permissions are taken away and, for a user whom permissions do not stop
// (root), the immutable attribute is set where the file system and the
// privileges allow it. works() says whether writing is refused now; a test
// that needs it skips when it is not.
class Unwritable {
 public:
  explicit Unwritable(std::string path);
  ~Unwritable();
  Unwritable(const Unwritable&) = delete;
  Unwritable& operator=(const Unwritable&) = delete;
  bool works() const;

 private:
  std::string path_;
  unsigned previous_mode_ = 0;
  bool immutable_ = false;
};

// A write that cannot be made, of one of two kinds: the disk full (a write
// past `room` bytes of a file fails, Full_disk) or the file `path` read-only
// (Unwritable). possible() is false when this user writes any file, for
// which the read-only kind cannot be made.
class Failing_writes {
 public:
  Failing_writes(bool full_disk, const std::string& path, int64_t room = 0);
  bool possible() const { return !unwritable_ || unwritable_->works(); }
  // Writes work again.
  void end() {
    full_.reset();
    unwritable_.reset();
  }

 private:
  std::optional<Full_disk> full_;
  std::optional<Unwritable> unwritable_;
};

// The bytes of every file directly in `folder` (sub-folders left out), by
// name: what a step must leave as it was.
using Folder_contents = std::map<std::string, std::string>;
Folder_contents folder_contents(const std::string& folder);
// The names that one of the two holds and the other not, or whose bytes
// differ, in order.
std::vector<std::string> changed_files(const Folder_contents& before, const Folder_contents& after);

// Text art of up to 40 rows of up to 80 columns; missing cells are background.
Image_car image_from_art(const std::vector<std::string>& art);

// A grid from 8 rows of 16 characters: "!" = full (0), "." = partial (1),
// "?" = indifferent (2), " " or missing = empty (3).
grille_forme grid_from_art(const std::vector<std::string>& art);

struct Precise_entry {
  std::vector<std::string> art;
  std::string code;  // up to 5 bytes, Windows-1252
};
struct Script_entry {
  std::vector<std::string> art;
  std::string text;  // up to 10 bytes
};
struct Shape_entry {
  std::vector<std::string> art;  // 8 x 16, see grid_from_art
  std::string code;
};

Enr_precis precise_record(const Precise_entry& e);

// Each writer replaces the file with the records in order, from record 1.
void write_precise_file(const std::string& path, const std::vector<Precise_entry>& entries);
void write_script_file(const std::string& path, const std::vector<Script_entry>& entries);
void write_shape_file(const std::string& path, const std::vector<Shape_entry>& entries);

// Whole-file helpers for byte-exact checks.
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);
bool file_exists(const std::string& path);

// Saves a user's document `name` in `folder` over an old one in each of the
// ways that must hold: a private file (0600) keeps its mode, a symbolic link
// stays and the file it points to is written, and neighbours named
// `name`.tmp and `name`.tmp~ stay as they were. `save` writes the document
// it is given (the same path each time). Gives the faults found, none when
// every save held.
std::vector<std::string> document_save_faults(const std::string& folder, const std::string& name,
                                              const std::function<void(const std::string& path)>& save);

// Puts a named pipe with no writer at `path`, in place of what was there.
void make_fifo(const std::string& path);
// Runs `read` (something that opens the named pipe `fifo`) on this thread
// and gives the seconds it took. A reading still waiting for a writer after
// `deadline` seconds is set free (the pipe opened for writing, then closed),
// so that a test of a reading that hangs fails instead of hanging.
double seconds_on_fifo(const std::string& fifo, double deadline, const std::function<void()>& read);

}  // namespace fixtures
