// The simulator's physics checked from outside: code ranges minus the clock terms reproduce a
// light-time geometry computed here independently, the orbit file holds the model, the
// elevation mask and the satellite cap select the right satellites, the noise has its spread.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "constellation.hpp"
#include "earth_model.hpp"
#include "scenario.hpp"
#include "signal_path.hpp"
#include "sim_test_support.hpp"

namespace dovra::sim {
namespace {

using dovra::testing::read_file;
using dovra::testing::ScratchDir;
using testing::columns_value;
using testing::read_observation_file;
using testing::read_truth_file;
using testing::run_sim;
using testing::split_lines;
using testing::truth_number;

// Checks the simulator from two sides: some tests run it and read its files back, others call its
// model, planning and conversion functions directly. For a run, simulate rebuilds the
// constellation from the truth file, grid_time turns a time tag into the true receive time, and
// geometry gives the range, transmission time and elevation to compare with the records.
// Satellites are looked up by number minus one, and index s selects the same station in tags,
// values and stations. The tests that run the simulator hold a ScratchDir while they do.
constexpr double C = 299792458.0;          // m/s
constexpr double OMEGA = 7.2921151467e-5;  // rad/s

// A station as the truth file gives it.
struct Station {
  Vector position;
  // Unit length is required: geometry takes the dot product with it as the sine of the elevation
  // without dividing by its norm.
  Vector up;
};

// A key missing from the truth file reads as 0.0 through truth_number, so a renamed key shows up
// as a wrong position and not as an error here.
Station station_from_truth(const std::map<std::string, std::string>& truth,
                           const std::string& prefix) {
  Station station;
  station.position = {truth_number(truth, prefix + "_x"), truth_number(truth, prefix + "_y"),
                      truth_number(truth, prefix + "_z")};
  const double latitude = truth_number(truth, prefix + "_latitude_degrees") * M_PI / 180.0;
  const double longitude = truth_number(truth, prefix + "_longitude_degrees") * M_PI / 180.0;
  station.up = {std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
                std::sin(latitude)};
  return station;
}

// The geometry of one signal computed here: the Earth-fixed position at the transmission time
// turned explicitly by ω τ into the frame of the receive time, τ by plain fixed-point
// iteration from zero.
struct Geometry {
  double range = 0.0;
  double transmit_time = 0.0;
  // Kept as a sine because it grows steadily from -90 to 90 degrees, so it can be compared with
  // the sine of a mask directly.
  double sin_elevation = 0.0;
};

// Each pass shrinks the error in tau by roughly the satellite's speed over C, about 1e-5, so
// twelve passes are far more than double precision needs. The three results come from the same
// last pass and therefore belong together.
Geometry geometry(const SatelliteOrbit& orbit, double receive_time, const Station& station) {
  double tau = 0.0;
  Geometry result;
  for (int pass = 0; pass < 12; ++pass) {
    const double transmit = receive_time - tau;
    const Vector at_transmit = earth_fixed_position(orbit, transmit);
    // The Earth turns while the signal travels. For tau = 0.07 s theta is about 5.1e-6 rad, which
    // moves a satellite at 26560 km by up to 136 m, so leaving the turn out would swamp every
    // tolerance below.
    const double theta = OMEGA * tau;
    const Vector turned = {std::cos(theta) * at_transmit.x + std::sin(theta) * at_transmit.y,
                           -std::sin(theta) * at_transmit.x + std::cos(theta) * at_transmit.y,
                           at_transmit.z};
    const Vector line = turned - station.position;
    result.range = std::sqrt(line.x * line.x + line.y * line.y + line.z * line.z);
    result.transmit_time = transmit;
    result.sin_elevation =
        (line.x * station.up.x + line.y * station.up.y + line.z * station.up.z) / result.range;
    tau = result.range / C;
  }
  return result;
}

struct SimulatedRun {
  std::map<std::string, std::string> truth;
  testing::ObservationFile observations;
  std::vector<SatelliteOrbit> satellites;
  Station stations[2];
};

// Needs a live ScratchDir in the caller, since all paths are relative. A bad exit status is only
// recorded, as gtest's ASSERT macros cannot be used in a function that returns a value.
SimulatedRun simulate(const std::vector<std::string>& options) {
  std::vector<std::string> arguments = options;
  arguments.push_back("out");
  SimulatedRun run;
  const auto result = run_sim(arguments);
  EXPECT_EQ(result.exit_status, 0) << result.standard_error;
  run.truth = read_truth_file("out/truth.txt");
  run.observations = read_observation_file("out/tarsel.out");
  // Count and seed come from the truth file and not from the options, so defaults are covered too.
  // This relies on make_constellation giving the same orbits for the same arguments; a missing
  // seed throws from at().
  run.satellites = make_constellation(static_cast<int>(truth_number(run.truth, "satellites")),
                                      std::stoull(run.truth.at("seed")));
  run.stations[0] = station_from_truth(run.truth, "station1");
  run.stations[1] = station_from_truth(run.truth, "station2");
  return run;
}

// A tag is the receiver's clock reading, so it lies off the grid by the clock error: 1200.0004 at
// interval 10 gives 1200, leaving 0.0004 s of clock. It holds only while that error stays below
// half an interval.
double grid_time(double tag, double interval) { return std::round(tag / interval) * interval; }

TEST(SimModel, CodeRangesMinusTheClockTermsAreTheLightTimeRanges) {
  ScratchDir scratch;
  const SimulatedRun run = simulate({"--sigma", "0", "--span", "20m", "--interval", "10"});
  double worst = 0.0;
  int checked = 0;
  for (const auto& epoch : run.observations.epochs) {
    for (int s = 0; s < 2; ++s) {
      const double t = grid_time(epoch.tags[s], 10.0);
      const double receiver_clock = epoch.tags[s] - t;
      for (const auto& record : epoch.records) {
        const SatelliteOrbit& orbit = run.satellites.at(static_cast<std::size_t>(record.prn) - 1);
        const Geometry g = geometry(orbit, t, run.stations[s]);
        // The eight values are ordered by quantity, then station, at index 2q + s: 0 and 1 are the
        // first code at the two stations, 4 and 5 the second-frequency code.
        const double code = record.values[s];
        // A code range is the geometric range plus C times receiver clock minus satellite clock,
        // the latter taken at transmission, not at reception.
        const double clock_term = C * (receiver_clock - satellite_clock(orbit, g.transmit_time));
        worst = std::max(worst, std::fabs(code - clock_term - g.range));
        // Without noise the second-frequency code equals the first.
        EXPECT_EQ(record.values[4 + s], code);
        ++checked;
      }
    }
  }
  // Keeps the test from passing on empty output: 121 epochs at two stations exceed 1000 once five
  // satellites are seen on average.
  EXPECT_GT(checked, 1000);
  // Four decimals in the file: 0.05 mm of rounding, plus the last bits of the arithmetic.
  EXPECT_LT(worst, 0.0001);
}

TEST(SimModel, TheLightTimeSolutionMeetsItsEquation) {
  const std::vector<SatelliteOrbit> satellites = make_constellation(32, 3);
  // The elevation is not compared in this test, so the up direction is an arbitrary unit vector.
  const Station station = {{4315616.6726, 606520.3694, 4642130.4657}, {0.0, 0.0, 1.0}};
  for (const SatelliteOrbit& orbit : satellites) {
    SCOPED_TRACE(orbit.prn);
    for (double t : {0.0, 7200.5, 86400.0, 172799.0}) {
      // The caller supplies the Earth's rotation at the receive time as a cosine and sine pair,
      // and it must belong to the same t.
      const double angle = EARTH_ROTATION_RATE * t;
      const SignalPath path = solve_signal_path(orbit, t, {std::cos(angle), std::sin(angle)},
                                                station.position, station.up);
      const Geometry g = geometry(orbit, t, station);
      EXPECT_NEAR(path.range, g.range, 1e-6);
      // Near t = 86400 neighbouring doubles are about 1.5e-11 apart, so this tolerance demands the
      // identical value there; only at t = 0 does it leave room for rounding.
      EXPECT_NEAR(path.transmit_time, g.transmit_time, 1e-13);
      // Range and travel time must agree with each other, which an iteration stopped too early
      // would break: 1e-5 m is about 3e-14 s of light time.
      EXPECT_NEAR(path.range, C * path.travel_time, 1e-5);
      EXPECT_EQ(path.satellite_clock, satellite_clock(orbit, path.transmit_time));
    }
  }
}

TEST(SimModel, CodeNoiseHasTheRequestedSpread) {
  ScratchDir scratch;
  const SimulatedRun run = simulate({"--sigma", "2", "--span", "10m", "--interval", "1"});
  double sum = 0.0, sum_of_squares = 0.0;
  int count = 0;
  for (const auto& epoch : run.observations.epochs) {
    for (int s = 0; s < 2; ++s) {
      const double t = grid_time(epoch.tags[s], 1.0);
      for (const auto& record : epoch.records) {
        const SatelliteOrbit& orbit = run.satellites.at(static_cast<std::size_t>(record.prn) - 1);
        const Geometry g = geometry(orbit, t, run.stations[s]);
        // What remains after removing range and clock terms is the noise alone, plus the file's
        // rounding, which is negligible beside 2 m.
        const double noise = record.values[s] - g.range -
                             C * (epoch.tags[s] - t - satellite_clock(orbit, g.transmit_time));
        sum += noise;
        sum_of_squares += noise * noise;
        ++count;
      }
    }
  }
  // Fatal because the count divides below and the tolerances need a large sample: with 5000
  // independent values the mean scatters by about 2 / sqrt(5000) = 0.03 m.
  ASSERT_GT(count, 5000);
  const double mean = sum / count;
  EXPECT_NEAR(mean, 0.0, 0.1);
  // The spread is taken about the sample mean: mean square minus squared mean.
  EXPECT_NEAR(std::sqrt(sum_of_squares / count - mean * mean), 2.0, 0.1);
}

TEST(SimModel, TheMaskKeepsExactlyTheSatellitesAboveItAtBothStations) {
  ScratchDir scratch;
  // The cap equals the number of satellites, so the mask alone can leave one out.
  const SimulatedRun run = simulate({"--mask", "30", "--satellites", "32", "--max-satellites", "32",
                                     "--span", "2h", "--interval", "60"});
  const double sin_mask = std::sin(30.0 * M_PI / 180.0);
  int epochs = 0;
  for (const auto& epoch : run.observations.epochs) {
    std::set<int> written;
    for (const auto& record : epoch.records) written.insert(record.prn);
    for (const SatelliteOrbit& orbit : run.satellites) {
      SCOPED_TRACE(orbit.prn);
      bool above = true;
      // Within 1e-9 of the mask, rounding may decide either way, so such a satellite is not judged
      // at that epoch.
      bool near_mask = false;
      for (int s = 0; s < 2; ++s) {
        const Geometry g = geometry(orbit, grid_time(epoch.tags[s], 60.0), run.stations[s]);
        // Both stations must see the satellite; one below the mask is enough to drop it.
        above = above && g.sin_elevation >= sin_mask;
        near_mask = near_mask || std::fabs(g.sin_elevation - sin_mask) < 1e-9;
      }
      if (!near_mask) {
        EXPECT_EQ(written.count(orbit.prn) == 1, above);
      }
    }
    ++epochs;
  }
  // Two hours in 60 s steps are 120 intervals, and both ends are written.
  EXPECT_EQ(epochs, 121);
}

TEST(SimModel, AtMostTheCapOfSatellitesIsWrittenTheHighestFirst) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    std::size_t cap;
  };
  const std::vector<Case> cases = {
      {"default cap",
       {"--satellites", "32", "--mask", "0", "--span", "3h", "--interval", "300"},
       13},
      {"cap of eight", {"--satellites", "32", "--max-satellites", "8", "--span", "1h"}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir scratch;
    const SimulatedRun run = simulate(c.options);
    // Set once a satellite above the mask has been left out; without it a case whose cap never
    // took effect would pass unnoticed.
    bool capped = false;
    for (const auto& epoch : run.observations.epochs) {
      ASSERT_LE(epoch.records.size(), c.cap);
      std::set<int> written;
      // Above any possible sine, so the first record always replaces it.
      double lowest_written = 2.0;
      for (const auto& record : epoch.records) {
        written.insert(record.prn);
        const SatelliteOrbit& orbit = run.satellites.at(static_cast<std::size_t>(record.prn) - 1);
        // Height is ranked at the first station only. Rounding to a whole second serves both
        // cases, whose intervals differ, as long as the epochs fall on whole seconds.
        lowest_written =
            std::min(lowest_written,
                     geometry(orbit, std::round(epoch.tags[0]), run.stations[0]).sin_elevation);
      }
      // Read back from the truth file because the second case leaves the mask at its default.
      const double mask = truth_number(run.truth, "mask_degrees");
      for (const SatelliteOrbit& orbit : run.satellites) {
        if (written.count(orbit.prn) == 1) continue;
        const Geometry one = geometry(orbit, std::round(epoch.tags[0]), run.stations[0]);
        const Geometry two = geometry(orbit, std::round(epoch.tags[1]), run.stations[1]);
        const double sin_mask = std::sin(mask * M_PI / 180.0);
        if (one.sin_elevation < sin_mask || two.sin_elevation < sin_mask) continue;
        // A satellite above the mask was left out: only because the cap was reached, and it
        // is lower than every satellite written.
        capped = true;
        EXPECT_EQ(epoch.records.size(), c.cap);
        EXPECT_LT(one.sin_elevation, lowest_written);
      }
    }
    EXPECT_TRUE(capped);
    EXPECT_GT(truth_number(run.truth, "epochs_capped"), 0.0);
  }
}

TEST(SimModel, AbsentObservationsTakeAStationsWholeSet) {
  ScratchDir scratch;
  const SimulatedRun run = simulate({"--absent", "0.2", "--span", "2h"});
  int sets = 0, absent = 0;
  for (const auto& epoch : run.observations.epochs) {
    for (const auto& record : epoch.records) {
      for (int s = 0; s < 2; ++s) {
        // A value above 99999999.0 marks an absent observation. The other three quantities of the
        // same station, at indices 2q + s, must then be absent too, while the other station is
        // judged separately.
        const bool code_absent = record.values[s] > 99999999.0;
        for (int q = 1; q < 4; ++q) EXPECT_EQ(record.values[2 * q + s] > 99999999.0, code_absent);
        absent += code_absent ? 1 : 0;
        ++sets;
      }
    }
  }
  // The truth file counts one set per satellite and station, not four single values.
  EXPECT_EQ(absent, static_cast<int>(truth_number(run.truth, "absent_observation_sets")));
  EXPECT_NEAR(static_cast<double>(absent) / sets, 0.2, 0.03);
}

TEST(SimModel, TheOrbitFileHoldsTheModelPositionsAndClocks) {
  ScratchDir scratch;
  ASSERT_EQ(run_sim({"--seed", "5", "out"}).exit_status, 0);
  // The run is given no satellite count, so 30 here must match the simulator's default, and the
  // seed must match the one passed above.
  const std::vector<SatelliteOrbit> satellites = make_constellation(30, 5);
  const std::vector<std::string> lines = split_lines(read_file("out/orbit.sp3"));
  // Starts one step early so that the first epoch line brings t to 0; each position line then uses
  // the time of the epoch line before it.
  double t = -900.0;
  int positions = 0;
  // The first 22 lines are the SP3 header.
  for (std::size_t i = 22; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line[0] == '*') t += 900.0;
    if (line[0] != 'P') continue;
    const SatelliteOrbit& orbit =
        satellites.at(static_cast<std::size_t>(columns_value(line, 2, 4)) - 1);
    const Vector model = earth_fixed_position(orbit, t);
    // The file holds kilometres, and microseconds for the clock, with six decimals: 0.5e-6 is half
    // the last digit and 1e-11 allows for arithmetic.
    EXPECT_NEAR(columns_value(line, 5, 18), model.x / 1000.0, 0.5e-6 + 1e-11);
    EXPECT_NEAR(columns_value(line, 19, 32), model.y / 1000.0, 0.5e-6 + 1e-11);
    EXPECT_NEAR(columns_value(line, 33, 46), model.z / 1000.0, 0.5e-6 + 1e-11);
    EXPECT_NEAR(columns_value(line, 47, 60), satellite_clock(orbit, t) * 1e6, 0.5e-6 + 1e-11);
    ++positions;
  }
  EXPECT_EQ(positions, 96 * 30);
}

