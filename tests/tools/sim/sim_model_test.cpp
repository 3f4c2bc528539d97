// The simulator's physics checked from outside: code ranges minus the clock terms reproduce a
// light-time geometry computed here independently, the orbit file holds the model, the
// elevation mask and the satellite cap select the right satellites, the noise has its spread.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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
using testing::C;
using testing::columns;
using testing::columns_value;
using testing::geometry;
using testing::Geometry;
using testing::grid_time;
using testing::integer;
using testing::number;
using testing::OMEGA;
using testing::read_observation_file;
using testing::read_truth_file;
using testing::REFERENCE_MJD;
using testing::run_sim;
using testing::simulate;
using testing::SimulatedRun;
using testing::split_lines;
using testing::Station;
using testing::time_units;
using testing::truth_number;
using testing::UNITS_PER_SECOND;

// With the noise switched off, a code must equal range + C × (receiver clock − satellite clock).
// The test removes the clock part and compares the rest with a range worked out by the test
// support code.
TEST(SimModel, CodeRangesMinusTheClockTermsAreTheLightTimeRanges) {
  ScratchDir scratch;
  const SimulatedRun run = simulate({"--sigma", "0", "--span", "20m", "--interval", "10"});
  double worst = 0.0;
  int checked = 0;
  for (const auto& epoch : run.observations.epochs) {
    for (int s = 0; s < 2; ++s) {
      // The signal is received at the grid time, while the tag carries the receiver's clock error
      // as well. Their difference is therefore the receiver clock that went into the code.
      const double t = grid_time(epoch.tags[s], 10.0);
      const double receiver_clock = epoch.tags[s] - t;
      for (const auto& record : epoch.records) {
        // Satellites are stored in order of their number starting at 1, so number n is at index n
        // − 1.
        const SatelliteOrbit& orbit = run.satellites.at(static_cast<std::size_t>(record.prn) - 1);
        const Geometry g = geometry(orbit, t, run.stations[s]);
        const double code = record.values[s];
        // The satellite clock is taken at the moment of transmission, not of reception, because
        // that is when the signal was stamped.
        const double clock_term = C * (receiver_clock - satellite_clock(orbit, g.transmit_time));
        worst = std::max(worst, std::fabs(code - clock_term - g.range));
        // Without noise the second-frequency code equals the first.
        EXPECT_EQ(record.values[4 + s], code);
        ++checked;
      }
    }
  }
  // Guards against an empty or nearly empty run, in which `worst` would stay at zero and the test
  // would pass without having checked anything.
  EXPECT_GT(checked, 1000);
  // Four decimals in the file: 0.05 mm of rounding, plus the last bits of the arithmetic.
  EXPECT_LT(worst, 0.0001);
}

TEST(SimModel, TheLightTimeSolutionMeetsItsEquation) {
  const std::vector<SatelliteOrbit> satellites = make_constellation(32, 3);
  // The test does not look at the elevation, so the up vector need not be the true vertical at
  // this position.
  const Station station = {{4315616.6726, 606520.3694, 4642130.4657}, {0.0, 0.0, 1.0}};
  for (const SatelliteOrbit& orbit : satellites) {
    SCOPED_TRACE(orbit.prn);
    // Covers time zero, a fractional second, the day boundary and a time near the end of the
    // second day.
    for (double t : {0.0, 7200.5, 86400.0, 172799.0}) {
      // The solver takes the cosine and sine of the Earth's rotation angle at reception, not the
      // angle itself, so they must belong to the same t that is passed beside them.
      const double angle = EARTH_ROTATION_RATE * t;
      const SignalPath path = solve_signal_path(orbit, t, {std::cos(angle), std::sin(angle)},
                                                station.position, station.up);
      const Geometry g = geometry(orbit, t, station);
      EXPECT_NEAR(path.range, g.range, 1e-6);
      EXPECT_NEAR(path.transmit_time, g.transmit_time, 1e-13);
      // The defining equation of the light time: the range must equal the distance light covers in
      // the travel time that the solver returned.
      EXPECT_NEAR(path.range, C * path.travel_time, 1e-5);
      // Exact equality, because the returned clock has to be evaluated at the returned transmit
      // time and not at a value from an earlier iteration.
      EXPECT_EQ(path.satellite_clock, satellite_clock(orbit, path.transmit_time));
    }
  }
}

