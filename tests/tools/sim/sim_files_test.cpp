// The layouts of the files dovra-sim writes: the observation file's fixed-column header and
// free-form epochs, the SP3 header and body columns, the RINEX observation files (their header,
// and epochs that hold the observation file's values exactly), and the same bytes for the same
// seed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "rinex_format.hpp"
#include "sim_test_support.hpp"

namespace dovra::sim {
namespace {

using dovra::testing::file_exists;
using dovra::testing::read_file;
using dovra::testing::ScratchDir;
using testing::columns;
using testing::columns_value;
using testing::free_values;
using testing::integer;
using testing::read_observation_file;
using testing::read_rinex;
using testing::read_truth_file;
using testing::REFERENCE_MJD;
using testing::RinexEpoch;
using testing::RinexObservations;
using testing::run_sim;
using testing::second_units;
using testing::split_lines;
using testing::time_units;
using testing::truth_number;
using testing::UNITS_PER_SECOND;

// True when `field` is a number right-aligned in its columns with `decimals` decimals.
bool is_fixed_field(const std::string& field, int decimals) {
  // The expected index of the point is counted back from the end, so a 14-column field with four
  // decimals has it at index 9, as in "  4315616.6726". The field must be longer than `decimals`,
  // or the unsigned subtraction wraps; callers therefore check the line length before cutting
  // fields out.
  const std::size_t point = field.size() - static_cast<std::size_t>(decimals) - 1;
  if (field[point] != '.' || field.back() == ' ') return false;
  // Becomes true at the first digit or minus sign. From then on a blank or another minus falls
  // through to the digit test and fails, so blanks can only pad on the left.
  bool digits_started = false;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const char c = field[i];
    // Only the point at the expected index is skipped. A second one anywhere else reaches the
    // digit test and makes the field fail.
    if (i == point) continue;
    if (c == ' ' && !digits_started) continue;
    if (c == '-' && !digits_started) {
      digits_started = true;
      continue;
    }
    if (c < '0' || c > '9') return false;
    digits_started = true;
  }
  return true;
}

// Compares the header both as text, for the column layout, and as numbers, against the values in
// truth.txt.
TEST(SimObservationFile, HeaderRecordsHoldTheirValuesInTheirColumns) {
  ScratchDir scratch;
  ASSERT_EQ(run_sim({"--name1", "AB", "out"}).exit_status, 0);
  const testing::ObservationFile file = read_observation_file("out/tarsel.out");
  const auto truth = read_truth_file("out/truth.txt");
  // One date record, six records for each of two stations and one time-span record make 1 + 12 + 1
  // = 14. This has to be an ASSERT because fixed indices up to 13 are read below.
  ASSERT_EQ(file.header.size(), 14u);
  EXPECT_EQ(file.header[0], "2024 3 10");
  // With default options the span runs from 2h to 3h at 30 s, which gives 3600 / 30 + 1 = 121
  // epochs. The epoch test below depends on these defaults.
  EXPECT_EQ(file.header[13], "7200.0 10800.0 30.0");
  const char* prefixes[2] = {"station1", "station2_apriori"};
  for (int station = 0; station < 2; ++station) {
    SCOPED_TRACE(station + 1);
    // Station 1 occupies records 1 to 6 and station 2 records 7 to 12: four position records, then
    // two records of zeros.
    const std::size_t first = 1 + 6 * static_cast<std::size_t>(station);
    // Only station 1 is renamed by --name1, so station 2 must keep its default name. Both are
    // padded with blanks to 16 columns.
    EXPECT_EQ(file.header[first].substr(0, 16),
              station == 0 ? "AB              " : "STA2            ");
    for (std::size_t record = first; record < first + 4; ++record) {
      const std::string& line = file.header[record];
      // A full line is 16 columns of name, five fields of 14 and one of 10: 16 + 70 + 10 = 96. The
      // substr calls and is_fixed_field below rely on that width.
      ASSERT_EQ(line.size(), 96u);
      if (record > first) {
        EXPECT_EQ(line.substr(0, 16), std::string(16, ' '));
      }
      for (std::size_t field = 0; field < 5; ++field) {
        EXPECT_TRUE(is_fixed_field(line.substr(16 + 14 * field, 14), 4)) << line;
      }
      EXPECT_TRUE(is_fixed_field(line.substr(86, 10), 4)) << line;
      // Position 3 (the station's geometry point) is the position dovra computes with.
      const std::string prefix = prefixes[station];
      // These comparisons run for each of the four records, so all four must hold the same point.
      // Cartesian coordinates have to match the truth file exactly, while degrees and height are
      // allowed half a unit of the fourth decimal.
      EXPECT_EQ(columns_value(line, 17, 30), truth_number(truth, prefix + "_x"));
      EXPECT_EQ(columns_value(line, 31, 44), truth_number(truth, prefix + "_y"));
      EXPECT_EQ(columns_value(line, 45, 58), truth_number(truth, prefix + "_z"));
      EXPECT_NEAR(columns_value(line, 59, 72), truth_number(truth, prefix + "_latitude_degrees"),
                  0.00005);
      EXPECT_NEAR(columns_value(line, 73, 86), truth_number(truth, prefix + "_longitude_degrees"),
                  0.00005);
      EXPECT_NEAR(columns_value(line, 87, 96), truth_number(truth, prefix + "_height"), 0.00005);
    }
    // Nineteen fields of five characters give a line of 95 characters, compared as text so that
    // the spacing counts too.
    std::string zeros;
    for (int i = 0; i < 19; ++i) zeros += "  0.0";
    EXPECT_EQ(file.header[first + 4], zeros);
    EXPECT_EQ(file.header[first + 5], zeros);
  }
}

TEST(SimObservationFile, EpochRecordsAreFreeFormWithTimeTagsOffTheGrid) {
  ScratchDir scratch;
  ASSERT_EQ(run_sim({"--absent", "0.1", "out"}).exit_status, 0);
  const std::vector<std::string> lines = split_lines(read_file("out/tarsel.out"));
  // Starts at the first line after the 14 header records. From there each epoch's own satellite
  // count tells where the next epoch begins.
  std::size_t i = 14;
  int epoch = 0;
  while (i < lines.size()) {
    SCOPED_TRACE(lines[i]);
    // "t1 t2 n": two reals with a decimal point and no exponent, then an integer without one.
    const std::string& record = lines[i];
    EXPECT_EQ(record.find_first_of("eE"), std::string::npos);
    const std::vector<double> values = free_values(record);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(record.substr(record.rfind(' ') + 1).find('.'), std::string::npos);
    const double grid = 7200.0 + 30.0 * epoch;
    for (int s = 0; s < 2; ++s) {
      // Both stations' tags must miss the grid time by more than 0.5 ms and less than 10 ms, in
      // either direction. Code that took a tag for the nominal epoch time would therefore be
      // noticeably wrong.
      EXPECT_GT(std::fabs(values[s] - grid), 0.0005);
      EXPECT_LT(std::fabs(values[s] - grid), 0.010);
    }
    const auto count = static_cast<std::size_t>(values[2]);
    // An epoch without satellites is not allowed, and 13 is the default cap on satellites per
    // epoch.
    EXPECT_GE(count, 1u);
    EXPECT_LE(count, 13u);
    for (std::size_t k = 1; k <= count; ++k) {
      // at() throws when an epoch announces more satellites than there are lines left, where
      // operator[] would read past the end.
      const std::string& satellite = lines.at(i + k);
      EXPECT_EQ(satellite.find_first_of("eE"), std::string::npos);
      const std::vector<double> sat_values = free_values(satellite);
      // The satellite number comes first, then eight observations: four quantities, each for
      // station 1 and then station 2.
      ASSERT_EQ(sat_values.size(), 9u);
      EXPECT_EQ(satellite.substr(0, satellite.find(' ')).find('.'), std::string::npos);
      for (std::size_t v = 1; v < 9; ++v) {
        const bool absent = sat_values[v] >= 99999999.0;
        // For a value that is not marked absent this still rules out a large negative number,
        // which the comparison above would let through.
        EXPECT_TRUE(absent || std::fabs(sat_values[v]) < 99999999.0);
        if (absent) {
          // The marker must lie strictly above the threshold. A value of exactly 99999999.0 is
          // counted as absent and then fails here.
          EXPECT_GT(sat_values[v], 99999999.0);
        }
      }
    }
    // Steps over the epoch record and its `count` satellite records, so a wrong count in the file
    // shows up as a malformed epoch record on the next pass.
    i += count + 1;
    ++epoch;
  }
  EXPECT_EQ(epoch, 121);
}

TEST(SimOrbitFile, HeaderHasTwentyTwoLinesInTheSp3cColumns) {
  ScratchDir scratch;
  ASSERT_EQ(run_sim({"out"}).exit_status, 0);
  const std::vector<std::string> lines = split_lines(read_file("out/orbit.sp3"));
  // Strictly more than 22 lines are needed because the first epoch line, at index 22, is read at
  // the end of the test.
  ASSERT_GT(lines.size(), 22u);
  for (std::size_t i = 0; i < 22; ++i) EXPECT_EQ(lines[i].size(), 60u) << lines[i];
  EXPECT_EQ(lines[0], "#cP2024  3 10  0  0  0.00000000      96 ORBIT WGS84 FIT DSIM");
  EXPECT_EQ(columns_value(lines[0], 32, 39), 96.0);
  // 2024-03-10 is a Sunday: GPS week 2305 begins that day; MJD 60379.
  EXPECT_EQ(lines[1], "## 2305      0.00000000   900.00000000 60379 0.0000000000000");
  // The satellite count stands in columns 5 and 6, and the numbers follow in three columns each
  // from column 10. Seventeen fit in the 60 columns, so the next line goes on with 18.
  EXPECT_EQ(lines[2].substr(0, 9), "+   30   ");
  EXPECT_EQ(columns_value(lines[2], 5, 6), 30.0);
  EXPECT_EQ(lines[2].substr(9, 9), "  1  2  3");
  EXPECT_EQ(lines[3].substr(0, 24), "+         18 19 20 21 22");
  // The satellite list takes five lines, indices 2 to 6, however few satellites there are. The
  // accuracy lines therefore start at index 7.
  EXPECT_EQ(lines[7].substr(0, 12), "++         2");
  EXPECT_EQ(lines[12], "%c G  cc GPS ccc cccc cccc cccc cccc ccccc ccccc ccccc ccccc");
  for (std::size_t i = 18; i < 22; ++i) EXPECT_EQ(lines[i].substr(0, 3), "/* ");
  EXPECT_EQ(lines[22], "*  2024  3 10  0  0  0.00000000");
}

TEST(SimOrbitFile, BodyHasEveryEpochWithAllSatellitesInTheirColumns) {
  ScratchDir scratch;
  ASSERT_EQ(run_sim({"--satellites", "24", "out"}).exit_status, 0);
  const std::vector<std::string> lines = split_lines(read_file("out/orbit.sp3"));
  // The 22 header lines, 96 epochs of one time line plus 24 satellite lines, and the closing EOF
  // line add up to 2423. All the index arithmetic below depends on this total.
  ASSERT_EQ(lines.size(), 22u + 96u * 25u + 1u);
  for (int epoch = 0; epoch < 96; ++epoch) {
    const std::string& epoch_line = lines[22 + 25 * static_cast<std::size_t>(epoch)];
    ASSERT_EQ(epoch_line.size(), 31u);
    EXPECT_EQ(epoch_line.substr(0, 3), "*  ");
    EXPECT_EQ(columns_value(epoch_line, 4, 7), 2024.0);
    // Hour, minute and second are put together again as seconds of the day. The steps are whole
    // seconds, so doubles hold them exactly and the comparison needs no tolerance.
    EXPECT_EQ(columns_value(epoch_line, 14, 16) * 3600 + columns_value(epoch_line, 17, 19) * 60 +
                  columns_value(epoch_line, 20, 31),
              900.0 * epoch);
    for (int s = 1; s <= 24; ++s) {
      const std::string& line =
          lines[22 + 25 * static_cast<std::size_t>(epoch) + static_cast<std::size_t>(s)];
      ASSERT_EQ(line.size(), 60u);
      EXPECT_EQ(line[0], 'P');
      // Satellites must appear in ascending order without gaps. The number is right-aligned in
      // three columns after the P, so 9 is written as "  9" and 10 as " 10".
      EXPECT_EQ(line.substr(1, 3), (s < 10 ? "  " : " ") + std::to_string(s));
      for (std::size_t field = 0; field < 4; ++field) {
        EXPECT_TRUE(is_fixed_field(line.substr(4 + 14 * field, 14), 6)) << line;
      }
      const double radius = std::sqrt(columns_value(line, 5, 18) * columns_value(line, 5, 18) +
                                      columns_value(line, 19, 32) * columns_value(line, 19, 32) +
                                      columns_value(line, 33, 46) * columns_value(line, 33, 46));
      // Positions are in kilometres. The radius may differ from 26560 km by at most 0.91 %, about
      // 242 km, which bounds the eccentricity of the orbits.
      EXPECT_NEAR(radius, 26560.0, 26560.0 * 0.0091);
      const double clock = std::fabs(columns_value(line, 47, 60));
      // Clocks are in microseconds and may have either sign. The limits are 1 µs wider than the 10
      // to 90 µs that the model test allows for the offset at time zero, which leaves room for
      // drift.
      EXPECT_GE(clock, 9.0);
      EXPECT_LE(clock, 91.0);
    }
  }
  EXPECT_EQ(lines.back(), "EOF");
}

TEST(SimOrbitFile, EpochsPastMidnightCarryTheNextDate) {
  ScratchDir scratch;
  ASSERT_EQ(run_sim({"--start", "23h", "out"}).exit_status, 0);
  const std::vector<std::string> lines = split_lines(read_file("out/orbit.sp3"));
  // The span 23:00-24:00 needs four epochs before it and four after: the file starts at
  // 21:45, the ninth 900-second step before 23:00 on that grid, and crosses midnight.
  EXPECT_EQ(lines[0], "#cP2024  3 10 21 45  0.00000000      96 ORBIT WGS84 FIT DSIM");
  // 21:45 is 78300 s into the day, and 78300 / 86400 = 0.90625 is the fraction of the day at the
  // end of the line. The seconds of the week are the same number because the week begins on this
  // date.
  EXPECT_EQ(lines[1], "## 2305  78300.00000000   900.00000000 60379 0.9062500000000");
  // With the default 30 satellites an epoch takes 31 lines, its time line included.
  const std::size_t midnight = 22 + 31 * 9;  // the tenth epoch, 21:45 + 9 × 15 min
  EXPECT_EQ(lines[midnight], "*  2024  3 11  0  0  0.00000000");
  const auto truth = read_truth_file("out/truth.txt");
  // Seconds count on from 0h of the start date and do not wrap at midnight: 78300 + 95 × 900 =
  // 163800.
  EXPECT_EQ(truth.at("orbit_first_time"), "78300");
  EXPECT_EQ(truth.at("orbit_last_time"), "163800");
}

TEST(SimScenario, TheSameSeedGivesTheSameBytesAndAnotherSeedOtherNoise) {
  ScratchDir scratch;
  ASSERT_EQ(run_sim({"--seed", "7", "--absent", "0.05", "a"}).exit_status, 0);
  // The same options in another order and in the --name=value form must give the same run, so this
  // also covers the equivalence of the two spellings.
  ASSERT_EQ(run_sim({"--absent=0.05", "--seed=7", "b"}).exit_status, 0);
  ASSERT_EQ(run_sim({"--seed", "8", "--absent", "0.05", "c"}).exit_status, 0);
  for (const char* name : {"tarsel.out", "orbit.sp3", "truth.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(read_file(std::string("a/") + name), read_file(std::string("b/") + name));
    EXPECT_NE(read_file(std::string("a/") + name), read_file(std::string("c/") + name));
  }
  // The orbits themselves do not depend on the seed; only the clocks do.
  const std::vector<std::string> a = split_lines(read_file("a/orbit.sp3"));
  const std::vector<std::string> c = split_lines(read_file("c/orbit.sp3"));
  ASSERT_EQ(a.size(), c.size());
  // The first 46 columns hold the satellite number and x, y and z; the clock starts in column 47.
  // Epoch lines and EOF are shorter, so substr returns them whole and they are compared too.
  for (std::size_t i = 22; i < a.size(); ++i) EXPECT_EQ(a[i].substr(0, 46), c[i].substr(0, 46));
}

// The comparison is byte for byte, so any deliberate change to the simulator's output, even to one
// digit's rounding, means writing the files under examples/ again with seed 1.
TEST(SimScenario, TheCommittedExampleIsWhatTheSimulatorWrites) {
  ScratchDir scratch;
  ASSERT_EQ(run_sim({"--seed", "1", "out"}).exit_status, 0);
  for (const char* name : {"tarsel.out", "orbit.sp3", "truth.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(read_file(std::string("out/") + name),
              read_file(std::string(DOVRA_SOURCE_DIR) + "/examples/" + name))
        << "examples/README.md says how to write the example again";
  }
}

// File names to expect for a RINEX version, indexed by station. They encode the start, span and
// interval of the run, so they hold only for the options that the next test passes.
struct VersionCase {
  int version;
  std::string names[2];
};

// 2024-03-10 is day 31 + 29 + 10 = 70 of the year, hence 070 in both naming schemes. The long
// names also carry the 03:00 start, the 30-minute span and the 30 s interval, and must change
// together with those options.
const VersionCase VERSIONS[] = {
    {2, {"sta10700.24o", "sta20700.24o"}},
    {3, {"STA100XXX_U_20240700300_30M_30S_GO.rnx", "STA200XXX_U_20240700300_30M_30S_GO.rnx"}},
};

TEST(SimRinex, ObservationFilesHoldTheObservationFilesEpochsAndValues) {
  for (const VersionCase& c : VERSIONS) {
    SCOPED_TRACE(c.version);
    ScratchDir scratch;
    // Every satellite above the horizon, up to 16 of them: RINEX 2 epochs of more than 12
    // satellites take a continuation line. Some sets absent: their satellites are left out.
    const auto result = run_sim({"--rinex", std::to_string(c.version), "--satellites", "32",
                                 "--mask", "0", "--max-satellites", "16", "--absent", "0.05",
                                 "--start", "3h", "--span", "30m", "out"});
    ASSERT_EQ(result.exit_status, 0) << result.standard_error;
    const testing::ObservationFile observations = read_observation_file("out/tarsel.out");
    for (int s = 0; s < 2; ++s) {
      SCOPED_TRACE(c.names[s]);
      ASSERT_TRUE(file_exists("out/" + c.names[s]));
      const RinexObservations rinex = read_rinex("out/" + c.names[s], c.version);
      // Epochs are paired by index below, so the RINEX file must keep each epoch of the
      // observation file.
      ASSERT_EQ(rinex.epochs.size(), observations.epochs.size());
      bool continued = false;
      for (std::size_t e = 0; e < rinex.epochs.size(); ++e) {
        const RinexEpoch& epoch = rinex.epochs[e];
        const testing::ObservationEpoch& block = observations.epochs[e];
        // The time tag is the double nearest to the RINEX epoch's decimal value; the clock
        // offset is the tag minus the grid time, every digit of it.
        const double tag = block.tags[s];
        EXPECT_EQ(tag, static_cast<double>(epoch.time) / static_cast<double>(UNITS_PER_SECOND));
        const double offset = tag - (10800.0 + 30.0 * static_cast<double>(e));
        // The offset is compared as text because the two versions print different precision: nine
        // decimals in RINEX 2 and twelve in RINEX 3.
        char expected_offset[32];
        std::snprintf(expected_offset, sizeof expected_offset,
                      c.version == 2 ? "%12.9f" : "%15.12f", offset);
        EXPECT_EQ(epoch.clock_offset, expected_offset);
        EXPECT_GT(std::fabs(offset), 0.0005);
        // Index into the RINEX epoch. It moves on only for satellites present at this station, so
        // the RINEX file must list them in the observation file's order.
        std::size_t k = 0;
        for (const testing::SatelliteRecord& record : block.records) {
          if (record.values[s] >= 99999999.0) continue;  // absent at this station
          ASSERT_LT(k, epoch.prns.size());
          EXPECT_EQ(epoch.prns[k], record.prn);
          for (std::size_t v = 0; v < 4; ++v) {
            // Values alternate between the stations, so quantity v of station s is at 2v + s: L1
            // at station 2 is 2 × 1 + 1 = 3. Equality is exact, so no digit may be lost between
            // the two files.
            EXPECT_EQ(epoch.values[k][v], record.values[2 * v + static_cast<std::size_t>(s)]);
          }
          ++k;
        }
        // Catches satellites that the RINEX epoch has in excess of the observation file.
        EXPECT_EQ(k, epoch.prns.size());
        continued = continued || epoch.prns.size() > 12;
      }
      // Without an epoch of more than 12 satellites the RINEX 2 continuation line would go
      // untested, so the scenario must produce one at each station.
      EXPECT_TRUE(continued);

      // The header: first and last observation are the first and last epochs.
      const auto time_of = [&](const char* label) {
        // at() throws if the record is missing from the header, so a lost record cannot pass
        // unnoticed.
        const std::string content = rinex.records.at(label).at(0);
        EXPECT_EQ(columns(content, 49, 51), "GPS");
        return time_units(integer(columns(content, 1, 6)), integer(columns(content, 7, 12)),
                          integer(columns(content, 13, 18)), integer(columns(content, 19, 24)),
                          integer(columns(content, 25, 30)),
                          second_units(columns(content, 31, 43)));
      };
      EXPECT_EQ(time_of("TIME OF FIRST OBS"), rinex.epochs.front().time);
      EXPECT_EQ(time_of("TIME OF LAST OBS"), rinex.epochs.back().time);
    }
  }
}

TEST(SimRinex, HeaderNamesTheStationItsPositionTheTypesAndTheInterval) {
  for (const VersionCase& c : VERSIONS) {
    SCOPED_TRACE(c.version);
    ScratchDir scratch;
    ASSERT_EQ(run_sim({"--rinex", std::to_string(c.version), "--name1", "AB", "--interval", "15",
                       "--span", "1h", "out"})
                  .exit_status,
              0);
    const testing::ObservationFile observations = read_observation_file("out/tarsel.out");
    // A two-letter name is filled up with X to four characters in the file name only; the MARKER
    // NAME record keeps "AB". The default start of 2h gives 0200 in the long names.
    const std::string names[2] = {
        c.version == 2 ? "abxx0700.24o" : "ABXX00XXX_U_20240700200_01H_15S_GO.rnx",
        c.version == 2 ? "sta20700.24o" : "STA200XXX_U_20240700200_01H_15S_GO.rnx"};
    for (int s = 0; s < 2; ++s) {
      SCOPED_TRACE(names[s]);
      const RinexObservations rinex = read_rinex("out/" + names[s], c.version);
      for (const std::string& line : rinex.header) {
        EXPECT_LE(line.size(), 80u) << line;
        // Record labels start in column 61, so a line of 60 characters or fewer would have none.
        EXPECT_GT(line.size(), 60u) << line;
      }
      EXPECT_EQ(
          rinex.header.front(),
          c.version == 2
              ? "     2.11           OBSERVATION DATA    G (GPS)             RINEX VERSION / TYPE"
              : "     3.04           OBSERVATION DATA    G                   RINEX VERSION / TYPE");
      EXPECT_EQ(rinex.header.back(), std::string(60, ' ') + "END OF HEADER");
      const auto& records = rinex.records;
      EXPECT_EQ(records.at("MARKER NAME").at(0).substr(0, 5), s == 0 ? "AB   " : "STA2 ");
      // The position the observation file's header gives as position 3: station 1's truth,
      // station 2's a-priori position.
      const std::string& position3 = observations.header[3 + 6 * static_cast<std::size_t>(s)];
      // Both sides are 42 characters, three coordinates of 14 columns. Comparing text demands the
      // same digits and the same alignment.
      EXPECT_EQ(columns(records.at("APPROX POSITION XYZ").at(0), 1, 42),
                columns(position3, 17, 58));
      EXPECT_EQ(records.at("INTERVAL").at(0).substr(0, 10), "    15.000");
      // Zero declares that the receiver clock offset has not been removed from the observations.
      // It is indeed still in the codes, as the model test on code ranges shows.
      EXPECT_EQ(records.at("RCV CLOCK OFFS APPL").at(0).substr(0, 6), "     0");
      if (c.version == 2) {
        EXPECT_EQ(records.at("# / TYPES OF OBSERV").at(0).substr(0, 30),
                  "     4    C1    L1    P2    L2");
        EXPECT_EQ(records.at("WAVELENGTH FACT L1/2").at(0).substr(0, 12), "     1     1");
      } else {
        EXPECT_EQ(records.at("SYS / # / OBS TYPES").at(0).substr(0, 22), "G    4 C1C L1C C2W L2W");
        EXPECT_EQ(records.at("SYS / PHASE SHIFT").size(), 2u);
      }
      // Both ends of the hour are included: 3600 / 15 + 1 = 241.
      EXPECT_EQ(rinex.epochs.size(), 241u);
    }
  }
}

TEST(SimRinex, EpochTimesRoundToSevenDecimalsAndCarryIntoTheDate) {
  struct TimeCase {
    double seconds;  // since 0h of 2024-03-10
    const char* expected;
  };
  // The second case rounds up to a whole minute and has to carry into the hour, not print
  // 60.0000000 seconds. The third carries into the next date, and the negative times must borrow
  // from the day before.
  const TimeCase cases[] = {
      {7200.0012345678, "2024-03-10 (070) 02:00  0.0012346"},
      {7199.99999996, "2024-03-10 (070) 02:00  0.0000000"},
      {86399.99999996, "2024-03-11 (071) 00:00  0.0000000"},
      {-0.0039419, "2024-03-09 (069) 23:59 59.9960581"},
      {-86400.0, "2024-03-09 (069) 00:00  0.0000000"},
      {25660799.5, "2024-12-31 (366) 23:59 59.5000000"},
  };
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(c.expected);
    const RinexTime time = rinex_time(REFERENCE_MJD, c.seconds);
    char text[64];
    // rinex_seconds brings its own left padding, so the format has no blank before %s.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d (%03d) %02d:%02d%s", time.date.year,
                  time.date.month, time.date.day, time.day_of_year, time.hour, time.minute,
                  rinex_seconds(time).c_str());
    EXPECT_EQ(std::string(text), c.expected);
  }
}

