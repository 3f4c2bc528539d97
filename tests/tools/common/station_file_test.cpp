// Station coordinates from a station list and from SINEX: the same stations alike, propagated to
// a day, and the files refused with the line at fault.
#include "tools/common/station_file.hpp"

#include <gtest/gtest.h>

#include <string>

namespace dovra::tools {
namespace {

// Holds one network in two formats and checks that both read into the same coordinates, moved to a
// given day by the station velocities. BASE has an epoch and a velocity, while ROV1 has neither
// velocity records here nor an epoch in the list, so it must stay where it is. Further tests cover
// decimal-year epochs and the exact reason given for a file that is refused.
const std::string SINEX =
    "%=SNX 2.02 IGS 24:001:00000 IGS 20:001:00000 24:001:00000 P 00002 2 S\n"
    "+SOLUTION/ESTIMATE\n"
    "*INDEX TYPE__ CODE PT SOLN _REF_EPOCH__ UNIT S __ESTIMATED VALUE____ _STD_DEV___\n"
    "     1 STAX   BASE  A    1 20:001:00000 m    2 -3.95940063100000e+06 1.0e-03\n"
    "     2 STAY   BASE  A    1 20:001:00000 m    2  3.38570453300000e+06 1.0e-03\n"
    "     3 STAZ   BASE  A    1 20:001:00000 m    2  3.66752311100000e+06 1.0e-03\n"
    "     4 VELX   BASE  A    1 20:001:00000 m/y  2 -1.20000000000000e-02 1.0e-04\n"
    "     5 VELY   BASE  A    1 20:001:00000 m/y  2  4.00000000000000e-03 1.0e-04\n"
    "     6 VELZ   BASE  A    1 20:001:00000 m/y  2  8.00000000000000e-03 1.0e-04\n"
    "     7 STAX   ROV1  A    1 20:001:00000 m    2  4.31197791330000e+06 1.0e-03\n"
    "     8 STAY   ROV1  A    1 20:001:00000 m    2  6.11563026800000e+05 1.0e-03\n"
    "     9 STAZ   ROV1  A    1 20:001:00000 m    2  4.64488405650000e+06 1.0e-03\n"
    "-SOLUTION/ESTIMATE\n"
    "%ENDSNX\n";

// The name is in lower case here and in upper case in the SINEX text, and a comment may follow the
// values on a line.
const std::string STATION_LIST =
    "# name x y z epoch vx vy vz\n"
    "base -3959400.631 3385704.533 3667523.111 2020-01-01 -0.012 0.004 0.008\n"
    "ROV1  4311977.9133 611563.0268 4644884.0565   # does not move\n";

TEST(StationFile, SinexAndAStationListGiveTheSameCoordinates) {
  std::string why;
  const auto sinex = read_station_file("net.snx", SINEX, why);
  ASSERT_TRUE(sinex) << why;
  const auto list = read_station_file("stations.txt", STATION_LIST, why);
  ASSERT_TRUE(list) << why;
  const std::int64_t day = modified_julian_day({2024, 7, 1});
  // Each name is looked up in a different case from the one in at least one of the sources, so
  // find_station must ignore case.
  for (const char* name : {"BASE", "rov1"}) {
    SCOPED_TRACE(name);
    const StationCoordinates* a = find_station(*sinex, name);
    const StationCoordinates* b = find_station(*list, name);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const Vec3 pa = a->position_at(day);
    const Vec3 pb = b->position_at(day);
    // The two sources must agree within half a millimetre.
    EXPECT_NEAR(pa.x, pb.x, 5e-4);
    EXPECT_NEAR(pa.y, pb.y, 5e-4);
    EXPECT_NEAR(pa.z, pb.z, 5e-4);
  }
  // 2020-01-01 to 2024-07-01: 1643 days, 4.4983 years of 365.25 days, at -12 mm/yr in x.
  const Vec3 moved = find_station(*sinex, "base")->position_at(day);
  // The expected shift is -0.012 * 4.4983, about -0.054 m. The tolerance of 1e-9 m is tight enough
  // to tell a 365.25-day year from a 365-day one.
  EXPECT_NEAR(moved.x, -3959400.631 - 0.012 * (1643.0 / 365.25), 1e-9);
  EXPECT_EQ(find_station(*sinex, "nope"), nullptr);
}

TEST(StationFile, DecimalYearsAreFractionsOfTheirYearsDays) {
  std::string why;
  const auto list = read_station_file("s", "A 6378137 0 0 2024.5 0.365 0 0\n", why);
  ASSERT_TRUE(list) << why;
  // Half of 2024's 366 days after 1 January: 2 July 00:00 (183 days), one year later + 0.365 m.
  const StationCoordinates* a = find_station(*list, "a");
  EXPECT_DOUBLE_EQ(a->epoch_mjd, static_cast<double>(modified_julian_day({2024, 7, 2})));
  // Velocities use a year of 365.25 days, unlike the epoch above, which uses the real length of
  // its year. 365 days therefore move the station 0.36475 m, not the full 0.365 m.
  EXPECT_NEAR(a->position_at(modified_julian_day({2024, 7, 2}) + 365).x - 6378137.0,
              0.365 * 365.0 / 365.25, 1e-9);
}

TEST(StationFile, RefusesNamingTheLine) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"A 1 2\n", "s:1: not 'NAME X Y Z' or 'NAME X Y Z EPOCH VX VY VZ'"},
      {"A 1 2 x\n", "s:1: a coordinate or velocity is not a number"},
      {"# c\nA\t1 2 3 2024/1/1 0 0 0\n", "s:2: epoch '2024/1/1' is not a decimal year or YYYY-MM-DD"},
      {"A 1 2 3\na 4 5 6\n", "s:2: station a given twice"},
      {"-x 1 2 3\n", "s:1: station name '-x' is not letters, digits, '-', '_'"},
      {"%=SNX 2.02\n", "s: no SOLUTION/ESTIMATE block"},
      {"%=SNX\n+SOLUTION/ESTIMATE\n 1 STAX A A 1 20:001:00000 mm 2 1.0 0\n",
       "s:3: STAX in 'mm', not m"},
      {"%=SNX\n+SOLUTION/ESTIMATE\n 1 STAX A A 1 20:400:00000 m 2 1.0 0\n",
       "s:3: malformed value or epoch (YY:DDD:SSSSS)"},
      {"%=SNX\n+SOLUTION/ESTIMATE\n 1 STAX A A 1 20:001:00000 m 2 1.0 0\n-SOLUTION/ESTIMATE\n",
       "s: station A has no STAY"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh string for each case keeps an earlier reason from satisfying the comparison.
    std::string why;
    EXPECT_FALSE(read_station_file("s", c.text, why));
    EXPECT_EQ(why, c.reason);
  }
}

}  // namespace
}  // namespace dovra::tools
