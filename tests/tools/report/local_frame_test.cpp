// The report's geodesy against GeographicLib, an independent implementation, on the same
// ellipsoid: geodetic to Earth-fixed, back, and north/east/up offsets.
#include "local_frame.hpp"

#include <gtest/gtest.h>

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/LocalCartesian.hpp>
#include <cmath>

#include "common/constants.hpp"

namespace dovra::report {
namespace {

// GeographicLib takes the flattening: f = 1 - sqrt(1 - e²) for dovra's e².
const GeographicLib::Geocentric& dovra_ellipsoid() {
  static const GeographicLib::Geocentric earth(SEMI_MAJOR_AXIS,
                                               1.0 - std::sqrt(1.0 - ECCENTRICITY_SQUARED));
  return earth;
}

struct Place {
  double latitude_degrees;
  double longitude_degrees;
  double height;
};
const Place PLACES[] = {
    {47.035954660, 8.072357616, 538.6227},
    {35.339329, 139.522175, 65.079},
    {-33.9, -0.25, 0.5},
    {0.0, 0.0, 0.0},
    {0.0, 180.0, -100.0},
    {89.9999, -45.0, 3000.0},
    {-89.99, 123.4, 10.0},
    {45.0002, -123.456789012, -12.3457},
};

Geodetic radians(const Place& place) {
  return {place.latitude_degrees / DEGREES_PER_RADIAN, place.longitude_degrees / DEGREES_PER_RADIAN,
          place.height};
}

TEST(LocalFrame, EarthFixedPositionsAgreeWithGeographicLib) {
  for (const Place& place : PLACES) {
    SCOPED_TRACE(place.latitude_degrees);
    double x = 0.0, y = 0.0, z = 0.0;
    dovra_ellipsoid().Forward(place.latitude_degrees, place.longitude_degrees, place.height, x, y,
                              z);
    const Vec3 ours = geodetic_to_cartesian(radians(place));
    // 1e-8 m: the two differ only in rounding (degrees to radians, sine and cosine).
    EXPECT_NEAR(ours.x, x, 1e-8);
    EXPECT_NEAR(ours.y, y, 1e-8);
    EXPECT_NEAR(ours.z, z, 1e-8);
    // And back: latitude and longitude to 1e-14 rad (0.06 nm), height to 1e-8 m.
    const Geodetic back = cartesian_to_geodetic(ours);
    double latitude = 0.0, longitude = 0.0, height = 0.0;
    dovra_ellipsoid().Reverse(x, y, z, latitude, longitude, height);
    EXPECT_NEAR(back.latitude * DEGREES_PER_RADIAN, latitude, 1e-12);
    if (std::fabs(latitude) < 89.0) {  // longitude is ill-conditioned near the poles
      EXPECT_NEAR(std::remainder(back.longitude * DEGREES_PER_RADIAN - longitude, 360.0), 0.0,
                  1e-12);
    }
    EXPECT_NEAR(back.height, height, 1e-8);
    EXPECT_NEAR(back.height, place.height, 1e-8);
  }
}

TEST(LocalFrame, NorthEastUpAgreeWithGeographicLib) {
  // Offsets of up to some kilometres in every direction from each place.
  const double steps[][3] = {{0.01, 0.0, 0.0},
                             {0.0, 0.01, 0.0},
                             {0.0, 0.0, 250.0},
                             {-0.03, 0.02, -7},
                             {1e-6, -1e-6, 0.001}};
  for (const Place& place : PLACES) {
    if (std::fabs(place.latitude_degrees) > 89.0) continue;  // a degree step would cross the pole
    const GeographicLib::LocalCartesian local(place.latitude_degrees, place.longitude_degrees,
                                              place.height, dovra_ellipsoid());
    const LocalFrame frame(radians(place));
    for (const auto& step : steps) {
      SCOPED_TRACE(std::to_string(place.latitude_degrees) + " " + std::to_string(step[0]));
      const Place point{place.latitude_degrees + step[0], place.longitude_degrees + step[1],
                        place.height + step[2]};
      double east = 0.0, north = 0.0, up = 0.0;
      local.Forward(point.latitude_degrees, point.longitude_degrees, point.height, east, north, up);
      const Enu ours = frame.to_local(geodetic_to_cartesian(radians(point)));
      EXPECT_NEAR(ours.north, north, 1e-7);
      EXPECT_NEAR(ours.east, east, 1e-7);
      EXPECT_NEAR(ours.up, up, 1e-7);
    }
  }
}

TEST(LocalFrame, EarthFixedOriginStaysAsGiven) {
  const Vec3 origin{-3959400.631, 3385704.533, 3667523.111};
  const LocalFrame frame(origin);
  const Enu zero = frame.to_local(origin);
  EXPECT_EQ(zero.north, 0.0);
  EXPECT_EQ(zero.east, 0.0);
  EXPECT_EQ(zero.up, 0.0);
  // One metre along the ellipsoid normal at the origin is one metre up, to the rounding of
  // Earth-fixed coordinates of 6400 km (1e-9 m each).
  const Geodetic at = cartesian_to_geodetic(origin);
  const Vec3 raised = geodetic_to_cartesian({at.latitude, at.longitude, at.height + 1.0});
  const Enu offset = frame.to_local(raised);
  EXPECT_NEAR(offset.up, 1.0, 1e-8);
  EXPECT_NEAR(offset.north, 0.0, 1e-8);
  EXPECT_NEAR(offset.east, 0.0, 1e-8);
}

}  // namespace
}  // namespace dovra::report
