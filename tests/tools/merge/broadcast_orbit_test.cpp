// Broadcast ephemerides: navigation records of both versions, the user algorithm against
// hand-computed positions, the choice of ephemeris and the tabulation into an orbit table.
#include "broadcast_orbit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "input/text_source.hpp"
#include "merge_fixtures.hpp"
#include "support/scratch_dir.hpp"

namespace dovra::merge {
namespace {

using dovra::testing::ScratchDir;
using dovra::testing::write_file;
using testing::header_line;

// A D19.12 field: "-1.100000000000D+00".
std::string d19(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%19.12E", value);
  std::string s = text;
  s[s.find('E')] = 'D';
  return s;
}

// The 29 quantities of a GPS record after the clock time, in file order.
std::vector<double> record_values(double toe_seconds, double week, double health) {
  return {1.0e-4, 1.0e-11, 1.0e-18,                         // af0, af1, af2
          17.0, -30.0, 4.5e-9, -1.1,                        // IODE, Crs, delta n, M0
          1.2e-6, 0.01, 7.5e-6, 5153.65,                    // Cuc, e, Cus, sqrt A
          toe_seconds, 1.1e-7, -2.5, -6.0e-8,               // toe, Cic, OMEGA0, Cis
          0.97, 250.0, 0.8, -8.0e-9,                        // i0, Crc, omega, OMEGA DOT
          2.0e-10, 1.0, week, 0.0,                          // IDOT, L2 codes, week, L2P
          2.0, health, -1.0e-8, 17.0,                       // accuracy, health, TGD, IODC
          toe_seconds - 7200.0, 4.0, 0.0, 0.0};             // transmission time, fit, spares
}

std::string rinex2_record(int prn, const std::string& time, const std::vector<double>& v) {
  char start[32];
  std::snprintf(start, sizeof start, "%2d %s", prn, time.c_str());
  std::string text = start + d19(v[0]) + d19(v[1]) + d19(v[2]) + "\n";
  for (int l = 0; l < 7; ++l) {
    text += "   ";
    for (int k = 0; k < 4; ++k) text += d19(v[static_cast<std::size_t>(3 + 4 * l + k)]);
    text += "\n";
  }
  return text;
}

std::string rinex3_record(const std::string& id, const std::string& time,
                          const std::vector<double>& v, int lines) {
  std::string text = id + " " + time + d19(v[0]) + d19(v[1]) + d19(v[2]) + "\n";
  for (int l = 0; l < lines - 1; ++l) {
    text += "    ";
    for (int k = 0; k < 4; ++k) text += d19(v[static_cast<std::size_t>(3 + 4 * l + k)]);
    text += "\n";
  }
  return text;
}

TEST(BroadcastOrbit, CircularOrbitAtItsReferenceTimeGivesTheHandComputedPosition) {
  // e = 0, no corrections, t = toe = 0 s of the week: E = nu = M0 = 0.3, u = M0 + omega = 0.7,
  // r = A = 5153.7² m, OMEGA = OMEGA0 = 1.2, i = 0.96; x = r (cos u cos OMEGA - sin u cos i
  // sin OMEGA) and so on, worked by hand: (-1785287.8796, 22490042.2541, 14017042.3913) m.
  BroadcastEphemeris eph;
  eph.sqrt_a = 5153.7;
  eph.m0 = 0.3;
  eph.omega = 0.4;
  eph.i0 = 0.96;
  eph.omega0 = 1.2;
  eph.af0 = 2.5e-5;
  eph.week = 2149;
  eph.toe = 2149 * SECONDS_PER_WEEK * NANOSECONDS_PER_SECOND;
  eph.toc = eph.toe;
  Vec3 p;
  double clock = 0.0;
  broadcast_position(eph, eph.toe, p, clock);
  EXPECT_NEAR(p.x, -1785287.879618, 1e-5);
  EXPECT_NEAR(p.y, 22490042.254075, 1e-5);
  EXPECT_NEAR(p.z, 14017042.391267, 1e-5);
  EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), 5153.7 * 5153.7, 1e-6);
  EXPECT_EQ(clock, 2.5e-5);
}

TEST(BroadcastOrbit, ReadsBothVersionsAndEvaluatesAnEccentricOrbitWithCorrections) {
  // toe 302400 s (Wednesday 12:00 of week 2149: 2021-03-17), evaluated half an hour later.
  // Expected values worked out independently of this code, step by step from the published
  // algorithm: (24063596.680460, 10759218.248088, -1140649.640844) m; the clock
  // 1e-4 + 1e-11 × 1800 + 1e-18 × 1800² s.
  const std::vector<double> v = record_values(302400.0, 2149.0, 0.0);
  const std::string rinex2 =
      header_line("     2.11           N: GPS NAV DATA", "RINEX VERSION / TYPE") +
      header_line("", "END OF HEADER") + rinex2_record(7, "21  3 17 12  0  0.0", v);
  const std::string rinex3 =
      header_line("     3.04           N: GNSS NAV DATA    M: MIXED", "RINEX VERSION / TYPE") +
      header_line("", "END OF HEADER") +
      rinex3_record("R05", "2021 03 17 12 15 00", v, 4) +
      rinex3_record("G07", "2021 03 17 12 00 00", v, 8) +
      rinex3_record("E11", "2021 03 17 12 00 00", v, 8);
  for (const auto& [name, text] : std::map<std::string, std::string>{{"v2.21n", rinex2},
                                                                    {"v3.rnx", rinex3}}) {
    SCOPED_TRACE(name);
    ScratchDir scratch;
    write_file(name, text);
    const auto records = read_navigation_files({name});
    ASSERT_EQ(records.size(), 1u);
    const BroadcastEphemeris& eph = records[0];
    EXPECT_EQ(eph.prn, 7);
    EXPECT_EQ(eph.toc, gps_time({2021, 3, 17}, 12, 0, 0));
    EXPECT_EQ(eph.toe, eph.toc);
    Vec3 p;
    double clock = 0.0;
    broadcast_position(eph, eph.toe + 1800 * NANOSECONDS_PER_SECOND, p, clock);
    EXPECT_NEAR(p.x, 24063596.680460, 1e-5);
    EXPECT_NEAR(p.y, 10759218.248088, 1e-5);
    EXPECT_NEAR(p.z, -1140649.640844, 1e-5);
    EXPECT_DOUBLE_EQ(clock, 1.0001800324e-4);
  }
}

