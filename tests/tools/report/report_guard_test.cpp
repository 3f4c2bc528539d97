// Runs of dovra-report on what it must refuse or survive: references far from the Earth's
// surface, outputs that would replace inputs, inputs that are not regular files, write failures
// and signals, and fields of any length in messages.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "report_fixtures.hpp"

namespace dovra::report {
namespace {

using dovra::testing::file_exists;
using dovra::testing::read_file;
using dovra::testing::RunResult;
using dovra::testing::ScratchDir;
using dovra::testing::write_file;

// Each command below is run under `timeout`, so that a program that waits for ever fails the
// test instead of hanging it.
const std::string TIMEOUT = "timeout 20 ";

// No file of the folder but `kept` exists: nothing was written, no temporary file left behind.
void expect_only(const std::vector<std::string>& kept) {
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    EXPECT_NE(std::find(kept.begin(), kept.end(), name), kept.end()) << name;
  }
}

// A reference in the wrong form or unit is refused before anything is written, naming the
// likely mistake. A reference of 1e200 m once made the picture's tick loop run for ever.
TEST(ReportGuard, RefusesAReferenceFarFromTheEarthsSurface) {
  ScratchDir scratch;
  write_file("dovra.out", RESULT_FILE);
  write_file("far.txt", "station2_x = 1\nstation2_y = 2\nstation2_z = 3\n");
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* phrase;
  } cases[] = {
      // First, so that a program without the check fails here before the slow cases below.
      {{"--reference", "0,0,0"}, 2, "0,0,0 is the geocentre, not a station"},
      {{"--reference", "47.03,8.07,539"}, 2, "this looks like latitude, longitude and height"},
      {{"--reference", "4315616672.6,606520369.4,4642130465.7"}, 2, "this looks like millimetres"},
      {{"--reference", "4315.6,606.5,4642.1"}, 2, "this looks like kilometres"},
      {{"--reference", "1e300,2,3"}, 2, "not near the Earth's surface"},
      {{"--reference", "1e200,-1e200,1e200"}, 2, "not near the Earth's surface"},
      {{"--reference-geodetic", "47,8,1e250"}, 2, "not near the Earth's surface"},
      {{"--reference-geodetic", "0,0,-6378137"}, 2, "not near the Earth's surface"},
      {{"--truth", "far.txt"}, 1, "far.txt: station 2's position"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    std::string command = TIMEOUT + DOVRA_REPORT_EXECUTABLE;
    for (const std::string& argument : c.arguments) command += " '" + argument + "'";
    const RunResult run = run_shell(command);
    ASSERT_EQ(run.exit_status, c.status) << run.standard_error;
    EXPECT_TRUE(contains(run.standard_error, c.phrase)) << run.standard_error;
    EXPECT_EQ(lines_of(run.standard_error).size(), 1u) << run.standard_error;
    EXPECT_EQ(run.standard_output, "");
    expect_only({"dovra.out", "far.txt"});
  }
}

// An output that resolves to an input, by its name, another spelling, a link or a hard link,
// is refused before anything is written; every input keeps its bytes.
TEST(ReportGuard, RefusesAnOutputThatIsAnInput) {
  ScratchDir scratch;
  std::filesystem::create_directory("run");
  write_file("run/dovra.out", RESULT_FILE);
  write_file("run/dovra.lst", LISTING);
  const std::string observation = "observation file header\r\n";
  write_file("run/tarsel.out", observation);
  write_file("truth.txt",
             "station2_latitude_degrees = 47.03595466\nstation2_longitude_degrees = 8.07235762\n"
             "station2_height = 538.6227\n");
  std::filesystem::create_hard_link("run/dovra.out", "hard.out");
  std::filesystem::create_symlink("run/tarsel.out", "link.svg");
  const struct {
    std::vector<std::string> arguments;
    const char* phrase;
  } cases[] = {
      {{"--csv", "run/dovra.out"}, "--csv run/dovra.out: is the result file run/dovra.out"},
      {{"--svg", "run/../run/dovra.out"}, "--svg run/../run/dovra.out: is the result file"},
      {{"--no-plot", "--geojson", "run/tarsel.out"}, "is the observation file beside it"},
      {{"--no-plot", "--csv", "run/dovra.lst"}, "is the listing beside it"},
      {{"--no-plot", "--csv", "hard.out"}, "--csv hard.out: is the result file"},
      {{"--svg", "link.svg"}, "--svg link.svg: is the observation file"},
      {{"--truth", "truth.txt", "--svg", "truth.txt"}, "is the truth file truth.txt"},
      {{"--no-plot", "--reference-track", "run/dovra.lst", "--pos", "run/dovra.lst"},
       "--pos run/dovra.lst: is the listing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phrase);
    std::vector<std::string> arguments = c.arguments;
    arguments.push_back("run/dovra.out");
    const RunResult run = run_report(arguments);
    EXPECT_EQ(run.exit_status, 2) << run.standard_error;
    EXPECT_TRUE(contains(run.standard_error, c.phrase)) << run.standard_error;
    EXPECT_TRUE(contains(run.standard_error, "an output may not replace an input"));
    EXPECT_EQ(run.standard_output, "");
    EXPECT_EQ(read_file("run/dovra.out"), RESULT_FILE);
    EXPECT_EQ(read_file("run/dovra.lst"), LISTING);
    EXPECT_EQ(read_file("run/tarsel.out"), observation);
    EXPECT_FALSE(file_exists("dovra-report.svg"));
  }
}

// Only regular files are read: a FIFO is refused at once instead of waited on for ever, and a
// device such as /dev/zero is not read without end. Files beside the result that are not of
// use are named in a warning, and the report goes on without them.
TEST(ReportGuard, ReadsOnlyRegularFilesAndWarnsOfUselessFilesBeside) {
  ScratchDir scratch;
  ASSERT_EQ(mkfifo("fifo.out", 0600), 0);
  std::filesystem::create_directory("folder.out");
  const struct {
    const char* result;
    const char* error;
  } refused[] = {
      {"fifo.out",
       "dovra-report: fifo.out: not a regular file (a FIFO); only regular files are "
       "read\n"},
      {"/dev/zero",
       "dovra-report: /dev/zero: not a regular file (a character device); only "
       "regular files are read\n"},
      {"folder.out",
       "dovra-report: folder.out: not a regular file (a directory); only regular "
       "files are read\n"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.result);
    const RunResult run = run_shell(TIMEOUT + DOVRA_REPORT_EXECUTABLE " --no-plot " + c.result);
    // Stops at the FIFO when it is waited on, before /dev/zero is read into the memory.
    ASSERT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.standard_error, c.error);
  }

  const struct {
    const char* name;
    const char* setup;  // makes run/NAME
    const char* warning;
  } beside[] = {
      {"tarsel.out", "mkfifo run/tarsel.out",
       "dovra-report: warning: run/tarsel.out: not a regular file (a FIFO); only regular files "
       "are read; no station names or processing span taken from it\n"},
      {"dovra.lst", "mkfifo run/dovra.lst",
       "dovra-report: warning: run/dovra.lst: not a regular file (a FIFO); only regular files "
       "are read; no reference date taken from it\n"},
      {"tarsel.out", "printf 'STA1\\r\\n' > run/tarsel.out",
       "dovra-report: warning: run/tarsel.out: does not begin with the header of an observation "
       "file; no station names or processing span taken from it\n"},
      {"dovra.lst", "printf ' dovra -- dd short range\\r\\n' > run/dovra.lst",
       "dovra-report: warning: run/dovra.lst: holds no line 'yr,mo,dy = ' (not a listing of "
       "dovra); no reference date taken from it\n"},
      {"dovra.lst", "printf 'yr,mo,dy = 2024 13 10\\r\\n' > run/dovra.lst",
       "dovra-report: warning: run/dovra.lst: its line 'yr,mo,dy = ' holds no valid date; no "
       "reference date taken from it\n"},
  };
  for (const auto& c : beside) {
    SCOPED_TRACE(c.setup);
    std::filesystem::remove_all("run");
    std::filesystem::create_directory("run");
    write_file("run/dovra.out", RESULT_FILE);
    ASSERT_EQ(run_shell(c.setup).exit_status, 0);
    const RunResult run = run_shell(TIMEOUT + DOVRA_REPORT_EXECUTABLE " --no-plot run/dovra.out");
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_error, c.warning);
    EXPECT_TRUE(contains(run.standard_output, "Epochs solved       4\n"));
  }
}