TEST(SimModel, CodeNoiseHasTheRequestedSpread) {
  ScratchDir scratch;
  // One-second epochs over ten minutes give 601 epochs for each of two stations, enough samples
  // for the statistics below.
  const SimulatedRun run = simulate({"--sigma", "2", "--span", "10m", "--interval", "1"});
  double sum = 0.0, sum_of_squares = 0.0;
  int count = 0;
  for (const auto& epoch : run.observations.epochs) {
    for (int s = 0; s < 2; ++s) {
      const double t = grid_time(epoch.tags[s], 1.0);
      for (const auto& record : epoch.records) {
        const SatelliteOrbit& orbit = run.satellites.at(static_cast<std::size_t>(record.prn) - 1);
        const Geometry g = geometry(orbit, t, run.stations[s]);
        // Taking the geometric range and both clock terms away from the code leaves only its
        // noise, plus the small rounding of the file.
        const double noise = record.values[s] - g.range -
                             C * (epoch.tags[s] - t - satellite_clock(orbit, g.transmit_time));
        sum += noise;
        sum_of_squares += noise * noise;
        ++count;
      }
    }
  }
  ASSERT_GT(count, 5000);
  const double mean = sum / count;
  EXPECT_NEAR(mean, 0.0, 0.1);
  // With more than 5000 samples of spread 2 m, the mean is uncertain by less than 0.03 m and the
  // spread by about 0.02 m. A tolerance of 0.1 m is thus several times the expected scatter.
  EXPECT_NEAR(std::sqrt(sum_of_squares / count - mean * mean), 2.0, 0.1);
}

TEST(SimModel, TheMaskKeepsExactlyTheSatellitesAboveItAtBothStations) {
  ScratchDir scratch;
  // The cap equals the number of satellites, so it can never remove one and the mask alone decides
  // what is written.
  const SimulatedRun run = simulate({"--mask", "30", "--satellites", "32", "--max-satellites", "32",
                                     "--span", "2h", "--interval", "60"});
  // Sines are compared in place of angles. The sine grows steadily from −90 to 90 degrees, so the
  // order is the same and no arcsine is needed.
  const double sin_mask = std::sin(30.0 * M_PI / 180.0);
  int epochs = 0;
  for (const auto& epoch : run.observations.epochs) {
    std::set<int> written;
    for (const auto& record : epoch.records) written.insert(record.prn);
    for (const SatelliteOrbit& orbit : run.satellites) {
      SCOPED_TRACE(orbit.prn);
      bool above = true;
      // A satellite within 1e-9 of the limit may fall on either side because of the last bits of
      // the arithmetic, so it is left out of the comparison.
      bool near_mask = false;
      for (int s = 0; s < 2; ++s) {
        const Geometry g = geometry(orbit, grid_time(epoch.tags[s], 60.0), run.stations[s]);
        above = above && g.sin_elevation >= sin_mask;
        near_mask = near_mask || std::fabs(g.sin_elevation - sin_mask) < 1e-9;
      }
      if (!near_mask) {
        // Checks both directions: no satellite below the mask is written, and none above it at
        // both stations is missing.
        EXPECT_EQ(written.count(orbit.prn) == 1, above);
      }
    }
    ++epochs;
  }
  EXPECT_EQ(epochs, 121);
}