TEST(SimModel, TheModelOrbitsAreGpsLike) {
  const std::vector<SatelliteOrbit> satellites = make_constellation(24, 1);
  ASSERT_EQ(satellites.size(), 24u);
  // One orbital period, about 43082 s. In inertial space the satellite must be back at its
  // starting point after it.
  const double half_sidereal_day = M_PI / OMEGA;
  for (const SatelliteOrbit& orbit : satellites) {
    SCOPED_TRACE(orbit.prn);
    // Inclination from the angular momentum of two nearby positions.
    const Vector a = inertial_position(orbit, 1000.0);
    const Vector b = inertial_position(orbit, 1001.0);
    // Both positions lie in the orbital plane, so their cross product is normal to it, and the
    // angle of that normal to the z axis is the inclination.
    const Vector h = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    const double inclination =
        std::acos(h.z / std::sqrt(h.x * h.x + h.y * h.y + h.z * h.z)) * 180.0 / M_PI;
    EXPECT_NEAR(inclination, 55.0, 1e-9);
    const Vector later = inertial_position(orbit, 1000.0 + half_sidereal_day);
    EXPECT_NEAR(later.x, a.x, 1e-4);
    EXPECT_NEAR(later.y, a.y, 1e-4);
    EXPECT_NEAR(later.z, a.z, 1e-4);
    const double radius = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    // Allows 0.91 percent, about 242 km, either side of the nominal radius.
    EXPECT_NEAR(radius, 26560000.0, 26560000.0 * 0.0091);
    // Offsets may have either sign. At 10 microseconds the clock term is already 3 km of range, so
    // a test that dropped it could not pass by chance.
    EXPECT_GE(std::fabs(orbit.clock_offset_at_zero), 10e-6);
    EXPECT_LE(std::fabs(orbit.clock_offset_at_zero), 90e-6);
  }
}

