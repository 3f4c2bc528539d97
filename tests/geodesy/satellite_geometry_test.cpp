// Tests of the transmission-time iteration, the Earth-rotation correction and their failures.
#include "geodesy/satellite_geometry.hpp"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/constants.hpp"

namespace dovra {
namespace {

constexpr Vec3 STATION{6378137.0, 0.0, 0.0};

// A loaded table of nine rows at 900 s from TimeTag 0 in which `satellite` sits at
// x = x0 + x_rate x t on the x axis with clock clock_rate x t (both exact in every row).
OrbitTable table_on_the_x_axis(std::int32_t satellite, double x0, double x_rate,
                               double clock_rate) {
  OrbitTable table;
  reset_orbit_table(table, 9);
  table.first_time = 0.0;
  table.last_time = 7200.0;
  table.interval = 900.0;
  table.last_window_row = 1;
  table.last_window_time = 0.0;
  for (std::int32_t k = 1; k <= 9; ++k) {
    double t = static_cast<double>(k - 1) * 900.0;
    store_orbit_record(k, satellite, x0 + x_rate * t, 0.0, 0.0, clock_rate * t, table);
  }
  return table;
}

TEST(SatelliteGeometry, CorrectsAFixedSatelliteForTheEarthsRotation) {
  // Straight overhead at 20181863 m; the Earth turns by 4.909012e-6 rad during the 0.0673 s of
  // travel, which moves the satellite 130 m to the west.
  const OrbitTable table = table_on_the_x_axis(9, 26560000.0, 0.0, 0.0);
  struct Case {
    std::string name;
    double pseudorange;
  };
  // With the satellite fixed, the pseudorange only moves the second transmission time.
  const std::vector<Case> cases = {{"consistent pseudorange", 20181863.0},
                                   {"missing-value marker as pseudorange", 99999999.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SatelliteGeometry geometry;
    std::feclearexcept(FE_ALL_EXCEPT);
    ASSERT_TRUE(satellite_geometry(9, table, 3600.0, STATION, c.pseudorange, geometry));
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID), 0);
    EXPECT_NEAR(geometry.line_of_sight.x, 20181863.0, 1e-6);
    EXPECT_NEAR(geometry.line_of_sight.y, -130.3834, 5e-5);
    EXPECT_EQ(geometry.line_of_sight.z, 0.0);
    EXPECT_NEAR(geometry.range, 20181863.0004, 5e-5);
  }
}

TEST(SatelliteGeometry, MakesExactlyTwoPassesTheFirstAtTravelTimeBeforeReceipt) {
  // The satellite clock runs 0.1 s per second, so each pass moves the next transmission time
  // by a tenth of its own: T2 = t - P / c - 0.1 x T1. The satellite moves 10 m/s along x, so the
  // final line of sight shows T2, and from it T1. A third pass would move T2 by 36 s.
  const OrbitTable table = table_on_the_x_axis(12, 26560000.0, 10.0, 0.1);
  const double t = 3600.0;
  const double pseudorange = 20181863.0;
  SatelliteGeometry geometry;
  ASSERT_TRUE(satellite_geometry(12, table, t, STATION, pseudorange, geometry));

  const double second_time = (geometry.line_of_sight.x + STATION.x - 26560000.0) / 10.0;
  const double first_time = (t - pseudorange / SPEED_OF_LIGHT - second_time) / 0.1;
  EXPECT_NEAR(first_time, t - 0.075, 1e-6);

  const double expected_second_time = t - pseudorange / SPEED_OF_LIGHT - 0.1 * (t - 0.075);
  EXPECT_NEAR(second_time, expected_second_time, 1e-7);
  const double xs = 26560000.0 + 10.0 * expected_second_time;
  const double theta = EARTH_ROTATION_RATE * ((xs - STATION.x) / SPEED_OF_LIGHT);
  EXPECT_NEAR(geometry.line_of_sight.y, -theta * xs, 1e-6);
  EXPECT_NEAR(geometry.range,
              std::sqrt((xs - STATION.x) * (xs - STATION.x) + (theta * xs) * (theta * xs)), 1e-6);
}

TEST(SatelliteGeometry, FailsWhenEitherInterpolationFails) {
  const OrbitTable table = table_on_the_x_axis(3, 26560000.0, 0.0, 0.0);
  struct Case {
    std::string name;
    std::int32_t satellite;
    double receive_time;
    double pseudorange;
    bool succeeds;
  };
  const std::vector<Case> cases = {
      // The first pass interpolates at exactly first_time, the second 0.08 s later than that.
      {"first pass at the first row, second inside", 3, 0.075, 0.07 * SPEED_OF_LIGHT, true},
      {"first pass before the first row", 3, 0.0749, 0.07 * SPEED_OF_LIGHT, false},
      {"second pass before the first row", 3, 0.075, 0.08 * SPEED_OF_LIGHT, false},
      {"both passes just before the last row", 3, 7200.0, 0.07 * SPEED_OF_LIGHT, true},
      {"second pass after the last row", 3, 7200.0, -0.01 * SPEED_OF_LIGHT, false},
      {"satellite without data", 4, 3600.0, 20181863.0, false},
      {"satellite number outside the table", 33, 3600.0, 20181863.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SatelliteGeometry geometry;
    EXPECT_EQ(
        satellite_geometry(c.satellite, table, c.receive_time, STATION, c.pseudorange, geometry),
        c.succeeds);
  }
}

}  // namespace
}  // namespace dovra
