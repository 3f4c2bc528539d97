// The folder lock: flock(2) on a lock file opened without following links.
#include "tools/common/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dovra::tools {

FolderLock::FolderLock(const std::filesystem::path& folder) : path_(folder / FOLDER_LOCK_NAME) {
  for (;;) {
    const int descriptor =
        ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) {
      error_ = std::string("cannot be created: ") + std::strerror(errno);
      return;
    }
    int status = 0;
    while ((status = ::flock(descriptor, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (status != 0) {
      error_ = std::string("cannot be locked: ") + std::strerror(errno);
      ::close(descriptor);
      return;
    }
    // The holder before us removes the file as it leaves: the lock is ours only if the name
    // still leads to the file we locked; else another run may hold a new file of that name.
    struct stat held {};
    struct stat named {};
    if (::fstat(descriptor, &held) == 0 && ::lstat(path_.c_str(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
      descriptor_ = descriptor;
      return;
    }
    ::close(descriptor);
  }
}

FolderLock::~FolderLock() {
  if (descriptor_ < 0) return;
  // Removed while still locked, so that the folder keeps no litter and a run waiting on this
  // file sees, once it has the lock, that the name has gone and starts again.
  ::unlink(path_.c_str());
  ::close(descriptor_);
}

}  // namespace dovra::tools
