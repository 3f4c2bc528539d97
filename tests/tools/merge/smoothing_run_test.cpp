// Runs of dovra-merge with --smooth and --snr-mask on a small baseline: the codes smoothed and
// nothing else changed, a window too short to smooth, a loss of lock restarting both stations,
// records dropped for their signal strength.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "carrier_smoothing.hpp"
#include "merge_fixtures.hpp"
#include "support/scratch_dir.hpp"

namespace dovra::merge {
namespace {

using dovra::testing::read_file;
using dovra::testing::run_program;
using dovra::testing::RunResult;
using dovra::testing::ScratchDir;
using dovra::testing::write_file;
using testing::field;
using testing::FixtureObservation;

const std::string MERGE = DOVRA_MERGE_EXECUTABLE;
constexpr int EPOCHS = 12;

// The true range of G05 at epoch k (m): the phase (cycles, above 10^8) follows it exactly.
double range(int k) { return 21000000.0 + 0.5 * k; }

// An F14.3 field with the LLI digit `lli` after the value.
std::string flagged_field(double value, char lli) {
  std::string text = field(value);
  text[14] = lli;
  return text;
}

// Twelve epochs at 30 s of G05 with C1C, L1C and S1C: the code off the range by +-1 m in turn
// (opposite at the two stations), S1C 45 dB-Hz but 35 at `weak_epoch`, the LLI of the phase set
// at `lost_epoch` (-1: never).
std::string station(double sign, int lost_epoch, int weak_epoch) {
  std::vector<std::pair<std::string, std::vector<FixtureObservation>>> epochs;
  for (int k = 0; k < EPOCHS; ++k) {
    char time[40];
    std::snprintf(time, sizeof time, "2021 03 19 12 %02d %010.7f", k / 2, (k % 2) * 30.0);
    const double noise = sign * (k % 2 == 0 ? 1.0 : -1.0);
    epochs.push_back({time,
                      {{"G05",
                        {field(range(k) + noise),
                         flagged_field(range(k) / L1_WAVELENGTH, k == lost_epoch ? '1' : ' '),
                         field(k == weak_epoch ? 35.0 : 45.0)}}}});
  }
  return testing::rinex3_file("3.04", {"C1C", "L1C", "S1C"}, epochs);
}

// The values of G05 in tarsel.out, epoch by epoch: code and L1 phase of base and rover.
struct Record {
  double code[2];
  std::string phase[2];
};
std::vector<Record> records(const std::string& tarsel) {
  std::vector<Record> found;
  std::istringstream lines(tarsel);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::vector<std::string> words;
    for (std::string word; fields >> word;) words.push_back(word);
    if (words.size() != 9 || words[0] != "5") continue;
    found.push_back({{std::stod(words[1]), std::stod(words[2])}, {words[3], words[4]}});
  }
  return found;
}

TEST(SmoothingRun, SmoothsOnlyTheCodesAndAShortWindowChangesNothing) {
  ScratchDir scratch;
  write_file("base.rnx", station(1.0, -1, -1));
  write_file("rover.rnx", station(-1.0, -1, -1));
  ASSERT_EQ(run_program(MERGE, {"-C", "raw", "base.rnx", "rover.rnx"}).exit_status, 0);
  const RunResult short_window = run_program(MERGE, {"-C", "short", "--smooth", "59", "base.rnx", "rover.rnx"});
  ASSERT_EQ(short_window.exit_status, 0) << short_window.standard_error;
  EXPECT_NE(short_window.standard_error.find("--smooth 59 s is shorter than two intervals"),
            std::string::npos)
      << short_window.standard_error;
  EXPECT_EQ(read_file("short/tarsel.out"), read_file("raw/tarsel.out"));

  const RunResult smoothed =
      run_program(MERGE, {"-C", "smooth", "--smooth", "300", "base.rnx", "rover.rnx"});
  ASSERT_EQ(smoothed.exit_status, 0) << smoothed.standard_error;
  EXPECT_NE(smoothed.standard_error.find("300 s window: 10 epochs of 30 s), 24 records; arc "
                                         "restarts: none"),
            std::string::npos)
      << smoothed.standard_error;
  const std::vector<Record> raw = records(read_file("raw/tarsel.out"));
  const std::vector<Record> smooth = records(read_file("smooth/tarsel.out"));
  ASSERT_EQ(raw.size(), static_cast<std::size_t>(EPOCHS));
  ASSERT_EQ(smooth.size(), raw.size());
  for (int k = 0; k < EPOCHS; ++k) {
    SCOPED_TRACE(k);
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(smooth[k].phase[s], raw[k].phase[s]);
      const double error = std::fabs(smooth[k].code[s] - range(k));
      if (k == 0) {
        EXPECT_EQ(smooth[k].code[s], raw[k].code[s]);
      }
      // Up to the window's 10 epochs, the mean of k + 1 codes of alternating +-1 m: 1/(k + 1)
      // off at even k, on the range at odd k; then n stays 10: 0.1 and 0.01.
      const double expected = k < 10 ? (k % 2 == 0 ? 1.0 / (k + 1) : 0.0) : (k == 10 ? 0.1 : 0.01);
      EXPECT_NEAR(error, expected, 0.0015);
    }
  }
  // The rest of the file (header, epoch lines, the second frequency) is unchanged.
  EXPECT_EQ(read_file("smooth/tarsel.out").size(), read_file("raw/tarsel.out").size());
}

