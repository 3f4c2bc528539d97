// The program as a batch system meets it: interrupted by signals, on a full disk or beyond the
// file-size limit, with its console a closed pipe or closed descriptors, fed FIFOs, directories,
// devices and endless lines. Every run must end in one of the program's own ways, keep every
// whole record it wrote, never leave half a record, and never report success for a failed run.
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>
#include <string>
#include <vector>

#include "support/launch.hpp"
#include "support/scratch_dir.hpp"
#include "support/whole_records.hpp"

namespace dovra::testing {
namespace {

const std::string DOVRA = DOVRA_EXECUTABLE;
const std::string EXAMPLES = DOVRA_EXAMPLES_DIR;
const std::string TITLE = " dovra -- dd short range -- 10mar02\r\n";
const std::string TITLE_AND_DATE = TITLE + "yr,mo,dy = 2024  3 10\r\n";
const std::string CLOSING = " End of Processing\r\n";
constexpr std::size_t RESULT_LINE = 54;  // F8.1, 2F15.9, F10.4, I4 and CR LF

std::string file_or_empty(const std::string& name) {
  return std::filesystem::exists(name) ? read_file(name) : std::string();
}

bool starts_with(const std::string& whole, const std::string& part) {
  return whole.compare(0, part.size(), part) == 0;
}

// A run of the program in the current directory, with the test environment's sanitizer options.
Outcome run_dovra(std::function<void()> prepare_child = {}, double deadline = 60.0) {
  Launch launch;
  launch.command = {DOVRA};
  launch.prepare_child = std::move(prepare_child);
  launch.deadline_seconds = deadline;
  return dovra::testing::launch(launch);
}

// The bundled example and what a normal run of it writes, made once.
struct ExampleRun {
  std::string observations, orbits, results, listing;
};
const ExampleRun& example() {
  static const ExampleRun run = [] {
    ExampleRun r;
    r.observations = read_file(EXAMPLES + "/tarsel.out");
    r.orbits = read_file(EXAMPLES + "/orbit.sp3");
    ScratchDir scratch;
    write_file("tarsel.out", r.observations);
    write_file("orbit.sp3", r.orbits);
    Outcome outcome = run_dovra();
    EXPECT_EQ(outcome.exit_status, 0) << outcome.standard_error;
    r.results = read_file("dovra.out");
    r.listing = read_file("dovra.lst");
    return r;
  }();
  return run;
}

void write_example_inputs() {
  write_file("tarsel.out", example().observations);
  write_file("orbit.sp3", example().orbits);
}

// The example's observations with the satellite count of epoch record `epoch` (from 1) set to
// 99, which stops the run with code 84343 after the epochs before it.
std::string observations_stopping_at(int epoch) {
  std::istringstream in(example().observations);
  std::string out, line;
  int line_number = 0, epochs = 0, satellites_left = 0;
  while (std::getline(in, line)) {
    ++line_number;
    if (line_number > 14) {
      if (satellites_left == 0) {
        ++epochs;
        std::size_t last_blank = line.find_last_of(' ');
        satellites_left = std::stoi(line.substr(last_blank + 1));
        if (epochs == epoch) line = line.substr(0, last_blank + 1) + "99";
      } else {
        --satellites_left;
      }
    }
    out += line + "\n";
  }
  return out;
}
constexpr int STOP_STATUS = 84343 % 256;

// A long scenario from the simulator (6 hours every second, about 1 MB of results), made once.
struct LongScenario {
  std::string directory;
  std::string results;  // of a whole run
  LongScenario() = default;
  LongScenario(LongScenario&& other) noexcept
      : directory(std::exchange(other.directory, {})), results(std::move(other.results)) {}
  LongScenario& operator=(LongScenario&&) = delete;
  ~LongScenario() {
    std::error_code ignored;
    if (!directory.empty()) std::filesystem::remove_all(directory, ignored);
  }
};
const std::optional<LongScenario>& long_scenario() {
  static const std::optional<LongScenario> scenario = []() -> std::optional<LongScenario> {
#ifdef DOVRA_SIM_EXECUTABLE
    LongScenario s;
    s.directory = (std::filesystem::temp_directory_path() /
                   ("dovra-long-scenario-" + std::to_string(getpid()))).string();
    Launch make;
    make.command = {DOVRA_SIM_EXECUTABLE, "--span", "6h", "--interval", "1", s.directory};
    Outcome made = launch(make);
    if (made.exit_status != 0) {
      ADD_FAILURE() << "dovra-sim failed: " << made.standard_error;
      return std::nullopt;
    }
    std::string previous = std::filesystem::current_path();
    std::filesystem::current_path(s.directory);
    Outcome whole = run_dovra();
    EXPECT_EQ(whole.exit_status, 0) << whole.standard_error;
    s.results = read_file("dovra.out");
    std::filesystem::remove("dovra.out");
    std::filesystem::remove("dovra.lst");
    std::filesystem::current_path(previous);
    return s;
#else
    return std::nullopt;
#endif
  }();
  return scenario;
}

void link_long_scenario_inputs() {
  for (const char* name : {"tarsel.out", "orbit.sp3"}) {
    std::filesystem::create_symlink(long_scenario()->directory + "/" + name, name);
  }
}

// The checks every failed or interrupted run must pass: whole records in both files, the results
// a prefix of the whole run's, the listing this run's title and date without the closing line.
void expect_records_kept(const std::string& whole_results) {
  std::string results = file_or_empty("dovra.out");
  std::string listing = file_or_empty("dovra.lst");
  EXPECT_TRUE(whole_records(results));
  EXPECT_EQ(results.size() % RESULT_LINE, 0u);
  EXPECT_TRUE(starts_with(whole_results, results)) << "a result differs from the whole run's";
  EXPECT_EQ(listing, TITLE_AND_DATE);
}

TEST(Signals, EndTheRunKeepingEveryRecordAndThenKillTheProcess) {
  if (!long_scenario()) GTEST_SKIP() << "the long scenario needs dovra-sim (DOVRA_BUILD_TOOLS)";
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal_number));
    ScratchDir scratch;
    link_long_scenario_inputs();
    write_file("dovra.lst", "an earlier run's listing\r\n");
    Launch launch;
    launch.command = {DOVRA};
    // At the lowest priority, so that a busy machine slows the run rather than this test.
    launch.prepare_child = [] { (void)nice(19); };
    // Part way: once the first buffer of results is in the file.
    launch.while_running = [signal_number](int pid) {
      struct stat status {};
      if (stat("dovra.out", &status) != 0 || status.st_size == 0) return false;
      kill(pid, signal_number);
      return true;
    };
    Outcome outcome = dovra::testing::launch(launch);
    EXPECT_EQ(outcome.signal, signal_number);
    EXPECT_EQ(outcome.standard_error, "");
    std::string results = read_file("dovra.out");
    EXPECT_GT(results.size(), 1000 * RESULT_LINE);
    EXPECT_LT(results.size(), long_scenario()->results.size()) << "the signal came too late";
    expect_records_kept(long_scenario()->results);
  }
}

