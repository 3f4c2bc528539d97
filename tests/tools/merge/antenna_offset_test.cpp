// The base held at its antenna reference point: the offset in the marker's local frame, and a
// merge that moves the base by its header's ANTENNA: DELTA H/E/N unless --base-at-marker.
#include "antenna_offset.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "merge_fixtures.hpp"
#include "support/scratch_dir.hpp"
#include "tarsel_writer.hpp"

namespace dovra::merge {
namespace {

using dovra::testing::read_file;
using dovra::testing::run_program;
using dovra::testing::RunResult;
using dovra::testing::ScratchDir;
using dovra::testing::write_file;

const std::string MERGE = DOVRA_MERGE_EXECUTABLE;
constexpr double A = 6378137.0;        // WGS 84 equatorial radius
constexpr double B = 6356752.314245;   // polar radius

TEST(AntennaOffset, UpEastAndNorthPointWhereTheLocalFrameSays) {
  const struct {
    const char* where;
    Vec3 marker;
    std::array<double, 3> delta;  // H, E, N
    Vec3 expected_offset;
  } cases[] = {
      {"equator, 0 E: up", {A, 0, 0}, {1.5, 0, 0}, {1.5, 0, 0}},
      {"equator, 0 E: east", {A, 0, 0}, {0, 0.2, 0}, {0, 0.2, 0}},
      {"equator, 0 E: north", {A, 0, 0}, {0, 0, -0.3}, {0, 0, -0.3}},
      {"equator, 90 E: up, east, north", {0, A, 0}, {1.0, 2.0, 3.0}, {-2.0, 1.0, 3.0}},
      {"north pole: up, east, north", {0, 0, B}, {1.0, 2.0, 3.0}, {-3.0, 2.0, 1.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    const Vec3 arp = antenna_reference_point(c.marker, c.delta);
    EXPECT_NEAR(arp.x - c.marker.x, c.expected_offset.x, 1e-9);
    EXPECT_NEAR(arp.y - c.marker.y, c.expected_offset.y, 1e-9);
    EXPECT_NEAR(arp.z - c.marker.z, c.expected_offset.z, 1e-9);
  }
  // At 47 N, 8 E the height goes along the ellipsoid's normal; the length is the offset's.
  const double lat = 47.0 * M_PI / 180.0, lon = 8.0 * M_PI / 180.0;
  const Vec3 normal{std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
  const Vec3 marker{4315616.6726, 606520.3694, 4642130.4657};
  const Vec3 arp = antenna_reference_point(marker, {0.5, 0.0, 0.0});
  EXPECT_NEAR(arp.x - marker.x, 0.5 * normal.x, 1e-6);
  EXPECT_NEAR(arp.y - marker.y, 0.5 * normal.y, 1e-6);
  EXPECT_NEAR(arp.z - marker.z, 0.5 * normal.z, 1e-6);
}

TEST(AntennaOffset, TheBaseIsHeldAtItsAntennaReferencePointUnlessAtItsMarker) {
  ScratchDir scratch;
  // The fixture's files, and the same with an ANTENNA: DELTA H/E/N line in the header.
  const auto with_offsets = [](std::string text) {
    text.insert(text.find("END OF HEADER") - 60,
                testing::header_line("        1.2000        0.1000       -0.2000",
                                     "ANTENNA: DELTA H/E/N"));
    return text;
  };
  write_file("base.rnx", with_offsets(testing::small_rinex(4, 0.0)));
  write_file("plain_base.rnx", testing::small_rinex(4, 0.0));
  write_file("rover.rnx", testing::small_rinex(4, 100.0));
  write_file("offset_rover.rnx", with_offsets(testing::small_rinex(4, 100.0)));
  const Vec3 marker{-3959406.8860, 3385707.4284, 3667527.6518};  // the fixture's header
  const Vec3 arp = antenna_reference_point(marker, {1.2, 0.1, -0.2});
  // The base's name record: the name in 16 columns, then X, Y, Z.
  const auto base_record = [](const Vec3& p) {
    return "\nTEST            " + position_field(p.x, 14) + position_field(p.y, 14) +
           position_field(p.z, 14);
  };
  const RunResult run = run_program(MERGE, {"-C", "arp", "base.rnx", "rover.rnx"});
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  EXPECT_NE(run.standard_error.find("its antenna reference point, the marker -3959406.8860 "
                                    "3385707.4284 3667527.6518 (from APPROX POSITION XYZ of "
                                    "base.rnx) moved by ANTENNA: DELTA H/E/N 1.2000 0.1000 "
                                    "-0.2000 of base.rnx"),
            std::string::npos)
      << run.standard_error;
  EXPECT_NE(read_file("arp/tarsel.out").find(base_record(arp)), std::string::npos)
      << read_file("arp/tarsel.out");
  EXPECT_NE(read_file("arp/merge.json").find("\"antenna_delta_hen\": [1.2000, 0.1000, -0.2000]"),
            std::string::npos);
  EXPECT_NE(read_file("arp/merge.json").find("\"point\": \"antenna reference point\""),
            std::string::npos);

  const RunResult at_marker =
      run_program(MERGE, {"-C", "marker", "--base-at-marker", "base.rnx", "rover.rnx"});
  ASSERT_EQ(at_marker.exit_status, 0) << at_marker.standard_error;
  EXPECT_NE(at_marker.standard_error.find("held at the marker as --base-at-marker asks"),
            std::string::npos)
      << at_marker.standard_error;
  EXPECT_NE(read_file("marker/tarsel.out").find(base_record(marker)), std::string::npos);
  // The rover's offsets do not move it: dovra solves the rover's antenna reference point.
  ASSERT_EQ(run_program(MERGE, {"-C", "plain", "plain_base.rnx", "rover.rnx"}).exit_status, 0);
  ASSERT_EQ(run_program(MERGE, {"-C", "rover", "plain_base.rnx", "offset_rover.rnx"}).exit_status, 0);
  EXPECT_EQ(read_file("rover/tarsel.out"), read_file("plain/tarsel.out"));
  EXPECT_EQ(read_file("plain/tarsel.out"), read_file("marker/tarsel.out"));
}

}  // namespace
}  // namespace dovra::merge