// Arguments as typed on the command line, with the orbit file's expected epoch count and its
// interval in seconds. Nothing is run or written for these cases.
struct PlanCase {
  const char* name;
  std::vector<std::string> arguments;
  int epochs;
  std::int64_t interval;
};

TEST(SimModel, TheOrbitFileCoversTheSpanWithFourEpochsToSpare) {
  // At 900 s, 192 epochs reach 191 * 900 = 171900 s, short of two days, so the interval grows: 191
  // * 948 = 181068 s covers 172800 s plus eight steps of 948 s.
  const std::vector<PlanCase> cases = {
      {"the day's file", {"d"}, 96, 900},
      {"thirty hours", {"--span", "30h", "d"}, 192, 900},
      {"two days at one second", {"--span", "48h", "--interval", "1", "d"}, 192, 948},
      {"given interval", {"--orbit-interval", "300", "--span", "6h", "d"}, 96, 300},
      {"given epochs", {"--orbit-epochs", "20", "--span", "1h", "d"}, 20, 900},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.name);
    SimOptions options;
    CommandLineAction action = CommandLineAction::RUN;
    std::string error;
    ASSERT_TRUE(parse_command_line(c.arguments, options, action, error)) << error;
    Scenario scenario;
    ASSERT_TRUE(plan_scenario(options, scenario, error)) << error;
    EXPECT_EQ(scenario.orbit.epochs, c.epochs);
    EXPECT_EQ(scenario.orbit.interval, c.interval);
    const double step = static_cast<double>(scenario.orbit.interval);
    const double first = static_cast<double>(scenario.orbit.first_time);
    const double last = first + (scenario.orbit.epochs - 1) * step;
    // The start needs one second more than four steps, as signals received at the first epoch left
    // the satellites slightly earlier.
    EXPECT_LE(first, scenario.first_time - 4.0 * step - 1.0);
    EXPECT_GE(last, scenario.last_time + 4.0 * step);
  }
}

