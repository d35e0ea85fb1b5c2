#pragma once
// An exclusive hold on a lock file, for one process at a time: what keeps two
// programs from writing the same folder's files at once. The system lets go
// of the hold when the process ends, however it ends (a kill too), so that a
// lock file left behind never stops the next program; the file's content is
// never read and nothing is written into it.
#include <string>

namespace platform {

class FileLock {
 public:
  enum class State {
    held,         // this object holds the lock
    busy,         // another holder has it (another process, or another object)
    unavailable,  // the lock file can be neither made nor opened (error() says why)
  };

  // Tries once, without waiting: opens the lock file `path` (made when
  // missing; a symbolic link under the name is refused) and takes the hold.
  explicit FileLock(std::string path);
  // Lets go, as release() does.
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  State state() const { return state_; }
  // The errno of an unavailable lock, 0 otherwise.
  int error() const { return error_; }
  // Removes the lock file while the hold still keeps others out, then lets
  // go (state() is then unavailable). Nothing when the lock is not held.
  void release();

 private:
  std::string path_;
  int fd_ = -1;
  State state_ = State::unavailable;
  int error_ = 0;
};

}  // namespace platform
