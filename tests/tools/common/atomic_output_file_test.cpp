// Atomic output files: whole or absent, nothing left behind, the reason of a failure given.
#include "tools/common/atomic_output_file.hpp"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch_dir.hpp"

namespace dovra::tools {
namespace {

using dovra::testing::file_exists;
using dovra::testing::read_file;
using dovra::testing::ScratchDir;
using dovra::testing::write_file;

// The names in the current folder.
std::vector<std::string> folder_names() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator promises no order, so the names are sorted to let tests compare whole
  // vectors.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicOutputFile, TargetAppearsOnlyAtCommit) {
  ScratchDir scratch;
  write_file("out.txt", "earlier\n");
  {
    AtomicOutputFile out("out.txt");
    ASSERT_TRUE(out.is_open()) << out.error();
    const std::string big(3 << 20, 'x');  // beyond the buffer, written through
    EXPECT_TRUE(out.write("head\n"));
    EXPECT_TRUE(out.write(big));
    EXPECT_TRUE(out.write("tail\n"));
    // "head\n" and "tail\n" are five bytes each, hence the 10 beside the big block.
    EXPECT_EQ(out.size(), 10 + big.size());
    // Overwrites the first four bytes after later data has been written; the final read expects
    // "HEAD" with the rest unmoved.
    EXPECT_TRUE(out.write_at(0, "HEAD"));
    // Before the commit a reader of the target still sees the old content.
    EXPECT_EQ(read_file("out.txt"), "earlier\n");
    const std::string name = out.temporary_path().filename().string();
    EXPECT_EQ(name.rfind(".out.txt.", 0), 0u) << name;
    // The two names are the old target and the temporary, which lives in the same folder.
    EXPECT_EQ(folder_names().size(), 2u);
    ASSERT_TRUE(out.commit()) << out.error();
    EXPECT_EQ(read_file("out.txt"), "HEAD\n" + big + "tail\n");
  }
  EXPECT_EQ(folder_names(), std::vector<std::string>{"out.txt"});
}

// Both objects are destroyed without a commit, one with an existing target and one without. The
// old target must survive and the new name must never appear.
TEST(AtomicOutputFile, UncommittedFileLeavesNothing) {
  ScratchDir scratch;
  write_file("out.txt", "earlier\n");
  {
    AtomicOutputFile out("out.txt");
    AtomicOutputFile fresh("new.txt");
    out.write("half");
    fresh.write("half");
  }
  EXPECT_EQ(folder_names(), std::vector<std::string>{"out.txt"});
  EXPECT_EQ(read_file("out.txt"), "earlier\n");
}

TEST(AtomicOutputFile, GetsTheModeOfAnOrdinaryNewFile) {
  ScratchDir scratch;
  // The umask belongs to the whole process, so it is set to a known value and put back afterwards.
  // With 022 an ordinary new file gets 0666 & ~022 = 0644, whatever mask the tests were started
  // with.
  const mode_t mask = umask(022);
  {
    AtomicOutputFile out("out.txt");
    ASSERT_TRUE(out.commit());
  }
  umask(mask);
  struct stat status {};
  ASSERT_EQ(stat("out.txt", &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0644u);
}

// An object that could not create its temporary keeps the reason, and later writes and commits
// return false.
TEST(AtomicOutputFile, MissingFolderIsACreationError) {
  ScratchDir scratch;
  AtomicOutputFile out("absent/out.txt");
  EXPECT_FALSE(out.is_open());
  EXPECT_EQ(out.error(), "cannot be created: No such file or directory");
  EXPECT_FALSE(out.write("x"));
  EXPECT_FALSE(out.commit());
}

TEST(AtomicOutputFile, FileSizeLimitIsAWriteErrorWithItsReason) {
  ScratchDir scratch;
  // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. The test needs
  // the write to fail with EFBIG instead, whose text is "File too large".
  treat_write_signals_as_errors();
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit limited = before;
  // Only the soft limit is lowered; the hard limit stays, so the old value can be restored without
  // privileges.
  limited.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  bool committed = true;
  std::string error;
  {
    AtomicOutputFile out("out.txt");
    // 10000 bytes cannot fit under the 4096-byte limit. The result of the write is not checked
    // here: the failure has to show at the commit at the latest.
    out.write(std::string(10000, 'x'));
    committed = out.commit();
    error = out.error();
  }
  // The limit is lifted before the results are checked, so it does not apply to anything the test
  // writes while reporting.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
  EXPECT_FALSE(committed);
  EXPECT_EQ(error, "cannot be written: File too large");
  EXPECT_TRUE(folder_names().empty());
}

TEST(AtomicOutputFile, StaleTemporariesOfKilledRunsAreRemovedAndNothingElse) {
  ScratchDir scratch;
  // Sets a file's times to `seconds` before now. AT_SYMLINK_NOFOLLOW dates a link itself, not its
  // target; without it the link below would stay young and could be kept for its age instead of
  // for being a link.
  const auto age = [](const char* name, long seconds) {
    const timespec times[2] = {{std::time(nullptr) - seconds, 0}, {std::time(nullptr) - seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, name, times, AT_SYMLINK_NOFOLLOW), 0) << name;
  };
  // A file must have both a matching name and enough age to go. The second row is exactly at the
  // age limit and is removed, so the limit is inclusive.
  const struct {
    const char* name;
    long seconds_old;
    bool removed;
  } cases[] = {
      {".tarsel.out.ab12cd34.tmp", STALE_TEMPORARY_AGE + 60, true},
      {".orbit.sp3.zzzzzzzz.tmp", STALE_TEMPORARY_AGE, true},
      {".tarsel.out.ab12cd35.tmp", STALE_TEMPORARY_AGE - 60, false},  // a live run's, perhaps
      {".tarsel.out.AB12CD34.tmp", STALE_TEMPORARY_AGE + 60, false},  // not the pattern
      {".tarsel.out.ab12cd3.tmp", STALE_TEMPORARY_AGE + 60, false},
      {".dovra.out.ab12cd34.tmp", STALE_TEMPORARY_AGE + 60, false},    // another output's
      {"tarsel.out", STALE_TEMPORARY_AGE + 60, false},
  };
  for (const auto& c : cases) {
    write_file(c.name, "partial\n");
    age(c.name, c.seconds_old);
  }
  std::filesystem::create_symlink("tarsel.out", ".orbit.sp3.linklink.tmp");  // a link: kept
  age(".orbit.sp3.linklink.tmp", STALE_TEMPORARY_AGE + 60);
  const std::string names[] = {"tarsel.out", "orbit.sp3"};
  // The count matches the two rows marked as removed; the link is not counted although its name
  // and age both fit.
  EXPECT_EQ(remove_stale_temporaries(".", names), 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(std::filesystem::exists(c.name), !c.removed);
  }
  EXPECT_TRUE(std::filesystem::is_symlink(".orbit.sp3.linklink.tmp"));
}

TEST(AtomicOutputFile, GroupIsRenamedWholeOrNotAtAll) {
  ScratchDir scratch;
  write_file("a.txt", "earlier a\n");
  std::filesystem::create_directory("c.txt");  // a folder where the third file should go
  {
    AtomicOutputFile a("a.txt");
    AtomicOutputFile b("b.txt");
    AtomicOutputFile c("c.txt");
    for (AtomicOutputFile* file : {&a, &b, &c}) file->write("new\n");
    AtomicOutputFile* files[] = {&a, &b, &c};
    std::string error;
    // The folder blocks only the third file, but the first two must not stay renamed: a.txt has
    // its earlier content again and b.txt does not exist.
    EXPECT_FALSE(commit_together(files, error));
    EXPECT_EQ(error, "c.txt: cannot be renamed into place: Is a directory");
  }
  EXPECT_EQ(folder_names(), (std::vector<std::string>{"a.txt", "c.txt"}));
  EXPECT_EQ(read_file("a.txt"), "earlier a\n");

  // With the obstacle gone, the same call replaces an existing file and creates a new one.
  std::filesystem::remove("c.txt");
  {
    AtomicOutputFile a("a.txt");
    AtomicOutputFile b("b.txt");
    a.write("new a\n");
    b.write("new b\n");
    AtomicOutputFile* files[] = {&a, &b};
    std::string error;
    EXPECT_TRUE(commit_together(files, error)) << error;
  }
  EXPECT_EQ(folder_names(), (std::vector<std::string>{"a.txt", "b.txt"}));
  EXPECT_EQ(read_file("a.txt"), "new a\n");
  EXPECT_EQ(read_file("b.txt"), "new b\n");
}

TEST(AtomicOutputFile, ATerminationSignalRemovesTheTemporaryFiles) {
  ScratchDir scratch;
  write_file("a.txt", "earlier\n");
  // The signal has to end a process, so a child takes it. The child's signal setup also leaves the
  // test process as it was.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    prepare_output_signals();
    AtomicOutputFile a("a.txt");
    AtomicOutputFile b("b.txt");
    a.write("new\n");
    b.write("new\n");
    // Death by a signal runs no destructors, so the two temporaries can only disappear through
    // what prepare_output_signals installed.
    std::raise(SIGTERM);
    _exit(0);  // not reached: the signal ends the process
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The child must be seen to die of SIGTERM itself; a handler that cleaned up and then called
  // exit would fail here.
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(folder_names(), std::vector<std::string>{"a.txt"});
  EXPECT_EQ(read_file("a.txt"), "earlier\n");
}

}  // namespace
}  // namespace dovra::tools