// A full disk: a 1 MB file system (tmpfs, where this test may mount one) for the outputs.
TEST(FullDisk, CutsTheResultsBackToTheirLastWholeRecordAndFails) {
  if (!long_scenario()) GTEST_SKIP() << "the long scenario needs dovra-sim (DOVRA_BUILD_TOOLS)";
  ScratchDir scratch;
  std::filesystem::create_directory("small");
  if (mount("tmpfs", "small", "tmpfs", 0, "size=1m") != 0) {
    GTEST_SKIP() << "cannot mount a tmpfs here (needs root); the file-size limit test covers it";
  }
  std::filesystem::current_path("small");
  link_long_scenario_inputs();
  Outcome outcome = run_dovra();
  EXPECT_EQ(outcome.exit_status, 1);
  EXPECT_EQ(outcome.standard_error,
            "\r\nrun-time error 1106: WRITE(dovra.out)\r\n- records cannot be written: no space "
            "left on device\r\n");
  EXPECT_GT(read_file("dovra.out").size(), 10000 * RESULT_LINE);
  expect_records_kept(long_scenario()->results);
  std::filesystem::current_path("..");
  umount("small");
}

TEST(FileSizeLimit, IsAWriteErrorThatLeavesWholeRecords) {
  ScratchDir scratch;
  write_example_inputs();
  // Room for a little over ten result lines.
  Outcome outcome = run_dovra([] {
    struct rlimit limit {};
    limit.rlim_cur = limit.rlim_max = 10 * RESULT_LINE + 17;
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  EXPECT_TRUE(outcome.exited) << "killed by signal " << outcome.signal;
  EXPECT_EQ(outcome.exit_status, 1);
  EXPECT_EQ(outcome.standard_error,
            "\r\nrun-time error 1106: WRITE(dovra.out)\r\n- records cannot be written: file size "
            "limit exceeded\r\n");
  EXPECT_EQ(read_file("dovra.out").size(), 10 * RESULT_LINE);
  expect_records_kept(example().results);
}

// Results that cannot be written: the run fails before the listing says "End of Processing",
// and a stop reports the lost results as well as its code.
TEST(UnwritableResults, NeverEndWithTheClosingLineAndAreAlwaysReported) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full to fail the writes";
  const std::string lost =
      "\r\nrun-time error 1106: WRITE(dovra.out)\r\n- records cannot be written: no space left "
      "on device\r\n";
  {
    ScratchDir scratch;
    write_example_inputs();
    std::filesystem::create_symlink("/dev/full", "dovra.out");
    Outcome outcome = run_dovra();
    EXPECT_EQ(outcome.exit_status, 1);
    EXPECT_EQ(outcome.standard_error, lost);
    EXPECT_EQ(read_file("dovra.lst"), TITLE_AND_DATE);
  }
  {
    ScratchDir scratch;
    write_file("tarsel.out", observations_stopping_at(20));
    write_file("orbit.sp3", example().orbits);
    std::filesystem::create_symlink("/dev/full", "dovra.out");
    Outcome outcome = run_dovra();
    EXPECT_EQ(outcome.exit_status, STOP_STATUS);
    EXPECT_EQ(outcome.standard_output, "Return code 84343\r\n");
    EXPECT_EQ(outcome.standard_error, lost);
    EXPECT_EQ(read_file("dovra.lst"), TITLE_AND_DATE);
  }
}

TEST(ClosedConsole, AStopWithStandardOutputAClosedPipeKeepsItsResults) {
  ScratchDir scratch;
  write_file("tarsel.out", observations_stopping_at(20));
  write_file("orbit.sp3", example().orbits);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);  // nobody reads
  Outcome outcome = run_dovra([&] { dup2(ends[1], STDOUT_FILENO); });
  close(ends[1]);
  EXPECT_TRUE(outcome.exited) << "killed by signal " << outcome.signal;
  EXPECT_EQ(outcome.exit_status, STOP_STATUS);
  EXPECT_EQ(read_file("dovra.out").size(), 19 * RESULT_LINE);
  expect_records_kept(example().results);
}