TEST(SimModel, AtMostTheCapOfSatellitesIsWrittenTheHighestFirst) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    std::size_t cap;
  };
  // Mask 0 with 32 satellites in the first case, and a cap of eight in the second, make sure that
  // more satellites are visible than may be written.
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
    bool capped = false;
    for (const auto& epoch : run.observations.epochs) {
      ASSERT_LE(epoch.records.size(), c.cap);
      std::set<int> written;
      // Higher than any sine, so the first satellite written replaces it.
      double lowest_written = 2.0;
      for (const auto& record : epoch.records) {
        written.insert(record.prn);
        const SatelliteOrbit& orbit = run.satellites.at(static_cast<std::size_t>(record.prn) - 1);
        // The grid falls on whole seconds and the tags miss it by only milliseconds, so rounding a
        // tag gives back the grid time.
        lowest_written =
            std::min(lowest_written,
                     geometry(orbit, std::round(epoch.tags[0]), run.stations[0]).sin_elevation);
      }
      // Read from the truth file because the second case leaves the mask at the simulator's
      // default.
      const double mask = truth_number(run.truth, "mask_degrees");
      for (const SatelliteOrbit& orbit : run.satellites) {
        if (written.count(orbit.prn) == 1) continue;
        const Geometry one = geometry(orbit, std::round(epoch.tags[0]), run.stations[0]);
        const Geometry two = geometry(orbit, std::round(epoch.tags[1]), run.stations[1]);
        const double sin_mask = std::sin(mask * M_PI / 180.0);
        // A satellite below the mask at either station was rightly left out, so only those visible
        // from both stations are examined further.
        if (one.sin_elevation < sin_mask || two.sin_elevation < sin_mask) continue;
        // A satellite above the mask was left out: only because the cap was reached, and it
        // is lower than every satellite written.
        capped = true;
        EXPECT_EQ(epoch.records.size(), c.cap);
        // Satellites are ranked by their elevation at station 1 alone; station 2 counts only for
        // the mask.
        EXPECT_LT(one.sin_elevation, lowest_written);
      }
    }
    // If the cap were never reached, the checks inside the loop would not have run at all.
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
        const bool code_absent = record.values[s] > 99999999.0;
        // When the first code of a station is absent, its other three quantities must be too, and
        // when it is present they must be present. Readers may therefore test the first code
        // alone.
        for (int q = 1; q < 4; ++q) EXPECT_EQ(record.values[2 * q + s] > 99999999.0, code_absent);
        absent += code_absent ? 1 : 0;
        ++sets;
      }
    }
  }
  // The truth file counts sets, one per satellite, station and epoch, not single values.
  EXPECT_EQ(absent, static_cast<int>(truth_number(run.truth, "absent_observation_sets")));
  EXPECT_NEAR(static_cast<double>(absent) / sets, 0.2, 0.03);
}

TEST(SimModel, TheOrbitFileHoldsTheModelPositionsAndClocks) {
  ScratchDir scratch;
  ASSERT_EQ(run_sim({"--seed", "5", "out"}).exit_status, 0);
  // Must repeat the run's seed and the simulator's default of 30 satellites, or the model would be
  // a different constellation.
  const std::vector<SatelliteOrbit> satellites = make_constellation(30, 5);
  const std::vector<std::string> lines = split_lines(read_file("out/orbit.sp3"));
  // Starts one step early because the first epoch line adds 900 s and brings it to zero.
  double t = -900.0;
  int positions = 0;
  for (std::size_t i = 22; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line[0] == '*') t += 900.0;
    if (line[0] != 'P') continue;
    const SatelliteOrbit& orbit =
        satellites.at(static_cast<std::size_t>(columns_value(line, 2, 4)) - 1);
    const Vector model = earth_fixed_position(orbit, t);
    // The file has kilometres with six decimals, so rounding accounts for half a unit of the
    // sixth, 0.5 mm; the 1e-11 is for the arithmetic. The clock below has the same tolerance in
    // microseconds.
    EXPECT_NEAR(columns_value(line, 5, 18), model.x / 1000.0, 0.5e-6 + 1e-11);
    EXPECT_NEAR(columns_value(line, 19, 32), model.y / 1000.0, 0.5e-6 + 1e-11);
    EXPECT_NEAR(columns_value(line, 33, 46), model.z / 1000.0, 0.5e-6 + 1e-11);
    EXPECT_NEAR(columns_value(line, 47, 60), satellite_clock(orbit, t) * 1e6, 0.5e-6 + 1e-11);
    ++positions;
  }
  // Shows that the loop met a line for each satellite at each epoch, and so did not pass by
  // skipping lines.
  EXPECT_EQ(positions, 96 * 30);
}

