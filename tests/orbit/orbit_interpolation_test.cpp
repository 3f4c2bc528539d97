// Tests of the nine-point Lagrange interpolation and of the window it is applied to.
#include "orbit/orbit_interpolation.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace dovra {
namespace {

constexpr int RAISING_FLAGS = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;

// A loaded table of `rows` epochs at `spacing` seconds from `first`, as the loader leaves it.
OrbitTable equally_spaced_table(std::int32_t rows, double spacing, double first = 0.0) {
  OrbitTable table;
  reset_orbit_table(table, rows);
  table.first_time = first;
  table.last_time = first + static_cast<double>(rows - 1) * spacing;
  table.interval = spacing;
  table.last_window_row = rows - 8;
  table.last_window_time = first + static_cast<double>(rows - 9) * spacing;
  return table;
}

// Fills every row of `satellite` with values that differ from one quantity to the next and are
// no low-degree polynomial of the row, so a wrong window or a mixed-up quantity shows.
void fill_satellite(OrbitTable& table, std::int32_t satellite) {
  for (std::int32_t k = 1; k <= table.row_stride; ++k) {
    double r = static_cast<double>(k);
    store_orbit_record(k, satellite, 2.0e7 + 1.0e5 * std::sin(0.3 * r),
                       1.5e7 - 2.0e5 * std::cos(0.2 * r), 3.0e6 + 1.0e3 * r * r * r,
                       1.0e-4 * std::sin(0.7 * r), table);
  }
}

TEST(LagrangeNinePoint, ReproducesPolynomialsOfDegreeEight) {
  struct Case {
    std::string name;
    std::function<double(double)> polynomial;
    double xi;
  };
  const std::vector<Case> cases = {
      {"squares inside the middle interval", [](double s) { return s * s; }, 4.25},
      {"squares near the window start", [](double s) { return s * s; }, 0.4},
      {"cubic near the window end", [](double s) { return 3.0 * s * s * s - s + 7.0; }, 7.75},
      {"degree eight", [](double s) { return std::pow(s - 4.0, 8) + 2.0 * s; }, 3.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<double, 9> f{};
    for (int i = 0; i < 9; ++i) f[static_cast<std::size_t>(i)] = c.polynomial(i);
    double expected = c.polynomial(c.xi);
    EXPECT_NEAR(lagrange_nine_point(c.xi, f.data()), expected, 1e-12 * (1.0 + std::fabs(expected)));
  }
  const std::array<double, 9> squares = {0, 1, 4, 9, 16, 25, 36, 49, 64};
  EXPECT_DOUBLE_EQ(lagrange_nine_point(4.25, squares.data()), 18.0625);
}

TEST(LagrangeNinePoint, KeepsTheProductFormsOrderOfOperations) {
  // A value pinned to the last bit: dividing by the denominator and the difference one after
  // the other, applying 1/24 to P first, dividing by 24 or summing backwards each change it.
  const std::array<double, 9> f = {20200000.123, 20210000.5, 20215000.25, 20216000.75, 20214000.0,
                                   20209000.125, 20201000.0, 20190000.5,  20176000.0};
  EXPECT_EQ(lagrange_nine_point(3.64855, f.data()), 20215037.000493765);
}

TEST(LagrangeNinePoint, ReturnsTheNodeValueWithinTheTolerance) {
  const std::array<double, 9> f = {0.1, 1.3, 2.7, 3.1, 4.9, 5.3, 6.1, 7.7, 8.3};
  struct Case {
    std::string name;
    double xi;
    double expected;
  };
  const std::vector<Case> cases = {
      {"first node", 0.0, 0.1},
      {"middle node just above", 4.0 + 0.9e-13, 4.9},
      {"middle node just below", 4.0 - 0.9e-13, 4.9},
      {"last node", 8.0, 8.3},
      {"last node within the tolerance", 8.0 + 0.9e-13, 8.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lagrange_nine_point(c.xi, f.data()), c.expected);
  }
}

TEST(LagrangeNinePointDeathTest, NodeOutsideTheWindowStops) {
  const std::array<double, 9> f{};
  EXPECT_EXIT(lagrange_nine_point(9.0, f.data()), ::testing::ExitedWithCode(88998 % 256), "");
  EXPECT_EXIT(lagrange_nine_point(-1.0 + 1e-14, f.data()), ::testing::ExitedWithCode(88998 % 256),
              "");
}

TEST(InterpolateOrbit, ChoosesTheWindowAroundTheTime) {
  OrbitTable table = equally_spaced_table(96, 900.0, 1000.0);
  fill_satellite(table, 7);
  struct Case {
    std::string name;
    double offset;  // t - first_time, s
    std::int32_t first_row;
    double xi;
  };
  const std::vector<Case> cases = {
      {"held at the start", 1000.0, 1, 1000.0 / 900.0},
      {"half-way to row 5 keeps rows 1..9", 3150.0, 1, 3.5},
      {"half-way to row 6 moves to rows 2..10", 4050.0, 2, 3.5},
      {"middle of the table", 40000.0, 41, (40000.0 - 36000.0) / 900.0},
      {"first time of the last window", 81450.0, 88, 3.5},
      {"held at the end", 84000.0, 88, (84000.0 - 78300.0) / 900.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vec3 p;
    double clock = 0.0;
    std::feclearexcept(FE_ALL_EXCEPT);
    ASSERT_TRUE(interpolate_orbit(7, table.first_time + c.offset, table, p, clock));
    EXPECT_EQ(std::fetestexcept(RAISING_FLAGS), 0);
    std::size_t window = orbit_cell(table, c.first_row, 7);
    // The shared products give each quantity exactly the bits of a single evaluation.
    EXPECT_EQ(p.x, lagrange_nine_point(c.xi, &table.x[window]));
    EXPECT_EQ(p.y, lagrange_nine_point(c.xi, &table.y[window]));
    EXPECT_EQ(p.z, lagrange_nine_point(c.xi, &table.z[window]));
    EXPECT_EQ(clock, lagrange_nine_point(c.xi, &table.clock[window]));
  }
}

TEST(InterpolateOrbit, ReturnsTheRowValuesAtEveryRowTime) {
  OrbitTable table = equally_spaced_table(96, 900.0, -450.0);
  fill_satellite(table, 32);
  for (std::int32_t k = 1; k <= 96; ++k) {
    SCOPED_TRACE("row " + std::to_string(k));
    Vec3 p;
    double clock = 0.0;
    ASSERT_TRUE(interpolate_orbit(32, table.first_time + (k - 1) * 900.0, table, p, clock));
    std::size_t c = orbit_cell(table, k, 32);
    EXPECT_EQ(p.x, table.x[c]);
    EXPECT_EQ(p.y, table.y[c]);
    EXPECT_EQ(p.z, table.z[c]);
    EXPECT_EQ(clock, table.clock[c]);
  }
}

TEST(InterpolateOrbit, GivesFalseAndLeavesTheOutputsUntouched) {
  OrbitTable table = equally_spaced_table(20, 900.0);
  fill_satellite(table, 1);
  fill_satellite(table, 32);
  // Satellite 2: row-1 position (0.05, 0.05, 0.05) m, 0.0075 m^2 from the geocentre: absent.
  fill_satellite(table, 2);
  store_orbit_record(1, 2, 0.05, 0.05, 0.05, 1e-5, table);
  // Satellite 3: nothing in row 1, data in every later row.
  fill_satellite(table, 3);
  store_orbit_record(1, 3, 0.0, 0.0, 0.0, 0.0, table);
  // Satellite 4: row 12 never filled.
  fill_satellite(table, 4);
  store_orbit_record(12, 4, 0.0, 0.0, 0.0, 0.0, table);
  // Satellite 6: row 14 a position line of zeros with a present clock (a line cut short).
  fill_satellite(table, 6);
  store_orbit_record(14, 6, 0.0, 0.0, 0.0, 1e-6, table);
  struct Case {
    std::string name;
    std::int32_t satellite;
    double t;
  };
  const std::vector<Case> cases = {
      {"one millisecond before the first row", 1, -0.001},
      {"one millisecond after the last row", 1, 17100.001},
      {"row-1 position at the geocentre", 2, 4000.0},
      {"no row-1 data, later rows filled", 3, 4000.0},
      {"no row-1 data, at a later row's time", 3, 9000.0},
      {"window rows 4..12 hold an absent row", 4, 6300.0},
      {"window rows 12..20 hold an absent row", 4, 17100.0},
      {"window rows 8..16 hold a geocentre row with a clock", 6, 10000.0},
      {"window rows 12..20 hold a geocentre row with a clock", 6, 17100.0},
      {"satellite number 0", 0, 4000.0},
      {"satellite number 33", 33, 4000.0},
      {"negative satellite number", -5, 4000.0},
      {"largest satellite number", std::numeric_limits<std::int32_t>::max(), 4000.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vec3 p{1.5, 2.5, 3.5};
    double clock = 4.5;
    EXPECT_FALSE(interpolate_orbit(c.satellite, c.t, table, p, clock));
    EXPECT_EQ(p.x, 1.5);
    EXPECT_EQ(p.y, 2.5);
    EXPECT_EQ(p.z, 3.5);
    EXPECT_EQ(clock, 4.5);
  }
}

TEST(InterpolateOrbit, UsesEverySatelliteWithDataInItsWindow) {
  OrbitTable table = equally_spaced_table(20, 900.0);
  fill_satellite(table, 1);
  // Row-1 position (0.1, 0.1, 0) m, 0.02 m^2 from the geocentre: the satellite has data.
  fill_satellite(table, 5);
  store_orbit_record(1, 5, 0.1, 0.1, 0.0, 0.0, table);
  // Satellite 4: row 12 never filled.
  fill_satellite(table, 4);
  store_orbit_record(12, 4, 0.0, 0.0, 0.0, 0.0, table);
  // Satellite 6: row 3 never filled, row 14 filled with a position at the geocentre and a
  // present clock: a window between them has data in every row.
  fill_satellite(table, 6);
  store_orbit_record(3, 6, 0.0, 0.0, 0.0, 0.0, table);
  store_orbit_record(14, 6, 0.0, 0.0, 0.0, 1e-6, table);
  struct Case {
    std::string name;
    std::int32_t satellite;
    double t;
  };
  const std::vector<Case> cases = {
      {"first row time", 1, 0.0},
      {"last row time", 1, 17100.0},
      {"row-1 position just beyond 0.01 m^2", 5, 4000.0},
      {"window rows 1..9 before the absent row", 4, 4000.0},
      {"window rows 5..13 between two rows without a position", 6, 7200.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vec3 p;
    double clock = 0.0;
    EXPECT_TRUE(interpolate_orbit(c.satellite, c.t, table, p, clock));
  }
}

TEST(InterpolateOrbitDeathTest, NodeBeyondTheLastWindowStops) {
  // Epoch times spanning more than (N - 1) x interval put the last window's abscissa past 8.
  OrbitTable table = equally_spaced_table(9, 900.0);
  fill_satellite(table, 1);
  table.last_time = 9000.0;
  Vec3 p;
  double clock = 0.0;
  EXPECT_EXIT(interpolate_orbit(1, 8100.0, table, p, clock),
              ::testing::ExitedWithCode(88998 % 256), "");
}

}  // namespace
}  // namespace dovra
