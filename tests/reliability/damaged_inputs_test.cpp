// The bundled example, cut after a line or with random bytes changed: whatever the damage, the
// run ends in one of the program's own ways (status, console and error texts of their forms),
// within its time, and leaves only whole records; a cut file leaves the whole run's first
// records. A bounded sample: the first lines one by one, then every so many.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/launch.hpp"
#include "support/scratch_dir.hpp"
#include "support/whole_records.hpp"

namespace dovra::testing {
namespace {

const std::string DOVRA = DOVRA_EXECUTABLE;
const std::string EXAMPLES = DOVRA_EXAMPLES_DIR;

struct Inputs {
  std::string observations, orbits;
};

struct Written {
  Outcome outcome;
  std::string results, listing;
};

Written run_on(const Inputs& inputs) {
  ScratchDir scratch;
  write_file("tarsel.out", inputs.observations);
  write_file("orbit.sp3", inputs.orbits);
  Launch launch;
  launch.command = {DOVRA};
  launch.deadline_seconds = 30.0;
  Written written;
  written.outcome = dovra::testing::launch(launch);
  written.results = std::filesystem::exists("dovra.out") ? read_file("dovra.out") : "";
  written.listing = std::filesystem::exists("dovra.lst") ? read_file("dovra.lst") : "";
  return written;
}

const Inputs& example() {
  static const Inputs inputs{read_file(EXAMPLES + "/tarsel.out"), read_file(EXAMPLES + "/orbit.sp3")};
  return inputs;
}

const Written& whole_run() {
  static const Written run = run_on(example());
  return run;
}

// The run ended in one of the program's ways, with only whole records in its files.
void expect_defined_ending(const Written& run) {
  const Outcome& o = run.outcome;
  ASSERT_FALSE(o.hung) << "the run did not end";
  ASSERT_TRUE(o.exited) << "killed by signal " << o.signal << "\n" << o.standard_error;
  static const std::set<int> stop_statuses = [] {
    std::set<int> s;
    for (int code : {84343, 39483, 90430, 90431, 34587, 34589, 47394, 47395, 89756, 88998}) {
      s.insert(code % 256);
    }
    return s;
  }();
  static const std::regex console(
      "((ephem nepoch error, nepoch=|ephem prn error, prn=) +-?[0-9]+\r\n)?Return code "
      "[0-9]{5}\r\n");
  static const std::regex error(
      "\r\nrun-time error 1[0-9]{3}: (OPEN|READ|WRITE|CLOSE|REWIND)\\((tarsel\\.out|orbit\\.sp3|"
      "dovra\\.out|dovra\\.lst)\\)\r\n- [^\r\n]+\r\n|\r\nrun-time error 1201: MATH\r\n- "
      "floating-point error: (divide by zero|overflow|invalid)\r\n");
  if (o.exit_status == 0) {
    EXPECT_EQ(o.standard_output, "");
    EXPECT_EQ(o.standard_error, "");
    EXPECT_TRUE(run.listing.ends_with(" End of Processing\r\n"));
  } else if (o.exit_status == 1) {
    EXPECT_EQ(o.standard_output, "");
    EXPECT_TRUE(std::regex_match(o.standard_error, error)) << o.standard_error;
    EXPECT_FALSE(run.listing.ends_with(" End of Processing\r\n"));
  } else {
    EXPECT_TRUE(stop_statuses.contains(o.exit_status)) << o.exit_status;
    EXPECT_TRUE(std::regex_match(o.standard_output, console)) << o.standard_output;
    EXPECT_EQ(o.standard_error, "");
    EXPECT_FALSE(run.listing.ends_with(" End of Processing\r\n"));
  }
  EXPECT_TRUE(whole_records(run.results));
  EXPECT_TRUE(whole_records(run.listing));
}

// Offsets just after each line end of `bytes`: every one of the first `first` lines, then every
// `step`-th.
std::vector<std::size_t> cut_points(const std::string& bytes, int first, int step) {
  std::vector<std::size_t> points;
  int line = 0;
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    if (bytes[k] != '\n') continue;
    ++line;
    if (line <= first || line % step == 0) points.push_back(k + 1);
  }
  return points;
}

TEST(DamagedInputs, AFileCutAfterAnyLineLeavesTheWholeRunsFirstRecords) {
  ASSERT_EQ(whole_run().outcome.exit_status, 0);
  for (int which = 0; which < 2; ++which) {
    const std::string& full = which == 0 ? example().observations : example().orbits;
    for (std::size_t cut : cut_points(full, which == 0 ? 40 : 30, which == 0 ? 45 : 120)) {
      SCOPED_TRACE((which == 0 ? "tarsel.out cut at " : "orbit.sp3 cut at ") + std::to_string(cut));
      Inputs inputs = example();
      (which == 0 ? inputs.observations : inputs.orbits) = full.substr(0, cut);
      Written run = run_on(inputs);
      expect_defined_ending(run);
      EXPECT_TRUE(whole_run().results.starts_with(run.results));
      EXPECT_TRUE(whole_run().listing.starts_with(run.listing));
    }
  }
}

TEST(DamagedInputs, RandomBytesEndTheRunInOneOfItsOwnWays) {
  std::mt19937 random(20241222);
  for (int variant = 0; variant < 80; ++variant) {
    Inputs inputs = example();
    std::string& damaged = variant % 2 == 0 ? inputs.observations : inputs.orbits;
    // The header and first epochs of each file are where most of its reading rules are met.
    std::size_t region = std::min<std::size_t>(damaged.size(), variant % 4 < 2 ? 4000 : damaged.size());
    int changes = 1 + static_cast<int>(random() % 8);
    for (int k = 0; k < changes; ++k) {
      damaged[random() % region] = static_cast<char>(random() % 256);
    }
    SCOPED_TRACE("variant " + std::to_string(variant));
    expect_defined_ending(run_on(inputs));
  }
}

}  // namespace
}  // namespace dovra::testing
