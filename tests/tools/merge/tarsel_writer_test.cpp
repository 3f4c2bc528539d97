// tarsel.out's texts: whole records, and numbers that dovra's reading rules give back exactly.
#include "tarsel_writer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "records/number_text.hpp"

namespace dovra::merge {
namespace {

// The value dovra reads from a field (whose blanks its reader ignores).
double read_as_dovra(const std::string& text, int implied_decimals) {
  double value = 0.0;
  // Leading blanks are skipped before parsing, so the text needs at least one other character: on
  // an all-blank field substr would throw.
  const auto failure = parse_real(text.substr(text.find_first_not_of(' ')), implied_decimals, value);
  EXPECT_FALSE(failure.has_value()) << text;
  return value;
}

// Values are whole thousandths, so 23876262359 stands for 23876262.359. -555 checks that the sign
// survives when the whole part is zero.
TEST(TarselWriter, ObservationValuesReadBackAsTheirDecimalText) {
  EXPECT_EQ(observation_text(23876262359), "23876262.359");
  EXPECT_EQ(observation_text(-555), "-0.555");
  EXPECT_EQ(observation_text(-41706426668), "-41706426.668");
  EXPECT_EQ(observation_text(7), "0.007");
  EXPECT_EQ(observation_text(ABSENT), "99999999.999");
  // An absent value is written as a number, and must read back as at least 99999999 to be told
  // from a measurement.
  EXPECT_GE(read_as_dovra(observation_text(ABSENT), 0), 99999999.0);
  // The fixed seed gives the same 20000 values in each run. They have up to 13 digits, and the
  // comparison below is exact, without a tolerance.
  std::mt19937_64 random(9);
  std::uniform_int_distribution<std::int64_t> thousandths(-9999999999999, 9999999999999);
  for (int i = 0; i < 20000; ++i) {
    const std::int64_t value = thousandths(random);
    const double expected = std::strtod(observation_text(value).c_str(), nullptr);
    ASSERT_EQ(read_as_dovra(observation_text(value), 0), expected) << value;
  }
}

TEST(TarselWriter, PositionFieldsFitTheirColumnsAndReadBackExactly) {
  struct Case {
    double value;
    int width;
    const char* text;
  };
  // With four decimals -6356749.3142 takes 13 characters; one decimal brings it down to the 10
  // available. The last value has 12 digits before the point and cannot fit at all, so its "0.0"
  // only marks that the width alone is checked.
  const Case cases[] = {
      {-3959406.886, 14, " -3959406.8860"},
      {-3959400.63105, 14, "-3959400.63105"},  // a fifth decimal fits and is kept
      {35.3267, 14, "       35.3267"},
      {54.5402, 10, "   54.5402"},
      {-6356749.3142, 10, "-6356749.3"},        // too long for F10.4: fewer decimals
      {123456789012.0, 10, "0.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = position_field(c.value, c.width);
    EXPECT_LE(text.size(), static_cast<std::size_t>(c.width));
    if (std::string(c.text) != "0.0") {
      EXPECT_EQ(text, c.text);
    }
  }
  std::mt19937_64 random(3);
  std::uniform_real_distribution<double> coordinate(-6.5e6, 6.5e6);
  for (int i = 0; i < 20000; ++i) {
    // Rounding to four decimals first gives a value the field can hold in full: even -6500000.0000
    // is 13 characters, within the 14.
    const double value = std::round(coordinate(random) * 1e4) / 1e4;
    const std::string text = position_field(value, 14);
    ASSERT_EQ(text.size(), 14u);
    ASSERT_EQ(read_as_dovra(text, 4), value) << text;
  }
}

// Times are integer nanoseconds and the second argument is the least number of decimals.
// 86400123456789 ns needs nine, so nine are written although seven are asked for: digits are
// added, not rounded away.
TEST(TarselWriter, TimesAreExactDecimals) {
  EXPECT_EQ(exact_seconds(3510005000000, 7), "3510.0050000");
  EXPECT_EQ(exact_seconds(-1000000, 7), "-0.0010000");
  EXPECT_EQ(exact_seconds(30000000000, 1), "30.0");
  EXPECT_EQ(exact_seconds(30000000000, 0), "30");
  EXPECT_EQ(exact_seconds(86400123456789, 7), "86400.123456789");
}

TEST(TarselWriter, WritesTheHeaderAndEpochBlocksInDovrasLayout) {
  const std::int64_t mjd = modified_julian_day({2021, 3, 19});
  const StationHeader stations[2] = {{"3034", {-3959406.886, 3385707.4284, 3667527.6518}},
                                     {"SE  ", {-3962108.4557, 3381308.8777, 3668678.1749}}};
  const GpsTime day = day_start(mjd);
  const std::string header = tarsel_header(mjd, stations, day + 43200000000000,
                                           day + 43259000000000, 1000000000);
  const std::string expected_start =
      "2021 3 19\n"
      "3034             -3959406.8860  3385707.4284  3667527.6518";
  EXPECT_EQ(header.substr(0, expected_start.size()), expected_start);
  std::string zeros;
  // The header holds two records of nineteen zeros directly before the second station's line.
  for (int i = 0; i < 19; ++i) zeros += "  0.0";
  EXPECT_NE(header.find("\n" + zeros + "\n" + zeros + "\nSE               -3962108.4557"),
            std::string::npos);
  // The span record is exactly 20 characters with its line end: start and end in seconds of the
  // day, then the interval, with one decimal each.
  EXPECT_EQ(header.substr(header.size() - 20), "43200.0 43259.0 1.0\n");
  // Thirteen lines per station, the date record and the span record.
  EXPECT_EQ(std::count(header.begin(), header.end(), '\n'), 14);

  // The base lacks its third value while the rover has it; the record is still written, with
  // 99999999.999 in that place.
  SatelliteObservation at_base{1, {23876262359, 125470780369, ABSENT, -555}};
  SatelliteObservation at_rover{1, {23733056453, 124718238442, 23733058476, 97183098325}};
  CommonSatellite satellite;
  satellite.prn = 1;
  // The satellite only points to the two observations, so they must outlive the call that writes
  // the block.
  satellite.at[0] = &at_base;
  satellite.at[1] = &at_rover;
  std::string block;
  // The two times are those of base and rover, 1 ms before and 4 ms after noon, followed by the
  // satellite count. In the record the stations alternate value by value, base first, instead of
  // one station's four values following the other's.
  append_epoch_block(block, mjd, day + 43199999000000, day + 43200004000000, {satellite});
  EXPECT_EQ(block,
            "43199.9990000 43200.0040000 1\n"
            "1 23876262.359 23733056.453 125470780.369 124718238.442 99999999.999 23733058.476 "
            "-0.555 97183098.325\n");
}

}  // namespace
}  // namespace dovra::merge
