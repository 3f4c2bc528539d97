// Elevations at a station from the orbit table, against directions built in the station's own
// east-north-up axes, and the mask's verdicts.
#include "elevation_mask.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace dovra::merge {
namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double DISTANCE = 20000e3;  // m, station to satellite

// A table of `rows` epochs 900 s apart from `first`, with each satellite in `positions` (index
// = number) standing still, absent where the position is the geocentre.
OrbitProduct still_satellites(const std::vector<Vec3>& positions, int rows, GpsTime first) {
  OrbitProduct product;
  product.interval = 900 * NANOSECONDS_PER_SECOND;
  for (int k = 0; k < rows; ++k) {
    OrbitRow row;
    row.time = first + k * product.interval;
    for (std::size_t prn = 1; prn < positions.size(); ++prn) {
      const Vec3& p = positions[prn];
      row.entries[prn].listed = row.entries[prn].usable = p.x != 0.0 || p.y != 0.0 || p.z != 0.0;
      row.entries[prn].position = p;
    }
    product.rows.push_back(row);
  }
  return product;
}

Vec3 along(const Vec3& from, const Vec3& direction, double distance) {
  return {from.x + distance * direction.x, from.y + distance * direction.y,
          from.z + distance * direction.z};
}

TEST(ElevationMask, ElevationsFollowTheStationsHorizon) {
  const double s = std::sin(PI / 6.0);
  const double c = std::cos(PI / 6.0);
  // On the equator at longitude 0 the axes are exact: up = x, north = z, east = y.
  const Vec3 station{6378137.0 + 100.0, 0.0, 0.0};
  const std::vector<Vec3> satellites = {
      {},
      along(station, {1.0, 0.0, 0.0}, DISTANCE),  // G1 at the zenith
      along(station, {0.0, 0.0, 1.0}, DISTANCE),  // G2 on the horizon, due north
      along(station, {s, c, 0.0}, DISTANCE),      // G3 at 30 degrees, due east
      along(station, {-s, 0.0, -c}, DISTANCE),    // G4 30 degrees below the horizon, south
      {},                                         // G5 not in the table
  };
  const GpsTime first = gps_time({2021, 3, 19}, 0, 0, 0);
  const OrbitProduct orbits = still_satellites(satellites, 12, first);
  const ElevationFunction elevation = elevation_at(orbits, station);
  const GpsTime t = first + 3 * orbits.interval;
  const struct {
    int prn;
    double expected;
  } cases[] = {{1, PI / 2.0}, {2, 0.0}, {3, PI / 6.0}, {4, -PI / 6.0}};
  for (const auto& e : cases) {
    SCOPED_TRACE(e.prn);
    const auto got = elevation(e.prn, t);
    ASSERT_TRUE(got);
    EXPECT_NEAR(*got, e.expected, 1e-8);
  }
  EXPECT_FALSE(elevation(5, t));
  // The signal left 75 ms before the table's first epoch: no position to interpolate.
  EXPECT_FALSE(elevation(1, first));
  EXPECT_TRUE(elevation(1, first + NANOSECONDS_PER_SECOND));
}

TEST(ElevationMask, UpIsTheEllipsoidNormalNotTheGeocentricDirection) {
  // Latitude 45 degrees, longitude 90, height 0 on WGS 84: the normal is (0, cos 45, sin 45),
  // 0.19 degrees off the direction from the geocentre.
  const double a = 6378137.0;
  const double f = 1.0 / 298.257223563;
  const double e2 = f * (2.0 - f);
  const double phi = PI / 4.0;
  const double n = a / std::sqrt(1.0 - e2 * std::sin(phi) * std::sin(phi));
  const Vec3 station{0.0, n * std::cos(phi), n * (1.0 - e2) * std::sin(phi)};
  const Vec3 normal{0.0, std::cos(phi), std::sin(phi)};
  const GpsTime first = gps_time({2021, 3, 19}, 0, 0, 0);
  const OrbitProduct orbits = still_satellites({{}, along(station, normal, DISTANCE)}, 9, first);
  const auto got = elevation_at(orbits, station)(1, first + 4 * orbits.interval);
  ASSERT_TRUE(got);
  EXPECT_NEAR(*got, PI / 2.0, 1e-7);
}

TEST(ElevationMask, KeepsWhatIsAtOrAboveTheMask) {
  const struct {
    std::optional<double> elevation;
    std::optional<double> mask;
    MaskVerdict verdict;
  } cases[] = {
      {0.1, std::nullopt, MaskVerdict::KEPT}, {std::nullopt, std::nullopt, MaskVerdict::KEPT},
      {0.3, 0.2, MaskVerdict::KEPT},          {0.2, 0.2, MaskVerdict::KEPT},
      {0.1, 0.2, MaskVerdict::BELOW},         {std::nullopt, 0.2, MaskVerdict::NO_ORBIT},
      {-0.5, -0.4, MaskVerdict::BELOW},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.elevation.value_or(99.0));
    EXPECT_EQ(apply_mask(c.elevation, c.mask), c.verdict);
  }
  EXPECT_DOUBLE_EQ(mask_radians(90.0), PI / 2.0);
}

}  // namespace
}  // namespace dovra::merge
