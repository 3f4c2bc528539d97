// dovra-report against known truth: scenarios of dovra-sim solved by dovra, and the real
// datasets beside the source tree when they are there.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "report_fixtures.hpp"
#include "support/scratch_dir.hpp"

namespace dovra::report {
namespace {

using dovra::testing::read_file;
using dovra::testing::run_program;
using dovra::testing::RunResult;
using dovra::testing::ScratchDir;

struct Offsets {
  std::vector<double> north, east, up;
};

// Simulates a scenario into `directory`, solves it with dovra and reads the offsets from the
// truth that dovra-report writes to its CSV file.
Offsets solve_and_report(const std::string& directory,
                         const std::vector<std::string>& sim_options) {
  std::vector<std::string> arguments = sim_options;
  arguments.push_back(directory);
  const RunResult sim = run_program(DOVRA_SIM_EXECUTABLE, arguments);
  EXPECT_EQ(sim.exit_status, 0) << sim.standard_error;
  const RunResult solve =
      run_program("/bin/sh", {"-c", "cd " + directory + " && " DOVRA_EXECUTABLE});
  EXPECT_EQ(solve.exit_status, 0) << solve.standard_output << solve.standard_error;
  const RunResult report = run_program(DOVRA_REPORT_EXECUTABLE,
                                       {"--no-plot", "--truth", directory + "/truth.txt", "--csv",
                                        directory + "/epochs.csv", directory + "/dovra.out"});
  EXPECT_EQ(report.exit_status, 0) << report.standard_error;
  Offsets offsets;
  std::istringstream csv(read_file(directory + "/epochs.csv"));
  std::string line;
  std::getline(csv, line);  // header
  while (std::getline(csv, line)) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    offsets.north.push_back(std::stod(fields.at(8)));
    offsets.east.push_back(std::stod(fields.at(9)));
    offsets.up.push_back(std::stod(fields.at(10)));
  }
  return offsets;
}

double standard_deviation(const std::vector<double>& values) {
  double mean = 0.0;
  for (const double v : values) mean += v;
  mean /= static_cast<double>(values.size());
  double squares = 0.0;
  for (const double v : values) squares += (v - mean) * (v - mean);
  return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

TEST(ReportScenario, NoiseFreeScenarioIsWithinAMillimetreOfTheTruth) {
  ScratchDir scratch;
  const Offsets offsets =
      solve_and_report(scratch.path() + "/quiet", {"--sigma", "0", "--span", "2h"});
  ASSERT_EQ(offsets.north.size(), 241u);
  for (std::size_t i = 0; i < offsets.north.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LT(std::fabs(offsets.north[i]), 1e-3);
    EXPECT_LT(std::fabs(offsets.east[i]), 1e-3);
    EXPECT_LT(std::fabs(offsets.up[i]), 1e-3);
  }
}

TEST(ReportScenario, ScatterFollowsTheCodeNoiseAskedFor) {
  // The solution is linear in the code noise, and the same seed draws the same normal
  // deviates: twice the sigma gives twice the scatter in every component, to the rounding of
  // the result lines. The scatter itself lies within what double differences over 7 to 9
  // satellites give: between 0.5 and 4 sigma per component, up the largest.
  ScratchDir scratch;
  const Offsets half =
      solve_and_report(scratch.path() + "/half", {"--sigma", "0.5", "--seed", "3"});
  const Offsets full = solve_and_report(scratch.path() + "/full", {"--sigma", "1", "--seed", "3"});
  ASSERT_EQ(half.north.size(), 121u);
  ASSERT_EQ(full.north.size(), 121u);
  const std::vector<double>* components[2][3] = {{&half.north, &half.east, &half.up},
                                                 {&full.north, &full.east, &full.up}};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const double s_half = standard_deviation(*components[0][k]);
    const double s_full = standard_deviation(*components[1][k]);
    EXPECT_NEAR(s_full / s_half, 2.0, 0.01);
    EXPECT_GT(s_half, 0.5 * 0.5);
    EXPECT_LT(s_half, 4.0 * 0.5);
  }
  EXPECT_GT(standard_deviation(half.up), standard_deviation(half.north));
  EXPECT_GT(standard_deviation(half.up), standard_deviation(half.east));
}

TEST(ReportScenario, MovingRoverShowsItsPathInGeoJson) {
  const std::string data = REAL_DATA + "/cssr_3034_sept_2021265";
  if (!std::filesystem::exists(data + "/tarsel.out")) {
    GTEST_SKIP() << "the real datasets are not beside the source tree (" << data << ")";
  }
  ScratchDir scratch;
  ASSERT_TRUE(solve_dataset(data));
  const RunResult report = run_program(DOVRA_REPORT_EXECUTABLE, {"--geojson", "track.geojson"});
  ASSERT_EQ(report.exit_status, 0) << report.standard_error;
  EXPECT_NE(report.standard_output.find("Stations            3034 (held fixed) to SEPT"),
            std::string::npos)
      << report.standard_output;
  const std::string geojson = read_file("track.geojson");
  EXPECT_NE(geojson.find("\"type\": \"LineString\""), std::string::npos);
  std::size_t positions = 0;
  double west = 180.0, east = -180.0;
  for (std::size_t at = geojson.find("\n["); at != std::string::npos;
       at = geojson.find("\n[", at + 1)) {
    ++positions;
    const double longitude = std::stod(geojson.substr(at + 2, 20));
    west = std::min(west, longitude);
    east = std::max(east, longitude);
  }
  EXPECT_EQ(positions, 360u);
  // The rover wanders tens of metres: some 1e-4 degrees of longitude at 35 degrees north.
  EXPECT_GT(east - west, 1e-4);
}

}  // namespace
}  // namespace dovra::report