// A descriptor 1 or 2 closed at start-up is taken by /dev/null, not by the listing: the console
// line and the error lines never land in a file of the run.
TEST(ClosedDescriptors, NeverLetAFileOfTheRunTakeTheirPlace) {
  for (int closed : {STDOUT_FILENO, STDERR_FILENO}) {
    SCOPED_TRACE(closed);
    {
      ScratchDir scratch;
      write_file("tarsel.out", observations_stopping_at(3));
      write_file("orbit.sp3", example().orbits);
      Outcome outcome = run_dovra([closed] { close(closed); });
      EXPECT_EQ(outcome.exit_status, STOP_STATUS);
      EXPECT_EQ(read_file("dovra.lst"), TITLE_AND_DATE);
      EXPECT_EQ(read_file("dovra.out"), example().results.substr(0, 2 * RESULT_LINE));
    }
    {
      ScratchDir scratch;
      write_file("tarsel.out", example().observations);  // orbit.sp3 missing
      Outcome outcome = run_dovra([closed] { close(closed); });
      EXPECT_EQ(outcome.exit_status, 1);
      EXPECT_EQ(read_file("dovra.lst"), TITLE);
      EXPECT_FALSE(file_exists("dovra.out"));
    }
  }
  ScratchDir scratch;
  write_example_inputs();
  Outcome outcome = run_dovra([] { close(STDIN_FILENO); close(STDOUT_FILENO); close(STDERR_FILENO); });
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_EQ(read_file("dovra.lst"), example().listing);
  EXPECT_EQ(read_file("dovra.out"), example().results);
}

std::string open_error(const std::string& file, const std::string& reason) {
  return "\r\nrun-time error 1101: OPEN(" + file + ")\r\n- " + reason + "\r\n";
}