TEST(SimModel, CalendarAndGeodeticConversionsMatchKnownValues) {
  EXPECT_EQ(modified_julian_day({2002, 3, 10}), 52343);
  EXPECT_EQ(modified_julian_day({2024, 3, 10}), 60379);
  EXPECT_EQ(modified_julian_day({1980, 1, 6}), 44244);
  // The range runs from 1899 to 2105 and so crosses 1900 and 2100, which are not leap years, and
  // 2000, which is. A step of 37 days lands on varying days and months.
  for (std::int64_t mjd = 15000; mjd < 90000; mjd += 37) {
    EXPECT_EQ(modified_julian_day(date_of_modified_julian_day(mjd)), mjd);
  }
  const GpsWeekTime week = gps_week_time(60379 + 3, 3600.0);
  // 60382 is 16138 days after 44244, the start of GPS time: 2305 weeks and 3 days. The week is the
  // full count, not reduced modulo 1024.
  EXPECT_EQ(week.week, 2305);
  EXPECT_EQ(week.seconds_of_week, 3.0 * 86400.0 + 3600.0);

  Geodetic point;
  ASSERT_TRUE(cartesian_to_geodetic({4449028.1589, 784483.7023, 4487419.1195}, point));
  EXPECT_NEAR(point.latitude * 180.0 / M_PI, 45.0, 1e-9);
  EXPECT_NEAR(point.longitude * 180.0 / M_PI, 10.0, 1e-9);
  EXPECT_NEAR(point.height, 100.0, 1e-4);
  for (double latitude : {-89.0, -47.5, 0.0, 12.25, 60.0, 89.0}) {
    SCOPED_TRACE(latitude);
    // A longitude of 2 rad has negative x, so a conversion that ignored the quadrant would fail.
    const Geodetic start = {latitude * M_PI / 180.0, 2.0, 1234.5};
    Geodetic back;
    ASSERT_TRUE(cartesian_to_geodetic(geodetic_to_cartesian(start), back));
    // On the ground 1e-13 rad is under a micrometre, so the inverse must converge fully at each
    // latitude, including those one degree from the poles.
    EXPECT_NEAR(back.latitude, start.latitude, 1e-13);
    EXPECT_NEAR(back.longitude, start.longitude, 1e-13);
    EXPECT_NEAR(back.height, start.height, 1e-6);
  }
}

}  // namespace
}  // namespace dovra::sim
