// SP3 reading and joining, the crop and thinning rules and the orbit.sp3 that dovra reads.
#include "orbit_product.hpp"

#include <gtest/gtest.h>

#include <cstdio>

#include "input/text_source.hpp"
#include "merge_fixtures.hpp"
#include "support/scratch_dir.hpp"

namespace dovra::merge {
namespace {

using dovra::testing::ScratchDir;
using dovra::testing::read_file;
using dovra::testing::write_file;
using testing::sp3_file;

// The files are passed newest first, so the row indices below hold only if the reader orders
// epochs by time. The two days have 25 + 24 = 49 epochs; the shared midnight is kept once and
// counted in duplicate_epochs, which leaves 48 rows.
TEST(OrbitProduct, KeepsGpsLinesJoinsDaysAndDropsTheRepeatedBoundaryEpoch) {
  ScratchDir scratch;
  // Day 1: 00:00 to 24:00 hourly (25 epochs, the last one also the first of day 2); day 2:
  // 00:00 to 23:00, in SP3-d with a blank system letter for G01.
  write_file("day1.sp3", sp3_file('c', 0, 0, 3600, 25, {"G01", "G02", "R05", "E11", "G32"}));
  std::string day2 = sp3_file('d', 1, 0, 3600, 24, {"G01", "G02", "R05", "G32"});
  // The search can resume at the same position because the replacement no longer matches "PG01".
  // Both texts are four characters long, so the columns after them stay in place.
  for (std::size_t at = day2.find("PG01"); at != std::string::npos; at = day2.find("PG01", at)) {
    day2.replace(at, 4, "P  1");
  }
  write_file("day2.sp3", day2);
  const OrbitProduct product = read_orbit_files({"day2.sp3", "day1.sp3"});
  ASSERT_EQ(product.rows.size(), 48u);
  EXPECT_EQ(product.duplicate_epochs, 1);
  EXPECT_EQ(product.interval, 3600 * NANOSECONDS_PER_SECOND);
  // Lines of other systems are counted as they are read, before the repeated epoch is dropped: R05
  // in the 24 epochs of day 2, R05 and E11 in all 25 of day 1, 74 in total.
  EXPECT_EQ(product.other_system_lines, 24 + 25 * 2);
  // Row 24 is the shared midnight, the first epoch of 20 March, and day 2 follows from there.
  EXPECT_EQ(product.rows[24].epoch_line, "*  2021  3 20  0  0  0.00000000");
  // Entries are indexed by satellite number. Row 30 lies in day 2, so this also shows that "P  1",
  // without a system letter, is taken as G01.
  EXPECT_TRUE(product.rows[30].entries[1].usable);
  EXPECT_FALSE(product.rows[1].entries[2].usable);  // absent clock
  EXPECT_EQ(product.rows[1].entries[2].text,
            "   2001.000000  20000.000000 -15000.500000 999999.999999");

  // The span covers only rows 10 to 12. Five rows either side would give rows 5 to 17, 13 in all,
  // yet the selection keeps all 48: a table this short is not cropped.
  const OrbitSelection all = select_orbit_rows(product, product.rows[10].time, product.rows[12].time);
  EXPECT_EQ(all.count, 48u);
  EXPECT_EQ(all.step, 1u);
  const std::vector<int> satellites = selected_satellites(product, all);
  EXPECT_EQ(satellites, (std::vector<int>{1, 2, 32}));
  {
    // The inner block ends the output object's life before orbit.sp3 is read back, and the commit
    // has to succeed first.
    tools::AtomicOutputFile out("orbit.sp3");
    ASSERT_TRUE(write_orbit_file(out, product, all, satellites));
    ASSERT_TRUE(out.commit()) << out.error();
  }
  const std::string written = read_file("orbit.sp3");
  // What dovra reads: the epoch count in columns 32-39 of line 1, the satellite count in
  // columns 5-6 of line 3, the body from line 23 with plain numbers in columns 2-4.
  EXPECT_EQ(written.substr(0, 40), "#cP2021  3 19  0  0  0.00000000      48 ");
  const std::size_t line3 = written.find('\n', written.find('\n') + 1) + 1;
  EXPECT_EQ(written.substr(line3, 24), "+    3     1  2 32  0  0");
  std::size_t body = 0;
  for (int i = 0; i < 22; ++i) body = written.find('\n', body) + 1;
  EXPECT_EQ(written.substr(body, 32 + 61 * 3),
            "*  2021  3 19  0  0  0.00000000\n"
            "P  1   1000.000000  20000.000000 -15000.500000    101.250000\n"
            "P  2   2000.000000  20000.000000 -15000.500000    102.250000\n"
            "P 32  32000.000000  20000.000000 -15000.500000    132.250000\n");
  // An entry that is not usable is still written with its original text, including the
  // 999999.999999 clock, so G02 keeps its line in that epoch.
  EXPECT_NE(written.find("P  2   2001.000000  20000.000000 -15000.500000 999999.999999\n"),
            std::string::npos);
  EXPECT_EQ(written.substr(written.size() - 4), "EOF\n");
}

TEST(OrbitProduct, RefusesGapsIrregularSpacingTruncationAndShortTables) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  // The 02:15 epoch is removed together with its satellite line, up to the next epoch line. The
  // count in the header then goes from 20 to 19, so that the missing time is the only thing left
  // to object to.
  std::string gap = sp3_file('c', 0, 0, 900, 20, {"G01"});
  const std::size_t epoch = gap.find("*  2021  3 19  2 15");
  gap.erase(epoch, gap.find("*  2021  3 19  2 30") - epoch);
  gap.replace(gap.find("      20 ORBIT"), 14, "      19 ORBIT");
  std::string irregular = sp3_file('c', 0, 0, 900, 20, {"G01"});
  // Moving one epoch by 10 s makes the neighbouring steps 910 s and 890 s. Neither is a multiple
  // of 900 s, unlike the 1800 s step of the gap case, and the message differs accordingly.
  irregular.replace(irregular.find("*  2021  3 19  2 15  0.00"), 25, "*  2021  3 19  2 15 10.00");
  const std::string full = sp3_file('c', 0, 0, 900, 20, {"G01", "G02"});
  // The truncated text stops before the last G02 line, so its final epoch is incomplete and the
  // EOF line is gone. The short table has 8 epochs, one fewer than the nine-point interpolation
  // needs.
  const Case cases[] = {
      {"gap", gap, "orbit.in:"},
      {"irregular", irregular, "irregular spacing in the orbit table"},
      {"truncated", full.substr(0, full.rfind("PG02")), "truncated"},
      {"short", sp3_file('c', 0, 0, 900, 8, {"G01"}), "at least 9"},
      {"not SP3", "     3.04           OBSERVATION DATA\n", "not an SP3 file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir scratch;
    write_file("orbit.in", c.text);
    try {
      read_orbit_files({"orbit.in"});
      ADD_FAILURE() << "no error";
    } catch (const InputError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
  ScratchDir scratch;
  // The loop looks only for the file name in the gap case and reports a failure if nothing is
  // thrown; here the whole message is compared. The line number comes from the error itself, so
  // the test doesn't depend on the length of the header.
  write_file("orbit.in", gap);
  try {
    read_orbit_files({"orbit.in"});
  } catch (const InputError& error) {
    EXPECT_EQ(std::string(error.what()),
              "orbit.in:" + std::to_string(error.line()) +
                  ": gap in the orbit table: 2021-03-19 02:00:00 to 2021-03-19 02:30:00 after a "
                  "900 s interval; dovra assumes equally spaced epochs");
  }
}

TEST(OrbitProduct, CropsToTheSpanAndThinsATableTooLongForDovra) {
  ScratchDir scratch;
  // Two days at 5 minutes: 576 epochs.
  write_file("long.sp3", sp3_file('c', 0, 0, 300, 576, {"G01"}));
  const OrbitProduct product = read_orbit_files({"long.sp3"});
  const GpsTime day = gps_time({2021, 3, 19}, 0, 0, 0);
  const std::int64_t hour = 3600 * NANOSECONDS_PER_SECOND;
  // One hour of observations: rows from five before 10:00 to five after 11:00.
  const OrbitSelection crop = select_orbit_rows(product, day + 10 * hour, day + 11 * hour);
  EXPECT_EQ(crop.step, 1u);
  // 10:00 is row 120 and 11:00 row 132 at 5 minutes, so the selection runs from row 115 to row
  // 137, which is 23 rows.
  EXPECT_EQ(product.rows[crop.first].time, day + 10 * hour - 5 * 300 * NANOSECONDS_PER_SECOND);
  EXPECT_EQ(crop.count, 12u + 1u + 10u);
  // A whole day: 288 rows and more; every second row (10 minutes) fits.
  const OrbitSelection thin = select_orbit_rows(product, day + 30 * NANOSECONDS_PER_SECOND,
                                                day + 24 * hour - 30 * NANOSECONDS_PER_SECOND);
  // At full rate the selection would be rows 0 to 293, too many for the table dovra accepts, so
  // the step doubles.
  EXPECT_EQ(thin.step, 2u);
  EXPECT_EQ(thin.first, 0u);
  // The margin counts thinned rows: the first row after the span is row 288 (24:00), five more
  // steps of two reach row 298, and rows 0, 2, ... 298 are 150. Nothing precedes row 0, so there
  // is no margin at the start.
  EXPECT_EQ(thin.count, 150u);
  {
    tools::AtomicOutputFile out("orbit.sp3");
    ASSERT_TRUE(write_orbit_file(out, product, thin, {1}));
    ASSERT_TRUE(out.commit()) << out.error();
  }
  const std::string written = read_file("orbit.sp3");
  EXPECT_EQ(written.substr(31, 8), "     150");
  // The interval in the second header line has to follow the thinning, 2 x 300 s = 600 s, while
  // the start time stays that of row 0.
  EXPECT_NE(written.find("## 2149 432000.00000000   600.00000000 59292 0.0000000000000\n"),
            std::string::npos);
  EXPECT_NE(written.find("*  2021  3 19  0 10  0.00000000\n"), std::string::npos);
  EXPECT_EQ(written.find("*  2021  3 19  0  5  0.00000000\n"), std::string::npos);
}

TEST(OrbitProduct, InterpolatesPositionsForTheElevationMask) {
  ScratchDir scratch;
  write_file("orbit.sp3", sp3_file('c', 0, 0, 900, 20, {"G01", "G02"}));
  const OrbitProduct product = read_orbit_files({"orbit.sp3"});
  const GpsTime day = gps_time({2021, 3, 19}, 0, 0, 0);
  Vec3 p;
  // x grows by 1 km an hour: linear, so the nine-point polynomial gives it back.
  ASSERT_TRUE(satellite_position(product, 1, day + 5400 * NANOSECONDS_PER_SECOND, p));
  // The table is in km and the result in m: 1000 km at midnight plus 1.5 km after an hour and a
  // half is 1001500 m.
  EXPECT_NEAR(p.x, 1000.0 * 1000.0 + 1500.0, 1e-6);
  EXPECT_NEAR(p.z, -15000500.0, 1e-6);
  EXPECT_FALSE(satellite_position(product, 2, day + 5400 * NANOSECONDS_PER_SECOND, p));  // absent
  // One nanosecond before the first epoch is already refused: positions are not extrapolated.
  EXPECT_FALSE(satellite_position(product, 1, day - 1, p));                               // before
  EXPECT_FALSE(satellite_position(product, 7, day + 5400 * NANOSECONDS_PER_SECOND, p));   // none
}

}  // namespace
}  // namespace dovra::merge