TEST(SmoothingRun, ALossOfLockAtTheRoverRestartsBothStations) {
  ScratchDir scratch;
  write_file("base.rnx", station(1.0, -1, -1));
  write_file("rover.rnx", station(-1.0, 6, -1));
  ASSERT_EQ(run_program(MERGE, {"-C", "raw", "base.rnx", "rover.rnx"}).exit_status, 0);
  const RunResult run =
      run_program(MERGE, {"-C", "smooth", "--smooth", "300", "base.rnx", "rover.rnx"});
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  EXPECT_NE(run.standard_error.find("arc restarts: 1 loss of lock, 1 restart at the other station"),
            std::string::npos)
      << run.standard_error;
  const std::vector<Record> raw = records(read_file("raw/tarsel.out"));
  const std::vector<Record> smooth = records(read_file("smooth/tarsel.out"));
  ASSERT_EQ(smooth.size(), static_cast<std::size_t>(EPOCHS));
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(smooth[6].code[s], raw[6].code[s]);
    EXPECT_NEAR(smooth[7].code[s], range(7), 0.0015);  // the mean of epochs 6 and 7
  }
}

TEST(SmoothingRun, SnrMaskDropsRecordsWeakAtEitherStation) {
  ScratchDir scratch;
  write_file("base.rnx", station(1.0, -1, 3));
  write_file("rover.rnx", station(-1.0, -1, 8));
  const RunResult run = run_program(MERGE, {"--snr-mask", "40", "base.rnx", "rover.rnx"});
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  EXPECT_NE(run.standard_error.find("2 below --snr-mask 40 dB-Hz"), std::string::npos)
      << run.standard_error;
  EXPECT_EQ(records(read_file("tarsel.out")).size(), static_cast<std::size_t>(EPOCHS - 2));
  // At 35 dB-Hz nothing is below the mask.
  const RunResult low = run_program(MERGE, {"--snr-mask", "35", "base.rnx", "rover.rnx"});
  ASSERT_EQ(low.exit_status, 0) << low.standard_error;
  EXPECT_EQ(low.standard_error.find("--snr-mask"), std::string::npos) << low.standard_error;
  EXPECT_EQ(records(read_file("tarsel.out")).size(), static_cast<std::size_t>(EPOCHS));
}

}  // namespace
}  // namespace dovra::merge
