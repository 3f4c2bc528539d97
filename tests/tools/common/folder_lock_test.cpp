// The folder lock: exclusive between processes, on a lock file that is never a planted link.
#include "tools/common/folder_lock.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/scratch_dir.hpp"

namespace dovra::tools {
namespace {

using dovra::testing::ScratchDir;

// Whether another process could take the lock of `folder` now, without waiting.
bool free_for_another_process(const std::filesystem::path& folder) {
  const pid_t child = fork();
  if (child == 0) {
    const int descriptor = ::open((folder / FOLDER_LOCK_NAME).c_str(), O_RDWR | O_CREAT, 0666);
    _exit(descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FolderLock, HoldsOtherProcessesOffUntilReleased) {
  ScratchDir scratch;
  {
    const FolderLock lock(".");
    ASSERT_TRUE(lock.locked()) << lock.error();
    EXPECT_FALSE(free_for_another_process("."));
  }
  EXPECT_FALSE(std::filesystem::exists(FOLDER_LOCK_NAME));  // no litter once released
  const FolderLock again(".");
  ASSERT_TRUE(again.locked()) << again.error();
  EXPECT_FALSE(free_for_another_process("."));
}

TEST(FolderLock, RefusesAPlantedLinkAndAMissingFolder) {
  ScratchDir scratch;
  std::filesystem::create_symlink("target", FOLDER_LOCK_NAME);
  const FolderLock planted(".");
  EXPECT_FALSE(planted.locked());
  EXPECT_EQ(planted.error().rfind("cannot be created: ", 0), 0u) << planted.error();
  EXPECT_FALSE(std::filesystem::exists("target"));
  const FolderLock missing("no-such-folder");
  EXPECT_FALSE(missing.locked());
  EXPECT_EQ(missing.error(), "cannot be created: No such file or directory");
}

}  // namespace
}  // namespace dovra::tools
