#pragma once
// An exclusive hold on a folder, for one process at a time: what keeps two
// programs from writing the same folder's files at once. The hold is taken
// twice over, each where the system allows it: on the folder itself and on
// a lock file in it. The folder's hold needs no file to be made and does not
// care what stands under the lock file's name (a folder, a pipe, a link, or
// nothing in a folder that takes no new file); the lock file's reaches the
// programs that may not read the folder, and on a network folder those of
// other machines, to which the system hands a file's hold. Another holder of
// either keeps this one out.
//
// The system lets go of both when the process ends, however it ends (a kill
// too), and neither passes to the programs this one starts: a lock file left
// behind never stops the next program. The lock file's content is never read
// and nothing is written into it.
#include <string>

namespace platform {

class FileLock {
 public:
  enum class State {
    held,         // this object holds the folder, through the folder, the lock file or both
    busy,         // another holder has one of them (another process, or another object)
    unavailable,  // neither can be held (error() says why the folder cannot)
  };

  // Tries once, without waiting: holds the folder that holds `path`, and the
  // lock file `path` when it is a plain file or missing (then made). Whatever
  // else stands under the name is left as it is, never opened: a link is not
  // followed, a pipe not connected to.
  explicit FileLock(std::string path);
  // Lets go, as release() does.
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  State state() const { return state_; }
  // The errno of an unavailable lock, 0 otherwise.
  int error() const { return error_; }
  // Removes the lock file this object holds while the hold still keeps
  // others out, then lets go of both (state() is then unavailable). Nothing
  // when the lock is not held.
  void release();

 private:
  std::string path_;
  int dossier_ = -1;  // the folder held, or -1
  int fichier_ = -1;  // the lock file held, or -1
  State state_ = State::unavailable;
  int error_ = 0;
};

}  // namespace platform