// A write beyond the file-size limit or into a closed pipe is an error with its reason, not a
// death by SIGXFSZ or SIGPIPE, and leaves no temporary file.
TEST(ReportGuard, WriteFailuresAreErrorsWithTheirReason) {
  ScratchDir scratch;
  write_file("dovra.out", RESULT_FILE);
  // A file-size limit of 1 block (512 bytes): the picture is larger.
  RunResult run =
      run_shell("ulimit -f 1; exec " DOVRA_REPORT_EXECUTABLE " --svg big.svg dovra.out >/dev/null");
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.standard_error, "dovra-report: big.svg: cannot be written: File too large\n");
  expect_only({"dovra.out"});
  // The reader of standard output is gone before the report is written.
  run = run_shell("(sleep 0.5; " DOVRA_REPORT_EXECUTABLE
                  " --no-plot dovra.out; echo \"status $?\" >&2) | true");
  EXPECT_EQ(run.standard_error,
            "dovra-report: standard output: cannot be written: Broken pipe\nstatus 1\n");
}

// True when a file of the current directory has a temporary name.
bool has_temporary_file() {
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    if (contains(entry.path().filename().string(), ".tmp")) return true;
  }
  return false;
}

// SIGTERM while an output is being written removes its temporary file, and the run ends by the
// signal. The signal is sent as soon as the temporary file of the CSV (20 MB) appears.
TEST(ReportGuard, ATerminationSignalLeavesNoTemporaryFile) {
  ScratchDir scratch;
  write_file("dovra.out", long_result_file(172800));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::string program = DOVRA_REPORT_EXECUTABLE, option = "--csv", csv = "epochs.csv";
  char* const arguments[] = {program.data(), option.data(), csv.data(), nullptr};
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  bool signalled = false;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (has_temporary_file()) {
      kill(child, SIGTERM);
      signalled = true;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      break;
    }
  }
  if (!signalled) GTEST_SKIP() << "the run ended before its temporary file was seen";
  // Ended by the signal (or, should the signal come just after the rename, normally).
  EXPECT_TRUE(WIFSIGNALED(status) ? WTERMSIG(status) == SIGTERM : WEXITSTATUS(status) == 0)
      << status;
  EXPECT_FALSE(has_temporary_file());
}

// A one-line message quotes at most a short excerpt of the field at fault, however long.
TEST(ReportGuard, MessagesQuoteAShortExcerptOfALongField) {
  ScratchDir scratch;
  write_file("dovra.out", RESULT_FILE);
  const std::string huge(100'000, '7');  // below the kernel's 128 KiB for one argument
  const std::vector<std::string> cases[] = {
      {"--reference", huge},          {"--reference", "1,2," + huge},
      {"--reference-geodetic", huge}, {"--date", huge},
      {"--no-such-option" + huge},    {"--reference-track", "dovra.out", "--track-tolerance", huge},
  };
  for (const auto& arguments : cases) {
    SCOPED_TRACE(arguments.front().substr(0, 30));
    const RunResult run = run_report(arguments);
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(lines_of(run.standard_error).size(), 1u);
    EXPECT_LT(run.standard_error.size(), 400u) << run.standard_error.substr(0, 400);
  }
}

}  // namespace
}  // namespace dovra::report
