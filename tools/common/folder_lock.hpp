// An exclusive lock on an output folder, so that two runs writing files that belong together
// (a merge's tarsel.out and orbit.sp3) into one folder at once cannot interleave: flock(2) on a
// lock file in the folder, held from before the run looks at what the folder holds until its
// outputs are committed.
//
// Use:
//   dovra::tools::FolderLock lock(folder);  // waits while another run holds it
//   if (!lock.locked()) fail(lock.path(), lock.error());
//   ... check the folder, write and commit_together() the outputs ...
// The lock is released by the destructor, which also removes the (empty) lock file, or by the
// kernel when the process ends however it ends (a killed run leaves the file, which the next run
// simply locks). A run that waited on a file removed meanwhile opens the name again, so two runs
// never hold locks on two files of the same name.
#pragma once

#include <filesystem>
#include <string>

namespace dovra::tools {

// The lock file's name in the folder.
constexpr const char* FOLDER_LOCK_NAME = ".dovra.lock";

class FolderLock {
 public:
  // Opens or creates FOLDER_LOCK_NAME in `folder` (which must exist; O_NOFOLLOW, so a planted
  // link is refused) and waits for the exclusive lock. Check locked(); on failure error() says
  // why ("cannot be created: Permission denied", "cannot be locked: ...").
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool locked() const { return descriptor_ >= 0; }
  const std::filesystem::path& path() const { return path_; }
  const std::string& error() const { return error_; }

 private:
  std::filesystem::path path_;
  int descriptor_ = -1;
  std::string error_;
};

}  // namespace dovra::tools