// Inputs must be regular files; nothing waits at an open. Each failure is the OPEN error of its
// own step: the listing has its title, and dovra.out (opened after the inputs) is only touched
// when the inputs were opened.
TEST(SpecialFiles, AreOpenErrorsAtTheirOwnStepAndNeverHang) {
  const struct {
    const char* description;
    const char* file;
    std::function<void()> make;
    std::string reason;
    std::string listing;
  } cases[] = {
      {"observations a FIFO without writer", "tarsel.out",
       [] { mkfifo("tarsel.out", 0644); write_file("orbit.sp3", example().orbits); },
       "not a regular file: a FIFO", TITLE},
      {"orbits a FIFO without writer", "orbit.sp3",
       [] { mkfifo("orbit.sp3", 0644); write_file("tarsel.out", example().observations); },
       "not a regular file: a FIFO", TITLE},
      {"results a FIFO without reader", "dovra.out",
       [] { write_example_inputs(); mkfifo("dovra.out", 0644); },
       "file cannot be opened for writing: a FIFO without a reader", TITLE},
      {"observations a directory", "tarsel.out",
       [] { std::filesystem::create_directory("tarsel.out"); write_file("orbit.sp3", example().orbits); },
       "not a regular file: a directory", TITLE},
      {"orbits a directory", "orbit.sp3",
       [] { std::filesystem::create_directory("orbit.sp3"); write_file("tarsel.out", example().observations); },
       "not a regular file: a directory", TITLE},
      {"observations /dev/zero", "tarsel.out",
       [] { std::filesystem::create_symlink("/dev/zero", "tarsel.out"); write_file("orbit.sp3", example().orbits); },
       "not a regular file: a device", TITLE},
      {"results a directory", "dovra.out",
       [] { write_example_inputs(); std::filesystem::create_directory("dovra.out"); },
       "file cannot be opened for writing: a directory", TITLE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    ScratchDir scratch;
    c.make();
    Outcome outcome = run_dovra({}, 20.0);
    EXPECT_FALSE(outcome.hung);
    EXPECT_EQ(outcome.exit_status, 1);
    EXPECT_EQ(outcome.standard_error, open_error(c.file, c.reason));
    EXPECT_EQ(read_file("dovra.lst"), c.listing);
    if (std::string(c.file) != "dovra.out") {
      EXPECT_FALSE(file_exists("dovra.out"));
    }
  }
}

// A result file that is a FIFO with a reader is written through it as a pipe. (The example's
// results fit in the pipe's buffer, so the test reads them after the run.)
TEST(SpecialFiles, ResultsIntoAFifoWithAReader) {
  ScratchDir scratch;
  write_example_inputs();
  ASSERT_EQ(mkfifo("dovra.out", 0644), 0);
  int reader = open("dovra.out", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  Outcome outcome = run_dovra({}, 20.0);
  EXPECT_EQ(outcome.exit_status, 0) << outcome.standard_error;
  std::string received;
  char chunk[4096];
  for (ssize_t got; (got = read(reader, chunk, sizeof chunk)) > 0;) received.append(chunk, static_cast<std::size_t>(got));
  close(reader);
  EXPECT_EQ(received, example().results);
}

// A result file that is a FIFO whose reader never reads: the run waits for it, and a termination
// signal still ends it, by that signal (a pipe's write is never made with the signals held).
TEST(SpecialFiles, ATerminationSignalEndsARunWaitingForAFifoThatIsNotRead) {
  if (!long_scenario()) GTEST_SKIP() << "the long scenario needs dovra-sim (DOVRA_BUILD_TOOLS)";
  for (const char* threads : {"1", "3"}) {
    SCOPED_TRACE(std::string("DOVRA_THREADS=") + threads);
    ScratchDir scratch;
    link_long_scenario_inputs();
    ASSERT_EQ(mkfifo("dovra.out", 0644), 0);
    int reader = open("dovra.out", O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // opened, never read
    ASSERT_GE(reader, 0);
    Launch launch;
    launch.command = {DOVRA};
    launch.deadline_seconds = 20.0;
    launch.prepare_child = [threads] { setenv("DOVRA_THREADS", threads, 1); };
    // Once the run has had the time to fill the pipe and wait on it.
    int calls = 0;
    launch.while_running = [&calls](int pid) {
      if (++calls < 1500) return false;
      kill(pid, SIGTERM);
      return true;
    };
    Outcome outcome = dovra::testing::launch(launch);
    close(reader);
    EXPECT_FALSE(outcome.hung);
    EXPECT_EQ(outcome.signal, SIGTERM);
    EXPECT_EQ(read_file("dovra.lst"), TITLE_AND_DATE);
  }
}

// An output that is one of the inputs under another name is refused before anything is written:
// the inputs stay as they were.
TEST(SpecialFiles, AnOutputThatIsAnInputIsAnOpenErrorAndTheInputStays) {
  const struct {
    const char* description;
    const char* output;
    const char* input;
    bool symbolic;
    std::string listing;  // what dovra.lst holds after the run, when it is not the input
  } cases[] = {
      {"results a symbolic link to the observations", "dovra.out", "tarsel.out", true, TITLE},
      {"results a hard link of the orbits", "dovra.out", "orbit.sp3", false, TITLE},
      {"listing a hard link of the orbits", "dovra.lst", "orbit.sp3", false, ""},
      {"listing a symbolic link to the observations", "dovra.lst", "tarsel.out", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    ScratchDir scratch;
    write_example_inputs();
    if (c.symbolic) {
      std::filesystem::create_symlink(c.input, c.output);
    } else {
      std::filesystem::create_hard_link(c.input, c.output);
    }
    Outcome outcome = run_dovra({}, 20.0);
    EXPECT_EQ(outcome.exit_status, 1);
    EXPECT_EQ(outcome.standard_error,
              open_error(c.output, std::string("file cannot be opened for writing: it is the "
                                               "input file ") + c.input));
    EXPECT_EQ(read_file("tarsel.out"), example().observations);
    EXPECT_EQ(read_file("orbit.sp3"), example().orbits);
    if (std::string(c.output) == "dovra.out") {
      EXPECT_EQ(read_file("dovra.lst"), c.listing);
    } else {
      EXPECT_FALSE(file_exists("dovra.out"));
    }
  }
}

// Files the user may not read or write: root would pass over the permissions, so the run is made
// as an unprivileged user.
TEST(Permissions, UnreadableInputsAndUnwritableOutputsAreOpenErrors) {
  std::vector<std::string> as_user;
  if (geteuid() == 0) {
    if (access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "no setpriv to drop root";
    as_user = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
  }
  const struct {
    const char* file;
    mode_t mode;
    std::string reason;
  } cases[] = {
      {"tarsel.out", 0200, "file cannot be opened for reading: permission denied"},
      {"orbit.sp3", 0200, "file cannot be opened for reading: permission denied"},
      {"dovra.out", 0444, "file cannot be created or opened for writing: permission denied"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ScratchDir scratch;
    chmod(scratch.path().c_str(), 0777);
    write_example_inputs();
    write_file("dovra.out", "yesterday's results\r\n");
    std::filesystem::permissions("tarsel.out", std::filesystem::perms(0644));
    std::filesystem::permissions("orbit.sp3", std::filesystem::perms(0644));
    std::filesystem::permissions("dovra.out", std::filesystem::perms(0666));
    std::filesystem::permissions(c.file, std::filesystem::perms(c.mode));
    Launch launch;
    launch.command = as_user;
    launch.command.push_back(DOVRA);
    Outcome outcome = dovra::testing::launch(launch);
    EXPECT_EQ(outcome.exit_status, 1);
    EXPECT_EQ(outcome.standard_error, open_error(c.file, c.reason));
    EXPECT_EQ(read_file("dovra.lst"), TITLE);
    std::filesystem::permissions(c.file, std::filesystem::perms(0644));
    EXPECT_EQ(read_file("dovra.out"), "yesterday's results\r\n");
  }
}

// A line without end in a regular file: the program holds a bounded part of it and fails with a
// READ error saying so, with the memory of a normal run.
TEST(EndlessLines, AreReadErrorsWithinTheMemoryOfANormalRun) {
  long normal_memory = 0;
  {
    ScratchDir scratch;
    write_example_inputs();
    normal_memory = run_dovra().peak_memory_kb;
  }
  const std::string too_long =
      "\r\nrun-time error 1111: READ(tarsel.out)\r\n- record longer than 1048576 characters\r\n";
  const std::size_t size = 200u << 20;
  {
    // A 200-million-digit number as the first value of the observation file.
    ScratchDir scratch;
    {
      std::ofstream out("tarsel.out", std::ios::binary);
      std::string digits(1 << 20, '7');
      for (std::size_t k = 0; k < size / digits.size(); ++k) out << digits;
      out << " 3 10\n";
    }
    write_file("orbit.sp3", example().orbits);
    Outcome outcome = run_dovra();
    EXPECT_EQ(outcome.exit_status, 1);
    EXPECT_EQ(outcome.standard_error, too_long);
    EXPECT_LT(outcome.peak_memory_kb, normal_memory + 4096);
    EXPECT_EQ(read_file("dovra.lst"), TITLE);
  }
  {
    // A 200 MB line of zero bytes (a sparse file) as the orbit file's first line.
    ScratchDir scratch;
    write_file("tarsel.out", example().observations);
    int fd = open("orbit.sp3", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_EQ(ftruncate(fd, static_cast<off_t>(size)), 0);
    close(fd);
    Outcome outcome = run_dovra();
    EXPECT_EQ(outcome.exit_status, 1);
    EXPECT_EQ(outcome.standard_error,
              "\r\nrun-time error 1111: READ(orbit.sp3)\r\n- record longer than 1048576 "
              "characters\r\n");
    EXPECT_LT(outcome.peak_memory_kb, normal_memory + 4096);
    EXPECT_EQ(read_file("dovra.lst"), TITLE_AND_DATE);
  }
}

}  // namespace
}  // namespace dovra::testing
