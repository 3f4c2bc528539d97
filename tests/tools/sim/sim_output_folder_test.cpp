// Runs of dovra-sim into a folder: a killed run's temporary files removed by the next run, and
// the file-size limit a write error with its reason, leaving no temporary file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch_dir.hpp"
#include "tools/common/atomic_output_file.hpp"

namespace dovra::sim {
namespace {

using dovra::testing::run_program;
using dovra::testing::ScratchDir;
using dovra::testing::write_file;

// Runs dovra-sim into a folder and judges it by exit status, error text and the names left behind.
// One test plants aged and fresh temporary files before the run; the other caps the file size
// through the shell. Both end by comparing names_in, which sorts because directory order is
// unspecified.
std::vector<std::string> names_in(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SimOutputFolder, AKilledRunsTemporaryFilesAreRemovedByTheNext) {
  ScratchDir scratch;
  std::filesystem::create_directory("out");
  // A minute beyond the age limit keeps two files stale despite clock ticks during the test; the
  // third keeps its fresh time and must survive.
  const long old = tools::STALE_TEMPORARY_AGE + 60;
  for (const char* name : {"out/.tarsel.out.k1ll3d00.tmp", "out/.truth.txt.k1ll3d00.tmp",
                           "out/.tarsel.out.l1v3ly00.tmp"}) {
    write_file(name, "partial\n");
  }
  for (const char* name : {"out/.tarsel.out.k1ll3d00.tmp", "out/.truth.txt.k1ll3d00.tmp"}) {
    const timespec times[2] = {{std::time(nullptr) - old, 0}, {std::time(nullptr) - old, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, name, times, 0), 0);
  }
  const auto run = run_program(DOVRA_SIM_EXECUTABLE, {"--span", "2m", "out"});
  EXPECT_EQ(run.exit_status, 0) << run.standard_error;
  EXPECT_EQ(run.standard_error,
            "dovra-sim: removed 2 temporary file(s) that a killed run left in out\n");
  EXPECT_EQ(names_in("out"), (std::vector<std::string>{".tarsel.out.l1v3ly00.tmp", "orbit.sp3",
                                                       "tarsel.out", "truth.txt"}));
}

TEST(SimOutputFolder, TheFileSizeLimitIsAWriteErrorWithItsReason) {
  ScratchDir scratch;
  // The limit set by ulimit carries over to the simulator, and exec puts it in the shell's place,
  // so the exit status checked below is its own.
  const std::string command = "ulimit -f 64 && exec " + std::string(DOVRA_SIM_EXECUTABLE) +
                              " --span 1h --interval 1 out";
  const auto run = run_program("/bin/sh", {"-c", command});
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_NE(run.standard_error.find(": cannot be written: File too large\n"), std::string::npos)
      << run.standard_error;
  // The folder itself must still exist, because directory_iterator throws on a missing one.
  EXPECT_TRUE(names_in("out").empty());
}

}  // namespace
}  // namespace dovra::sim
