// The analysis of a small result file on the equator whose statistics are worked out by hand:
// steps of 1e-5 degrees are s_n = a (1 - e²) 1e-5 pi/180 north (the meridian radius there) and
// s_e = a 1e-5 pi/180 east (the parallel is the equator).
#include "analysis.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "common/constants.hpp"
#include "support/scratch_dir.hpp"

namespace dovra::report {
namespace {

using dovra::testing::ScratchDir;
using dovra::testing::write_file;

// North steps k_n = 0, 1, -1, 2; east steps k_e = 0, 2, 1, -1; heights 0, 0.3, 0.1, -0.4 m;
// times 0, 30, 60, 150 s (a gap of two epochs); counts 5, 7, 6, 8.
constexpr const char* EQUATOR_FILE =
    "      .0     .000000000     .000000000     .0000   5\r\n"
    "    30.0     .000010000     .000020000     .3000   7\r\n"
    "    60.0    -.000010000     .000010000     .1000   6\r\n"
    "   150.0     .000020000    -.000010000    -.4000   8\r\n";

std::vector<ResultEpoch> read_fixture() {
  write_file("dovra.out", EQUATOR_FILE);
  std::vector<ResultEpoch> epochs;
  std::string error;
  EXPECT_TRUE(read_result_file("dovra.out", epochs, error)) << error;
  return epochs;
}

// Offsets of 2 m on a 6400 km ellipsoid leave the tangent plane by d²/2R, 3e-7 m, and a height
// of 0.4 m changes a 1.1 m step by 7e-8 m: both below this tolerance.
constexpr double TOLERANCE = 1e-6;  // m

TEST(Analysis, StatisticsOfAHandWorkedFile) {
  ScratchDir scratch;
  const std::vector<ResultEpoch> epochs = read_fixture();
  ASSERT_EQ(epochs.size(), 4u);
  const Reference reference{geodetic_to_cartesian({0.0, 0.0, 0.0}), {0.0, 0.0, 0.0}, "origin"};
  const Analysis analysis = analyse(epochs, reference);

  const double step = 1e-5 / DEGREES_PER_RADIAN;
  const double s_n = SEMI_MAJOR_AXIS * (1.0 - ECCENTRICITY_SQUARED) * step;
  const double s_e = SEMI_MAJOR_AXIS * step;
  // North: mean 0.5; deviations -0.5, 0.5, -1.5, 1.5 square to 5, so std sqrt(5/3); squares of
  // the steps sum to 6, so rms sqrt(6/4). East: mean 0.5, deviations -0.5, 1.5, 0.5, -1.5,
  // the same std and rms.
  EXPECT_NEAR(analysis.north.mean, 0.5 * s_n, TOLERANCE);
  EXPECT_NEAR(analysis.north.standard_deviation, std::sqrt(5.0 / 3.0) * s_n, TOLERANCE);
  EXPECT_NEAR(analysis.north.rms, std::sqrt(1.5) * s_n, TOLERANCE);
  EXPECT_NEAR(analysis.north.minimum, -s_n, TOLERANCE);
  EXPECT_NEAR(analysis.north.maximum, 2.0 * s_n, TOLERANCE);
  EXPECT_NEAR(analysis.east.mean, 0.5 * s_e, TOLERANCE);
  EXPECT_NEAR(analysis.east.standard_deviation, std::sqrt(5.0 / 3.0) * s_e, TOLERANCE);
  EXPECT_NEAR(analysis.east.rms, std::sqrt(1.5) * s_e, TOLERANCE);
  EXPECT_NEAR(analysis.east.minimum, -s_e, TOLERANCE);
  EXPECT_NEAR(analysis.east.maximum, 2.0 * s_e, TOLERANCE);
  // Up: mean 0; squares 0, 0.09, 0.01, 0.16 sum to 0.26.
  EXPECT_NEAR(analysis.up.mean, 0.0, TOLERANCE);
  EXPECT_NEAR(analysis.up.standard_deviation, std::sqrt(0.26 / 3.0), TOLERANCE);
  EXPECT_NEAR(analysis.up.rms, std::sqrt(0.26 / 4.0), TOLERANCE);
  EXPECT_NEAR(analysis.up.minimum, -0.4, TOLERANCE);
  EXPECT_NEAR(analysis.up.maximum, 0.3, TOLERANCE);
  // The 95th percentile of four values is the largest (rank ceil(3.8) = 4): horizontally
  // epoch 2 (1 north, 2 east, as s_e > s_n), in 3-D epoch 4 (2 north, 1 east, 0.4 m down).
  EXPECT_NEAR(analysis.horizontal_95, std::hypot(s_n, 2.0 * s_e), TOLERANCE);
  EXPECT_NEAR(analysis.spatial_95, std::sqrt(4.0 * s_n * s_n + s_e * s_e + 0.16), TOLERANCE);
  // Counts 5, 7, 6, 8: the median is the lower middle value.
  EXPECT_EQ(analysis.fewest_double_differences, 5);
  EXPECT_EQ(analysis.median_double_differences, 6);
  EXPECT_EQ(analysis.most_double_differences, 8);
  // The time line: 30 s, one gap of two epochs after 60 s.
  EXPECT_EQ(analysis.time_line.interval, 30.0);
  ASSERT_EQ(analysis.time_line.gaps.size(), 1u);
  EXPECT_EQ(analysis.time_line.gaps[0].after, 60.0);
  EXPECT_EQ(analysis.time_line.gaps[0].missing, 2u);
  // The mean position: a quarter of the steps 0+1-1+2 and 0+2+1-1 degrees, height 0.
  EXPECT_NEAR(analysis.mean_geodetic.latitude * DEGREES_PER_RADIAN, 0.5e-5, 1e-12);
  EXPECT_NEAR(analysis.mean_geodetic.longitude * DEGREES_PER_RADIAN, 0.5e-5, 1e-12);
  EXPECT_NEAR(analysis.mean_geodetic.height, 0.0, TOLERANCE);
}

TEST(Analysis, WithoutReferenceMeasuresFromTheMean) {
  ScratchDir scratch;
  const Analysis analysis = analyse(read_fixture(), std::nullopt);
  EXPECT_EQ(analysis.reference.source, "the mean position");
  EXPECT_NEAR(analysis.north.mean, 0.0, 1e-9);
  EXPECT_NEAR(analysis.east.mean, 0.0, 1e-9);
  EXPECT_NEAR(analysis.up.mean, 0.0, 1e-9);
  // About the mean the RMS is the standard deviation with n instead of n - 1.
  EXPECT_NEAR(analysis.north.rms, analysis.north.standard_deviation * std::sqrt(3.0 / 4.0), 1e-9);
}

TEST(Analysis, ASingleEpochHasNoSpread) {
  ScratchDir scratch;
  write_file("dovra.out", "  7200.0   47.035949737    8.072359456  539.8913   7\r\n");
  std::vector<ResultEpoch> epochs;
  std::string error;
  ASSERT_TRUE(read_result_file("dovra.out", epochs, error));
  const Analysis analysis = analyse(epochs, std::nullopt);
  EXPECT_NEAR(analysis.up.mean, 0.0, 1e-9);
  EXPECT_EQ(analysis.north.standard_deviation, 0.0);
  EXPECT_FALSE(analysis.time_line.has_interval);
  EXPECT_NEAR(analysis.mean_geodetic.latitude * DEGREES_PER_RADIAN, 47.035949737, 1e-12);
  EXPECT_NEAR(analysis.mean_geodetic.height, 539.8913, 1e-8);
  EXPECT_EQ(analysis.median_double_differences, 7);
}

}  // namespace
}  // namespace dovra::report