TEST(SimModel, TheModelOrbitsAreGpsLike) {
  const std::vector<SatelliteOrbit> satellites = make_constellation(24, 1);
  ASSERT_EQ(satellites.size(), 24u);
  // Half a turn of the Earth, about 43082 s, is the time a GPS orbit takes for one revolution.
  const double half_sidereal_day = M_PI / OMEGA;
  for (const SatelliteOrbit& orbit : satellites) {
    SCOPED_TRACE(orbit.prn);
    // Inclination from the angular momentum of two nearby positions.
    const Vector a = inertial_position(orbit, 1000.0);
    const Vector b = inertial_position(orbit, 1001.0);
    // The cross product of two positions is perpendicular to the orbital plane, and its z
    // component divided by its length is the cosine of the inclination.
    const Vector h = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    const double inclination =
        std::acos(h.z / std::sqrt(h.x * h.x + h.y * h.y + h.z * h.z)) * 180.0 / M_PI;
    EXPECT_NEAR(inclination, 55.0, 1e-9);
    // In the inertial frame the orbit does not turn with the Earth, so after one revolution the
    // satellite must be back at the same point.
    const Vector later = inertial_position(orbit, 1000.0 + half_sidereal_day);
    EXPECT_NEAR(later.x, a.x, 1e-4);
    EXPECT_NEAR(later.y, a.y, 1e-4);
    EXPECT_NEAR(later.z, a.z, 1e-4);
    const double radius = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    EXPECT_NEAR(radius, 26560000.0, 26560000.0 * 0.0091);
    EXPECT_GE(std::fabs(orbit.clock_offset_at_zero), 10e-6);
    EXPECT_LE(std::fabs(orbit.clock_offset_at_zero), 90e-6);
  }
}

// The arguments to parse and the number and spacing of orbit epochs, in seconds, that the plan
// must arrive at.
struct PlanCase {
  const char* name;
  std::vector<std::string> arguments;
  int epochs;
  std::int64_t interval;
};

TEST(SimModel, TheOrbitFileCoversTheSpanWithFourEpochsToSpare) {
  // A day at 900 s takes 96 epochs, and longer spans take 192. These have 191 steps, eight of them
  // for the margins; the other 183 cover only 164700 s at 900 s spacing. A 48-hour span of 172800
  // s therefore needs a step above 944 s.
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
    // n epochs have n − 1 steps between them.
    const double last = first + (scenario.orbit.epochs - 1) * step;
    // The start has to clear the four steps by one more second, because signals received at the
    // first epoch were sent slightly before it.
    EXPECT_LE(first, scenario.first_time - 4.0 * step - 1.0);
    EXPECT_GE(last, scenario.last_time + 4.0 * step);
  }
}

TEST(SimModel, CalendarAndGeodeticConversionsMatchKnownValues) {
  EXPECT_EQ(modified_julian_day({2002, 3, 10}), 52343);
  EXPECT_EQ(modified_julian_day({2024, 3, 10}), 60379);
  EXPECT_EQ(modified_julian_day({1980, 1, 6}), 44244);
  // Stepping by 37 days lands on varied days of the month and crosses many leap years; converting
  // there and back must return the same day number.
  for (std::int64_t mjd = 15000; mjd < 90000; mjd += 37) {
    EXPECT_EQ(modified_julian_day(date_of_modified_julian_day(mjd)), mjd);
  }
  // Three days after the Sunday on which week 2305 begins, so the week number stays and only the
  // seconds advance.
  const GpsWeekTime week = gps_week_time(60379 + 3, 3600.0);
  EXPECT_EQ(week.week, 2305);
  EXPECT_EQ(week.seconds_of_week, 3.0 * 86400.0 + 3600.0);

  Geodetic point;
  ASSERT_TRUE(cartesian_to_geodetic({4449028.1589, 784483.7023, 4487419.1195}, point));
  EXPECT_NEAR(point.latitude * 180.0 / M_PI, 45.0, 1e-9);
  EXPECT_NEAR(point.longitude * 180.0 / M_PI, 10.0, 1e-9);
  // The input coordinates are given to 0.1 mm, so the height cannot be expected to agree any
  // better.
  EXPECT_NEAR(point.height, 100.0, 1e-4);
  // Takes in both hemispheres, the equator, and latitudes close to the poles, where the distance
  // from the Earth's axis becomes small.
  for (double latitude : {-89.0, -47.5, 0.0, 12.25, 60.0, 89.0}) {
    SCOPED_TRACE(latitude);
    const Geodetic start = {latitude * M_PI / 180.0, 2.0, 1234.5};
    Geodetic back;
    ASSERT_TRUE(cartesian_to_geodetic(geodetic_to_cartesian(start), back));
    EXPECT_NEAR(back.latitude, start.latitude, 1e-13);
    EXPECT_NEAR(back.longitude, start.longitude, 1e-13);
    EXPECT_NEAR(back.height, start.height, 1e-6);
  }
}