TEST(SimRinex, RinexPutsTheSameScenarioOnRinexGrids) {
  // With --rinex the time tags move to the 0.1-µs grid, which moves the receiver clock term of
  // every code and phase with them, and the codes are rounded to whole millimetres; nothing else
  // changes.
  constexpr double C = 299792458.0;                              // m/s
  // About 0.190 m for L1 and 0.244 m for L2, to turn a shift in metres into cycles of phase.
  const double wavelengths[2] = {C / 1575.42e6, C / 1227.60e6};  // m
  ScratchDir scratch;
  ASSERT_EQ(run_sim({"plain"}).exit_status, 0);
  ASSERT_EQ(run_sim({"--rinex", "3", "rinex"}).exit_status, 0);
  EXPECT_EQ(read_file("plain/orbit.sp3"), read_file("rinex/orbit.sp3"));
  const testing::ObservationFile plain = read_observation_file("plain/tarsel.out");
  const testing::ObservationFile rinex = read_observation_file("rinex/tarsel.out");
  EXPECT_EQ(plain.header, rinex.header);
  ASSERT_EQ(plain.epochs.size(), rinex.epochs.size());
  for (std::size_t e = 0; e < plain.epochs.size(); ++e) {
    double shift[2];
    for (int s = 0; s < 2; ++s) {
      shift[s] = rinex.epochs[e].tags[s] - plain.epochs[e].tags[s];
      // Rounding to a 0.1 µs grid moves a tag by at most half a step; the extra 1e-12 s absorbs
      // the last bits of the subtraction.
      EXPECT_LE(std::fabs(shift[s]), 0.5e-7 + 1e-12);
    }
    ASSERT_EQ(plain.epochs[e].records.size(), rinex.epochs[e].records.size());
    for (std::size_t k = 0; k < plain.epochs[e].records.size(); ++k) {
      const auto& a = plain.epochs[e].records[k];
      const auto& b = rinex.epochs[e].records[k];
      EXPECT_EQ(a.prn, b.prn);
      for (int v = 0; v < 8; ++v) {
        // Values alternate between the stations: C1, L1, P2, L2, each for station 1 then 2.
        const int quantity = v / 2;
        // v % 2 is the station, and each station has its own tag shift. The largest shift, 0.05
        // µs, is worth about 15 m, far above the tolerances below.
        const double clock_term = C * shift[v % 2];
        // Quantities 0 and 2 are the codes in metres, 1 and 3 the phases in cycles. For the
        // phases, quantity / 2 picks the wavelength: 0 for L1 and 1 for L2.
        if (quantity % 2 == 0) {
          // 0.5 mm of rounding to the millimetre and 0.05 mm of the plain file's own rounding.
          EXPECT_NEAR(b.values[v] - a.values[v], clock_term, 0.00055 + 1e-8);
          EXPECT_EQ(std::round(b.values[v] * 1000.0) / 1000.0, b.values[v]);
        } else {
          EXPECT_NEAR(b.values[v] - a.values[v], clock_term / wavelengths[quantity / 2],
                      0.001 + 1e-8);
        }
      }
    }
  }
}

}  // namespace
}  // namespace dovra::sim
