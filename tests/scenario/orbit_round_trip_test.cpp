// The simulator's orbit file read back by the program's own orbit loader: interpolated
// positions and clocks against the simulator's orbit model.
#include <gtest/gtest.h>

#include <cmath>

#include "constellation.hpp"
#include "orbit/orbit_interpolation.hpp"
#include "orbit/orbit_table.hpp"
#include "orbit/time_tag.hpp"
#include "scenario.hpp"
#include "support/scratch_dir.hpp"

namespace dovra {
namespace {

using testing::run_program;
using testing::ScratchDir;

struct RoundTrip {
  double worst_position = 0.0;  // m
  double worst_clock = 0.0;     // s
};

// Writes a scenario with `arguments`, loads its orbit file and compares every satellite at
// `samples` times spread over the observation span.
RoundTrip round_trip(const std::vector<std::string>& arguments, int samples) {
  ScratchDir scratch;
  std::vector<std::string> command = arguments;
  command.push_back("scenario");
  auto run = run_program(DOVRA_SIM_EXECUTABLE, command);
  EXPECT_EQ(run.exit_status, 0) << run.standard_error;

  sim::SimOptions options;
  sim::CommandLineAction action;
  std::string error;
  EXPECT_TRUE(sim::parse_command_line(command, options, action, error)) << error;
  sim::Scenario scenario;
  EXPECT_TRUE(sim::plan_scenario(options, scenario, error)) << error;

  InputFile file;
  file.open("scenario/orbit.sp3");
  OrbitTable table;
  load_orbit_table(file, reference_mjd_of(options.date.year, options.date.month, options.date.day),
                   table);

  RoundTrip result;
  for (int k = 0; k < samples; ++k) {
    // Times between the table's nodes, with an odd fraction of a second.
    double t = scenario.first_time - 0.07 +
               (scenario.last_time - scenario.first_time) * k / (samples - 1) + 0.37;
    for (const sim::SatelliteOrbit& orbit : scenario.satellites) {
      Vec3 p;
      double clock = 0;
      EXPECT_TRUE(interpolate_orbit(orbit.prn, t, table, p, clock));
      sim::Vector truth = sim::earth_fixed_position(orbit, t);
      double dx = p.x - truth.x, dy = p.y - truth.y, dz = p.z - truth.z;
      result.worst_position = std::max(result.worst_position, std::sqrt(dx * dx + dy * dy + dz * dz));
      result.worst_clock =
          std::max(result.worst_clock, std::fabs(clock - sim::satellite_clock(orbit, t)));
    }
  }
  return result;
}

TEST(OrbitRoundTrip, InterpolatesTheSimulatedOrbitsToAFewMillimetres) {
  const struct {
    std::vector<std::string> arguments;
    double position_tolerance;  // m
  } cases[] = {
      {{}, 0.005},                                      // the day's file, 900 s
      {{"--start", "0", "--span", "24h"}, 0.005},       // 192 epochs at 900 s
      {{"--span", "48h"}, 0.005},                       // a longer spacing for two days
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.empty() ? "defaults" : c.arguments.back());
    RoundTrip result = round_trip(c.arguments, 41);
    EXPECT_LT(result.worst_position, c.position_tolerance);
    EXPECT_LT(result.worst_clock, 1e-11);
    RecordProperty("worst_position_mm", std::to_string(result.worst_position * 1000.0));
  }
}

}  // namespace
}  // namespace dovra
