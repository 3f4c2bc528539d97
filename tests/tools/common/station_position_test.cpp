// Station positions from the command line: Earth-fixed and geodetic forms, and the likely
// mistake named for a position far from the Earth's surface.
#include "tools/common/station_position.hpp"

#include <GeographicLib/Geocentric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace dovra::tools {
namespace {

// GEONET 3034, as published.
constexpr const char* BASE_XYZ = "-3959400.631,3385704.533,3667523.111";

// Blanks are allowed around each value, including tabs and blanks at either end of the text.
TEST(EarthFixedPosition, AcceptsPointsNearTheSurfaceWithBlanksAfterCommas) {
  for (const char* text : {BASE_XYZ, "-3959400.631, 3385704.533, 3667523.111",
                           " -3959400.631 ,3385704.533,\t3667523.111 "}) {
    SCOPED_TRACE(text);
    std::string why;
    const auto position = parse_earth_fixed_position(text, why);
    ASSERT_TRUE(position) << why;
    // Compared exactly: the parsed value must be the same double that the compiler makes of the
    // literal.
    EXPECT_EQ(position->x, -3959400.631);
    EXPECT_EQ(position->y, 3385704.533);
    EXPECT_EQ(position->z, 3667523.111);
  }
}

// The reason depends on the size of the numbers. BASE_XYZ divided by 1000 has a radius of about
// 6371 when read as metres, which suggests kilometres; multiplied by 1000 it suggests millimetres.
// With only Z ten times too small the radius is 5222.5 km, which fits no known slip, so just the
// distance is given.
TEST(EarthFixedPosition, NamesTheLikelyMistake) {
  const struct {
    // The 1e300 row needs a radius computed without squaring the value directly, since 1e600
    // overflows a double; its distance is printed with an exponent.
    const char* text;
    const char* phrase;  // a part of the reason
  } cases[] = {
      {"0,0,0", "0,0,0 is the geocentre, not a station"},
      {"35.3,139.5,45.2", "this looks like latitude, longitude and height"},
      {"35.3, -139.5, 45.2", "this looks like latitude, longitude and height"},
      {"-3959400631,3385704533,3667523111", "this looks like millimetres"},
      {"-3959.400631,3385.704533,3667.523111", "this looks like kilometres"},
      {"-3959400.631,3385704.533,366752.3111", "is 5222.5 km from the geocentre"},
      {"1e300,2,3", "is 1.000e+297 km from the geocentre"},
      {"1,2", "expected X,Y,Z in metres"},
      {"1;2;3", "expected X,Y,Z in metres"},
      {"-3959400.631,3385704.533,", "expected X,Y,Z in metres"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Each refusal must fill in its own reason, as the string starts empty every time.
    std::string why;
    EXPECT_FALSE(parse_earth_fixed_position(c.text, why));
    EXPECT_NE(why.find(c.phrase), std::string::npos) << why;
  }
}

// station_position_problem returns a reason or nothing, so EXPECT_FALSE means the position is
// accepted. The limits themselves pass and one metre beyond them does not, on different axes and
// with a negative coordinate too.
TEST(EarthFixedPosition, RadiusLimitsAreInclusive) {
  EXPECT_FALSE(station_position_problem({STATION_RADIUS_MIN, 0.0, 0.0}));
  EXPECT_FALSE(station_position_problem({0.0, 0.0, -STATION_RADIUS_MAX}));
  EXPECT_TRUE(station_position_problem({STATION_RADIUS_MIN - 1.0, 0.0, 0.0}));
  EXPECT_TRUE(station_position_problem({0.0, STATION_RADIUS_MAX + 1.0, 0.0}));
}

// Each parsed point is converted back with GeographicLib and compared with the input, so no
// Earth-fixed values need to be written down.
TEST(GeodeticPosition, ConvertsOnWgs84) {
  const struct {
    const char* text;
    double latitude_degrees, longitude_degrees, height;
  } cases[] = {
      {"35.3,139.5,45.2", 35.3, 139.5, 45.2},
      {"47.035949737, 8.072359456, 539.8913", 47.035949737, 8.072359456, 539.8913},
      {"-33.9, 200, -20", -33.9, 200.0, -20.0},
      {"90,0,0", 90.0, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string why;
    const auto position = parse_geodetic_position(c.text, why);
    ASSERT_TRUE(position) << why;
    double latitude = 0.0, longitude = 0.0, height = 0.0;
    GeographicLib::Geocentric::WGS84().Reverse(position->x, position->y, position->z, latitude,
                                               longitude, height);
    // 1e-11 degrees is about a micrometre on the ground, in line with the height tolerance below.
    EXPECT_NEAR(latitude, c.latitude_degrees, 1e-11);
    // At the pole every longitude names the same point, so there is none to compare.
    if (std::abs(c.latitude_degrees) < 90.0) {
      // Longitude 200 may come back as -160; the remainder by 360 makes the two equal.
      EXPECT_NEAR(std::remainder(longitude - c.longitude_degrees, 360.0), 0.0, 1e-11);
    }
    EXPECT_NEAR(height, c.height, 1e-6);
  }
}

// Longitude may run from -180 to 360, so -181 is refused although 200 passes above. The height row
// is a thousand times the 539.8913 m accepted there. Earth-fixed coordinates given by mistake
// already fail as a latitude.
TEST(GeodeticPosition, RefusesWhatCannotBeAPointOnTheSurface) {
  const struct {
    const char* text;
    const char* phrase;
  } cases[] = {
      {"91,8,500", "latitude beyond -90 to 90 degrees"},
      {"47,-181,500", "longitude beyond -180 to 360 degrees"},
      {"47,8,539891.3", "height 539891.3 m puts the point"},
      {BASE_XYZ, "latitude beyond"},
      {"47,8", "expected LAT,LON,H"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string why;
    EXPECT_FALSE(parse_geodetic_position(c.text, why));
    EXPECT_NE(why.find(c.phrase), std::string::npos) << why;
  }
}

}  // namespace
}  // namespace dovra::tools
