// The epoch loop on solver threads against the sequential loop: every file, the console,
// standard error and the exit status the same, for whole runs and for runs that end part way in
// each way, in the reading thread and in a solver, alone and several in one file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/fixtures.hpp"
#include "support/scratch_dir.hpp"

namespace dovra {
namespace {

using namespace dovra::testing;

constexpr int EPOCHS = 2500;  // more than the ring between the threads holds

// Everything a run leaves.
struct Outcome {
  RunResult run;
  std::string results;
  std::string listing;
};

Outcome run_with_threads(const std::string& observations, const std::string& orbits,
                         const char* threads) {
  ScratchDir scratch;
  write_file("tarsel.out", observations);
  write_file("orbit.sp3", orbits);
  setenv("DOVRA_THREADS", threads, 1);
  Outcome outcome{run_program(DOVRA_EXECUTABLE), "", ""};
  unsetenv("DOVRA_THREADS");
  if (file_exists("dovra.out")) outcome.results = read_file("dovra.out");
  if (file_exists("dovra.lst")) outcome.listing = read_file("dovra.lst");
  return outcome;
}

// Epoch blocks at 30 s, some with fewer satellites, so that lines differ from epoch to epoch.
std::vector<std::string> epoch_blocks() {
  const auto all = fixture_satellites();
  std::vector<std::string> blocks;
  for (int k = 0; k < EPOCHS; ++k) {
    auto satellites = all;
    satellites.resize(static_cast<std::size_t>(5 + k % 8));
    blocks.push_back(epoch_block(30.0 * k, satellites));
  }
  return blocks;
}

// The observation file of `blocks` on a grid of `interval` seconds.
std::string file_of(const std::vector<std::string>& blocks, const std::string& interval = "30.0") {
  std::string text = observation_header("2002 3 10", fixture_station(1), fixture_station(2),
                                        "0.0 " + std::to_string(30.0 * (EPOCHS + 10)) + " " +
                                            interval);
  for (const std::string& block : blocks) text += block;
  return text;
}

// The satellite record `satellite` (from 0) of a block, replaced by `record`.
std::string with_record(const std::string& block, int satellite, const std::string& record) {
  std::size_t begin = block.find('\n') + 1;
  for (int k = 0; k < satellite; ++k) begin = block.find('\n', begin) + 1;
  std::size_t end = block.find('\n', begin) + 1;
  return block.substr(0, begin) + record + block.substr(end);
}

// The fixture orbits and satellite 2 at 10^200 km: the interpolation of its position overflows
// (the run's floating-point error), in whatever thread computes the epoch that observes it.
std::string orbits_with_a_far_satellite() {
  auto satellites = fixture_satellites();
  satellites.push_back({2, {1.0, 1.0, 1.0}});
  std::string orbits = orbit_file(satellites, 96, 96);
  char far[64];
  std::snprintf(far, sizeof(far), "P%3d%14s%14s%14s%14.6f", 2, "1.0e200", "1.0", "1.0", 0.0);
  for (std::size_t at = orbits.find("\nP  2"); at != std::string::npos;
       at = orbits.find("\nP  2", at + 1)) {
    orbits.replace(at + 1, orbits.find('\n', at + 1) - at - 1, far);
  }
  return orbits;
}

// Runs `observations` on the sequential loop and on solver threads; `ending`, where given, is the
// standard error the sequential run must end with.
void expect_same_as_sequential(const std::string& observations, const std::string& what,
                               const std::string& ending = "") {
  SCOPED_TRACE(what);
  const std::string orbits = orbits_with_a_far_satellite();
  const Outcome sequential = run_with_threads(observations, orbits, "1");
  if (!ending.empty()) {
    EXPECT_EQ(sequential.run.standard_error, ending);
  }
  for (const char* threads : {"2", "5"}) {
    SCOPED_TRACE(std::string("DOVRA_THREADS=") + threads);
    const Outcome parallel = run_with_threads(observations, orbits, threads);
    EXPECT_EQ(parallel.run.exit_status, sequential.run.exit_status);
    EXPECT_EQ(parallel.run.standard_output, sequential.run.standard_output);
    EXPECT_EQ(parallel.run.standard_error, sequential.run.standard_error);
    EXPECT_EQ(parallel.listing, sequential.listing);
    EXPECT_EQ(parallel.results, sequential.results);  // byte for byte, whole runs included
  }
}

TEST(SolverThreads, WriteWhatTheSequentialLoopWrites) {
  const std::vector<std::string> blocks = epoch_blocks();
  const std::string normal = file_of(blocks);
  expect_same_as_sequential(normal, "whole run");

  // An overflow in a solver: the record of the far satellite 2.
  const std::string overflow = "2 20000000.0 20000000.0 0 0 0 0 0 0\n";
  // A read error in the reading thread, in the fifth satellite record of an epoch.
  const std::string unreadable = "7 2x.5 1.0 0 0 0 0 0 0\n";
  struct Damage {
    std::string what;
    std::vector<std::pair<int, std::string>> blocks;  // epoch, its new block
    std::string interval = "30.0";                     // s, the header's epoch grid
    std::string ending = "";                           // standard error, where it matters
  };
  const std::string overflow_ending =
      "\r\nrun-time error 1201: MATH\r\n- floating-point error: overflow\r\n";
  auto count_zero = [](double t) {
    return std::to_string(t) + " " + std::to_string(t) + " 0\n";
  };
  const std::vector<Damage> damages = {
      {"stop for a satellite count of 0 (reading thread)", {{1700, count_zero(30.0 * 1700)}}},
      {"read error in a satellite record (reading thread)",
       {{1300, with_record(blocks[1300], 4, unreadable)}}},
      {"overflow in a solver", {{900, with_record(blocks[900], 2, overflow)}}},
      {"fourteen usable satellites: stop in a solver",
       {{1100, epoch_block(30.0 * 1100, fixture_satellites())}}},
      {"a solver's ending before a reading ending",
       {{900, with_record(blocks[900], 2, overflow)}, {901, count_zero(30.0 * 901)}}},
      {"a reading ending before a solver's ending",
       {{600, with_record(blocks[600], 4, unreadable)}, {601, with_record(blocks[601], 2, overflow)}}},
      {"a solver's ending in the epoch of a reading error, before its failing record",
       {{1400, with_record(with_record(blocks[1400], 1, overflow), 4, unreadable)}}},
      {"an epoch record without its times: no line",
       {{1500, ",,5\n" + blocks[1500].substr(blocks[1500].find('\n') + 1)}}},
      {"an epoch time beyond the grid's integers (reading thread)",
       {{2000, "1.0e308 1.0e308 3\n" + blocks[2000].substr(blocks[2000].find('\n') + 1)}}},
      {"an epoch time whose grid division overflows: a trap (reading thread)",
       {{2000, "1.0e308 1.0e308 3\n" + blocks[2000].substr(blocks[2000].find('\n') + 1)}},
       "0.25", overflow_ending},
      {"a grid division that overflows before a solver's ending of the epoch before",
       {{1999, with_record(blocks[1999], 2, overflow)},
        {2000, "1.0e308 1.0e308 3\n" + blocks[2000].substr(blocks[2000].find('\n') + 1)}},
       "0.25"},
  };
  for (const Damage& damage : damages) {
    std::vector<std::string> changed = blocks;
    for (const auto& [epoch, block] : damage.blocks) changed[static_cast<std::size_t>(epoch)] = block;
    expect_same_as_sequential(file_of(changed, damage.interval), damage.what, damage.ending);
  }
  // Cut at many places: the end of the file in every position of a block.
  for (std::size_t cut = normal.size() / 3; cut < normal.size(); cut += normal.size() / 7 + 13) {
    expect_same_as_sequential(normal.substr(0, cut), "cut at byte " + std::to_string(cut));
  }
}

// A batch system's limit on threads: the run goes on with the threads it could start, or on the
// sequential loop when it could start none, and writes what the sequential loop writes.
TEST(SolverThreads, RunOnTheThreadsThereAreWhenThreadsAreRefused) {
  const std::vector<std::string> blocks = epoch_blocks();
  std::vector<std::string> damaged = blocks;
  damaged[1100] = epoch_block(30.0 * 1100, fixture_satellites());  // a stop in a solver
  const std::string orbits = orbits_with_a_far_satellite();
  // The sanitizer runtime would refuse a library preloaded before it.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  const std::string sanitizer_options = sanitizer != nullptr ? sanitizer : "";
  for (const std::string& observations : {file_of(blocks), file_of(damaged)}) {
    const Outcome sequential = run_with_threads(observations, orbits, "1");
    for (const char* allowed : {"0", "1"}) {
      SCOPED_TRACE(std::string("threads allowed: ") + allowed);
      setenv("LD_PRELOAD", DOVRA_THREAD_LIMIT_LIBRARY, 1);
      setenv("DOVRA_TEST_THREADS_ALLOWED", allowed, 1);
      setenv("ASAN_OPTIONS", (sanitizer_options + ":verify_asan_link_order=0").c_str(), 1);
      const Outcome limited = run_with_threads(observations, orbits, "5");
      unsetenv("LD_PRELOAD");
      unsetenv("DOVRA_TEST_THREADS_ALLOWED");
      if (sanitizer != nullptr) {
        setenv("ASAN_OPTIONS", sanitizer, 1);
      } else {
        unsetenv("ASAN_OPTIONS");
      }
      EXPECT_EQ(limited.run.exit_status, sequential.run.exit_status);
      EXPECT_EQ(limited.run.standard_output, sequential.run.standard_output);
      EXPECT_EQ(limited.run.standard_error, sequential.run.standard_error);
      EXPECT_EQ(limited.listing, sequential.listing);
      EXPECT_EQ(limited.results, sequential.results);
    }
  }
}

}  // namespace
}  // namespace dovra