TEST(BroadcastOrbit, TabulatesFromTheNearestHealthyEphemerisWithinItsFitInterval) {
  std::vector<BroadcastEphemeris> ephemerides;
  auto add = [&ephemerides](int prn, int hour, double health) {
    BroadcastEphemeris eph;
    eph.prn = prn;
    eph.sqrt_a = 5153.7;
    eph.health = health;
    eph.af0 = hour * 1e-6;  // tells the records apart
    eph.toe = gps_time({2021, 3, 19}, hour, 0, 0);
    eph.toe_seconds = static_cast<double>((eph.toe / NANOSECONDS_PER_SECOND) % SECONDS_PER_WEEK);
    eph.toc = eph.toe;
    ephemerides.push_back(eph);
  };
  add(3, 10, 0.0);
  add(3, 12, 0.0);
  add(3, 14, 1.0);  // unhealthy
  add(9, 12, 0.0);
  const GpsTime at11 = gps_time({2021, 3, 19}, 11, 0, 0);
  ASSERT_NE(ephemeris_at(ephemerides, 3, at11), nullptr);
  EXPECT_DOUBLE_EQ(ephemeris_at(ephemerides, 3, at11)->af0, 12e-6);  // equally near: the later
  EXPECT_DOUBLE_EQ(ephemeris_at(ephemerides, 3, at11 - 1)->af0, 10e-6);
  EXPECT_EQ(ephemeris_at(ephemerides, 3, gps_time({2021, 3, 19}, 14, 0, 1)), nullptr);
  EXPECT_EQ(ephemeris_at(ephemerides, 5, at11), nullptr);

  // Observations 11:00-11:30: rows from 10:00 to 13:00 every 15 minutes (five rows of margin
  // after the row that follows the span, but before it only to 10:00, where G03 and G09 have
  // their first ephemeris).
  const OrbitProduct table = tabulate_broadcast(ephemerides, {"brdc.21n"}, at11,
                                                at11 + 1800 * NANOSECONDS_PER_SECOND, {3, 9});
  ASSERT_EQ(table.rows.size(), 13u);
  EXPECT_EQ(table.rows.front().time, gps_time({2021, 3, 19}, 10, 0, 0));
  EXPECT_EQ(table.rows.back().time, gps_time({2021, 3, 19}, 13, 0, 0));
  EXPECT_EQ(table.rows.front().epoch_line, "*  2021  3 19 10  0  0.00000000");
  EXPECT_EQ(table.interval, 900 * NANOSECONDS_PER_SECOND);
  EXPECT_TRUE(table.rows.back().entries[3].listed);
  EXPECT_FALSE(table.rows.front().entries[5].listed);
  const std::string& text = table.rows.front().entries[3].text;
  EXPECT_EQ(text.size(), 56u);
  EXPECT_EQ(text.substr(42), "     10.000000");  // clock in microseconds
}

// The independent converter's orbit.sp3 of the gsi dataset tabulates the same two navigation
// files: every entry both tables hold agrees within 1 mm.
TEST(BroadcastOrbit, AgreesWithTheIndependentTabulationOfRealNavigationFiles) {
  const std::string folder = std::string(DOVRA_SHARED_DATA_DIR) + "/real/gsi_0759_3040_2005092";
  if (!std::filesystem::exists(folder + "/orbit.sp3")) {
    GTEST_SKIP() << "the real datasets (../shared/data/real) are not present";
  }
  const auto records =
      read_navigation_files({folder + "/07590920.05n", folder + "/30400920.05n"});
  std::ifstream reference(folder + "/orbit.sp3");
  std::string line;
  GpsTime t = 0;
  int compared = 0;
  while (std::getline(reference, line)) {
    if (line.rfind("*  ", 0) == 0) {
      t = gps_time({std::stoi(line.substr(3, 4)), std::stoi(line.substr(8, 2)),
                    std::stoi(line.substr(11, 2))},
                   std::stoi(line.substr(14, 2)), std::stoi(line.substr(17, 2)), 0);
    } else if (line.rfind("P", 0) == 0 && line.find("999999.999999") == std::string::npos) {
      const int prn = std::stoi(line.substr(1, 3));
      const BroadcastEphemeris* eph = ephemeris_at(records, prn, t);
      if (!eph) continue;  // beyond the fit interval this program keeps to
      Vec3 p;
      double clock = 0.0;
      broadcast_position(*eph, t, p, clock);
      SCOPED_TRACE(line);
      ASSERT_NEAR(p.x / 1000.0, std::stod(line.substr(4, 14)), 1e-6);
      ASSERT_NEAR(p.y / 1000.0, std::stod(line.substr(18, 14)), 1e-6);
      ASSERT_NEAR(p.z / 1000.0, std::stod(line.substr(32, 14)), 1e-6);
      ASSERT_NEAR(clock * 1e6, std::stod(line.substr(46, 14)), 1e-6);
      ++compared;
    }
  }
  EXPECT_GT(compared, 1000);
}

}  // namespace
}  // namespace dovra::merge
