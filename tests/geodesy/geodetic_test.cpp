// Tests of the Cartesian to geodetic conversion: reference points, the height switch near 45
// degrees, a round trip against the forward formula, failure and the floating-point endings.
#include "geodesy/geodetic.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "ending/process_setup.hpp"
#include "ending/run_end.hpp"

namespace dovra {
namespace {

const double RADIANS_PER_DEGREE = 4.0 * std::atan(1.0) / 180.0;
constexpr int TRAPPED_EXCEPTIONS = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

struct Cartesian {
  double x, y, z;
};

// The forward conversion, latitude and longitude in radians, height in metres.
Cartesian geodetic_to_cartesian(double latitude, double longitude, double height) {
  const double sin_phi = std::sin(latitude);
  const double n = SEMI_MAJOR_AXIS / std::sqrt(1.0 - ECCENTRICITY_SQUARED * (sin_phi * sin_phi));
  return {(n + height) * std::cos(latitude) * std::cos(longitude),
          (n + height) * std::cos(latitude) * std::sin(longitude),
          (n * (1.0 - ECCENTRICITY_SQUARED) + height) * sin_phi};
}

TEST(EllipsoidConstants, DerivedValuesAreWhatDoubleArithmeticGives) {
  // volatile keeps the arithmetic at run time, in the same doubles the program computes with.
  volatile double a = SEMI_MAJOR_AXIS;
  volatile double e2 = ECCENTRICITY_SQUARED;
  EXPECT_EQ(ONE_MINUS_ECCENTRICITY_SQUARED, 1.0 - e2);
  EXPECT_EQ(SEMI_MAJOR_AXIS_TIMES_ECCENTRICITY_SQUARED, a * e2);
  EXPECT_EQ(INVERSE_ONE_MINUS_ECCENTRICITY_SQUARED, 1.0 / (1.0 - e2));
}

TEST(CartesianToGeodetic, ConvertsReferencePointsWithoutFloatingPointExceptions) {
  struct Case {
    std::string name;
    Cartesian position;
    double latitude_degrees, longitude_degrees, height;
  };
  const std::vector<Case> cases = {
      {"45N 10E 100 m", {4449028.1589, 784483.7023, 4487419.1195}, 45.0, 10.0, 100.0},
      {"10N 170E 3000 m", {-6189346.605, 1091348.7994, 1100769.4923}, 10.0, 170.0, 3000.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double latitude = 1.0, longitude = 1.0, height = 1.0;
    std::feclearexcept(FE_ALL_EXCEPT);
    ASSERT_TRUE(cartesian_to_geodetic(c.position.x, c.position.y, c.position.z, latitude, longitude,
                                      height));
    EXPECT_EQ(std::fetestexcept(TRAPPED_EXCEPTIONS), 0);
    EXPECT_NEAR(latitude / RADIANS_PER_DEGREE, c.latitude_degrees, 1e-7);
    EXPECT_NEAR(longitude / RADIANS_PER_DEGREE, c.longitude_degrees, 1e-7);
    EXPECT_NEAR(height, c.height, 1e-4);
  }
}

TEST(CartesianToGeodetic, KeepsLongitudesInMinusPiToPi) {
  struct Case {
    std::string name;
    double latitude_degrees, longitude_degrees;
  };
  const std::vector<Case> cases = {
      {"west of Greenwich", 40.0, -75.0},
      {"far west", -33.0, -150.0},
      {"far east", 60.0, 179.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Cartesian position = geodetic_to_cartesian(
        c.latitude_degrees * RADIANS_PER_DEGREE, c.longitude_degrees * RADIANS_PER_DEGREE, 50.0);
    double latitude = 0.0, longitude = 0.0, height = 0.0;
    ASSERT_TRUE(
        cartesian_to_geodetic(position.x, position.y, position.z, latitude, longitude, height));
    EXPECT_NEAR(longitude / RADIANS_PER_DEGREE, c.longitude_degrees, 1e-12);
  }
}

// Near 45 degrees the two height formulas agree to far below a millimetre but not always to the
// last bit, so each point is tried at several heights and the returned height must be the bits of
// the expected formula every time, and differ from the other formula at least once.
TEST(CartesianToGeodetic, SwitchesHeightFormulaJustAbove45Degrees) {
  struct Case {
    std::string name;
    double latitude_degrees;
    bool from_z;  // true: h = z / sin(phi) - N (1 - e²); false: h = p / cos(phi) - N
  };
  const std::vector<Case> cases = {
      {"45 degrees", 45.0, false},
      {"45.0001 degrees, 0.7853999 rad", 45.0001, false},
      {"45.0002 degrees, 0.7854017 rad", 45.0002, true},
      {"-45.0002 degrees", -45.0002, true},
  };
  const std::vector<double> heights = {0.0, 100.0, 1234.5, 3000.25, 8848.0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int distinguishing_heights = 0;
    for (double h : heights) {
      SCOPED_TRACE("height " + std::to_string(h));
      const Cartesian q = geodetic_to_cartesian(c.latitude_degrees * RADIANS_PER_DEGREE, 0.3, h);
      double latitude = 0.0, longitude = 0.0, height = 0.0;
      ASSERT_TRUE(cartesian_to_geodetic(q.x, q.y, q.z, latitude, longitude, height));
      EXPECT_EQ(std::abs(latitude) > HEIGHT_SWITCH_LATITUDE, c.from_z);

      const double p = std::sqrt(q.x * q.x + q.y * q.y);
      const double sin_phi = std::sin(latitude);
      const double n =
          SEMI_MAJOR_AXIS / std::sqrt(1.0 - ECCENTRICITY_SQUARED * (sin_phi * sin_phi));
      const double from_z = q.z / sin_phi - n * ONE_MINUS_ECCENTRICITY_SQUARED;
      const double from_p = p / std::cos(latitude) - n;
      EXPECT_NEAR(from_z, from_p, 1e-6);
      EXPECT_EQ(height, c.from_z ? from_z : from_p);
      if (from_z != from_p) ++distinguishing_heights;
    }
    EXPECT_GT(distinguishing_heights, 0);
  }
}

TEST(CartesianToGeodetic, RoundTripsThroughForwardFormula) {
  // Latitudes from pole to pole (not 0: the equatorial plane is not convertible), all longitudes,
  // heights from below sea level to aircraft altitude.
  double worst_latitude = 0.0, worst_longitude = 0.0, worst_height = 0.0;
  for (double latitude_degrees = -89.99; latitude_degrees < 90.0; latitude_degrees += 0.731) {
    for (double longitude_degrees = -179.9; longitude_degrees <= 180.0; longitude_degrees += 7.3) {
      for (double h : {-500.0, 0.0, 0.001, 250.0, 4000.0, 12000.0}) {
        const double latitude_in = latitude_degrees * RADIANS_PER_DEGREE;
        const double longitude_in = longitude_degrees * RADIANS_PER_DEGREE;
        const Cartesian q = geodetic_to_cartesian(latitude_in, longitude_in, h);
        double latitude = 0.0, longitude = 0.0, height = 0.0;
        ASSERT_TRUE(cartesian_to_geodetic(q.x, q.y, q.z, latitude, longitude, height))
            << latitude_degrees << " " << longitude_degrees << " " << h;
        worst_latitude = std::max(worst_latitude, std::abs(latitude - latitude_in));
        worst_longitude = std::max(worst_longitude, std::abs(longitude - longitude_in));
        worst_height = std::max(worst_height, std::abs(height - h));
      }
    }
  }
  // About one unit in the last place of the coordinates: 2e-15 rad is 13 nm on the ground.
  EXPECT_LT(worst_latitude, 2e-15);
  EXPECT_LT(worst_longitude, 2e-15);
  EXPECT_LT(worst_height, 1e-8);
}

TEST(CartesianToGeodetic, FailsWithZeroOutputsWhenIterationDoesNotSettle) {
  // Deep inside the Earth (within a few hundred kilometres of its centre) the update keeps
  // overshooting and eleven updates do not settle it.
  const std::vector<Cartesian> positions = {
      {10000.0, 0.0, 10000.0}, {-20000.0, 40000.0, -50000.0}, {-250000.0, 100000.0, 300000.0}};
  for (const Cartesian& q : positions) {
    SCOPED_TRACE(std::to_string(q.x) + " " + std::to_string(q.y) + " " + std::to_string(q.z));
    double latitude = 1.0, longitude = 2.0, height = 3.0;
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_FALSE(cartesian_to_geodetic(q.x, q.y, q.z, latitude, longitude, height));
    EXPECT_EQ(std::fetestexcept(TRAPPED_EXCEPTIONS), 0);
    EXPECT_EQ(latitude, 0.0);
    EXPECT_EQ(longitude, 0.0);
    EXPECT_EQ(height, 0.0);
  }
}

void convert_with_traps(Cartesian q) {
  install_floating_point_traps();
  double latitude = 0.0, longitude = 0.0, height = 0.0;
  cartesian_to_geodetic(q.x, q.y, q.z, latitude, longitude, height);
}

TEST(CartesianToGeodeticDeathTest, AxisAndEquatorialPlaneEndTheRun) {
  struct Case {
    std::string name;
    Cartesian position;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"north pole", {0.0, 0.0, 6356752.3}, "floating-point error: divide by zero"},
      {"equatorial plane", {6378137.0, 0.0, 0.0}, "floating-point error: invalid"},
      {"centre", {0.0, 0.0, 0.0}, "floating-point error: invalid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(convert_with_traps(c.position), ::testing::ExitedWithCode(1), c.message);
  }
}

}  // namespace
}  // namespace dovra