// The GPS user algorithm for a satellite's Earth-fixed position from broadcast elements.
struct Ephemeris {
  int prn = 0;
  // Reference time of the clock as a whole number of units of 1 / UNITS_PER_SECOND s.
  std::int64_t toc_units = 0;
  // Clock bias, drift and drift rate, from the first line of the record.
  double clock[3] = {};
  // Indexed by the seven lines that follow the first and by the four fields on each, so
  // orbit[1][3] is the square root of the semi-major axis and orbit[2][0] the reference time.
  double orbit[7][4] = {};
};

// Broadcast elements are defined together with these constants. Other values for the Earth's
// gravity or rotation would move the computed position away from the intended orbit.
constexpr double MU = 3.986005e14;               // m³/s²
constexpr double OMEGA_EARTH = 7.2921151467e-5;  // rad/s

Vector broadcast_position(const Ephemeris& ephemeris, double tk) {
  const auto& o = ephemeris.orbit;
  const double a = o[1][3] * o[1][3];
  const double n = std::sqrt(MU / (a * a * a)) + o[0][2];
  const double mean_anomaly = o[0][3] + n * tk;
  const double e = o[1][1];
  double eccentric = mean_anomaly;
  // Solves Kepler's equation by fixed-point iteration. Each pass shrinks the error by about the
  // factor e, so for the nearly circular GPS orbits 30 passes are far more than double precision
  // needs.
  for (int pass = 0; pass < 30; ++pass) eccentric = mean_anomaly + e * std::sin(eccentric);
  // atan2 keeps the true anomaly in the right quadrant over the whole revolution.
  const double nu =
      std::atan2(std::sqrt(1.0 - e * e) * std::sin(eccentric), std::cos(eccentric) - e);
  const double phi = nu + o[3][2];
  // The harmonic corrections to the argument of latitude, radius and inclination all depend on
  // twice the uncorrected angle phi, so phi must not be replaced by u in the lines below.
  const double u = phi + o[1][2] * std::sin(2 * phi) + o[1][0] * std::cos(2 * phi);
  const double r = a * (1.0 - e * std::cos(eccentric)) + o[0][1] * std::sin(2 * phi) +
                   o[3][1] * std::cos(2 * phi);
  const double i =
      o[3][0] + o[2][3] * std::sin(2 * phi) + o[2][1] * std::cos(2 * phi) + o[4][0] * tk;
  // Subtracting the Earth's rotation, both since the reference time and from the start of the week
  // up to it, makes the result Earth-fixed.
  const double node = o[2][2] + (o[3][3] - OMEGA_EARTH) * tk - OMEGA_EARTH * o[2][0];
  const double x = r * std::cos(u), y = r * std::sin(u);
  return {x * std::cos(node) - y * std::cos(i) * std::sin(node),
          x * std::sin(node) + y * std::cos(i) * std::cos(node), y * std::sin(i)};
}

TEST(SimRinex, NavigationEphemeridesGiveBackTheModelOrbitsAndClocks) {
  // The run below names neither a satellite count nor a seed, so the test relies on the
  // simulator's defaults being 30 and 1.
  const std::vector<SatelliteOrbit> model = make_constellation(30, 1);
  for (const int version : {2, 3}) {
    SCOPED_TRACE(version);
    ScratchDir scratch;
    const auto result =
        run_sim({"--rinex", std::to_string(version), "--rinex-nav", "--span", "2h", "out"});
    ASSERT_EQ(result.exit_status, 0) << result.standard_error;
    const std::string name =
        version == 2 ? "out/brdc0700.24n" : "out/BRDC00XXX_U_20240700200_02H_GN.rnx";
    const std::vector<std::string> lines = split_lines(read_file(name));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(columns(lines[0], 1, 9), version == 2 ? "     2.11" : "     3.04");
    EXPECT_EQ(columns(lines[0], 21, 21), "N");
    std::size_t i = 0;
    while (i < lines.size() && columns(lines[i], 61, 80) != "END OF HEADER") ++i;
    ++i;
    // Each ephemeris takes eight lines. If END OF HEADER is missing, i ends one past the size, the
    // unsigned difference wraps, and its remainder of 7 fails here.
    ASSERT_EQ((lines.size() - i) % 8, 0u);
    std::vector<Ephemeris> ephemerides;
    for (; i + 8 <= lines.size(); i += 8) {
      Ephemeris ephemeris;
      std::string first = lines[i];
      // Fortran writes the exponent with a D, which is turned into an E before the fields are
      // converted to numbers.
      for (char& ch : first) ch = ch == 'D' ? 'E' : ch;
      // RINEX 3 puts a system letter in front and has a four-digit year, so its fields begin one
      // column later than those of RINEX 2; in both they are 19 columns wide.
      const std::size_t start = version == 2 ? 22 : 23;
      if (version == 2) {
        ephemeris.prn = integer(columns(first, 1, 2));
        ephemeris.toc_units =
            time_units(2000 + integer(columns(first, 4, 5)), integer(columns(first, 7, 8)),
                       integer(columns(first, 10, 11)), integer(columns(first, 13, 14)),
                       integer(columns(first, 16, 17)), 0);
      } else {
        EXPECT_EQ(first[0], 'G');
        ephemeris.prn = integer(columns(first, 2, 3));
        ephemeris.toc_units =
            time_units(integer(columns(first, 5, 8)), integer(columns(first, 10, 11)),
                       integer(columns(first, 13, 14)), integer(columns(first, 16, 17)),
                       integer(columns(first, 19, 20)), 0);
      }
      for (std::size_t k = 0; k < 3; ++k) {
        ephemeris.clock[k] = number(first.substr(start + 19 * k, 19));
      }
      for (std::size_t row = 0; row < 7; ++row) {
        std::string line = lines[i + 1 + row];
        for (char& ch : line) ch = ch == 'D' ? 'E' : ch;
        const std::size_t indent = version == 2 ? 3 : 4;
        for (std::size_t k = 0; k < 4; ++k) {
          ephemeris.orbit[row][k] = number(line.substr(indent + 19 * k, 19));
        }
      }
      ephemerides.push_back(ephemeris);
    }
    // Reference times every two hours over the orbit file (0h to 23:45): 0h to 24h.
    EXPECT_EQ(ephemerides.size(), 13u * 30u);

    const GpsWeekTime day_start = gps_week_time(REFERENCE_MJD, 0.0);
    double worst_position = 0.0;
    double worst_clock = 0.0;
    for (const Ephemeris& ephemeris : ephemerides) {
      const SatelliteOrbit& orbit = model.at(static_cast<std::size_t>(ephemeris.prn - 1));
      const double toc = static_cast<double>(ephemeris.toc_units / UNITS_PER_SECOND);
      // Reference time of the ephemeris as seconds since 0h of the reference date.
      const double toe = ephemeris.orbit[2][0] +
                         604800.0 * (ephemeris.orbit[4][2] - static_cast<double>(day_start.week)) -
                         day_start.seconds_of_week;
      // Clock and orbit must share one reference time, because the same tk is used for both below.
      // The orbit's time is first converted from week and seconds of week to seconds since 0h of
      // the reference date.
      EXPECT_EQ(toe, toc);
      EXPECT_EQ(ephemeris.orbit[0][0], ephemeris.orbit[5][3]);  // IODE = IODC
      // Reference times are two hours apart, so one hour to either side covers each moment for
      // which an ephemeris is the nearest one.
      for (double tk = -3600.0; tk <= 3600.0; tk += 300.0) {
        const Vector difference =
            broadcast_position(ephemeris, tk) - earth_fixed_position(orbit, toe + tk);
        worst_position = std::fmax(worst_position, length(difference));
        // Bias and drift alone have to reproduce the model's clock.
        const double clock = ephemeris.clock[0] + ephemeris.clock[1] * tk;
        worst_clock = std::fmax(worst_clock, std::fabs(clock - satellite_clock(orbit, toe + tk)));
      }
    }
    // 0.1 mm in position; the clock limit of 1e-15 s corresponds to 0.3 µm of light travel.
    EXPECT_LT(worst_position, 1e-4);
    EXPECT_LT(worst_clock, 1e-15);
  }
}

}  // namespace
}  // namespace dovra::sim
