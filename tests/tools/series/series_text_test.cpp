// The daily statistics of a small known input, the CSV written out in full, the summary's
// lines and the date axis of the picture.
#include "series_text.hpp"

#include <gtest/gtest.h>

#include <GeographicLib/Geocentric.hpp>
#include <cmath>

#include "daily_statistics.hpp"
#include "series_fixtures.hpp"
#include "series_plot.hpp"
#include "tools/common/calendar.hpp"

namespace dovra::series {
namespace {

using testing::result_file;

std::vector<report::ResultEpoch> epochs_of(const std::string& text) {
  std::vector<report::ResultEpoch> epochs;
  for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
    std::string reason;
    epochs.push_back(*report::parse_result_line(text.substr(at, 52), reason));
  }
  return epochs;
}

// The same point from which result_file lays out its epochs, so the offsets a test puts in are the
// ones it should get back, up to the rounding of the result lines.
StationReference station_point() {
  Vec3 point;
  GeographicLib::Geocentric::WGS84().Forward(testing::STATION_LATITUDE, testing::STATION_LONGITUDE,
                                             testing::STATION_HEIGHT, point.x, point.y, point.z);
  return reference_at(point);
}

TEST(DailyStatistics, MeanDeviationsAndStandardErrorsOfKnownEpochs) {
  // Four epochs: north 1, 2, 3, 6 cm (mean 3, sd sqrt(14/3) cm), east constant 5 mm, up -1, 1,
  // -1, 1 dm (mean 0, sd sqrt(4/3) dm).
  const auto epochs = epochs_of(result_file(
      {{0.01, 0.005, -0.1}, {0.02, 0.005, 0.1}, {0.03, 0.005, -0.1}, {0.06, 0.005, 0.1}}));
  const DayStatistics day = day_statistics(60379, epochs, station_point());
  EXPECT_EQ(day.epochs, 4);
  // dovra.out's resolution: 1e-9 degrees (0.1 mm) and 0.1 mm in height.
  constexpr double TOLERANCE = 1e-4;  // m
  EXPECT_NEAR(day.offset[0], 0.03, TOLERANCE);
  EXPECT_NEAR(day.offset[1], 0.005, TOLERANCE);
  EXPECT_NEAR(day.offset[2], 0.0, TOLERANCE);
  // The divisor is n - 1: the norths deviate by -2, -1, 0 and 3 cm, their squares sum to 14, and
  // 14 / 3 is the variance of four epochs.
  EXPECT_NEAR(day.deviation[0], 0.01 * std::sqrt(14.0 / 3.0), TOLERANCE);
  EXPECT_NEAR(day.deviation[1], 0.0, TOLERANCE);
  EXPECT_NEAR(day.deviation[2], 0.1 * std::sqrt(4.0 / 3.0), TOLERANCE);
  // The standard error is the deviation over the square root of the number of epochs, here sqrt(4)
  // = 2.
  for (int c = 0; c < 3; ++c) EXPECT_DOUBLE_EQ(day.standard_error[c], day.deviation[c] / 2.0);
  // The mean position: the reference moved 3 cm north and 5 mm east, on the same height.
  const GeographicLib::LocalCartesian frame(testing::STATION_LATITUDE, testing::STATION_LONGITUDE,
                                            testing::STATION_HEIGHT);
  Vec3 expected;
  double latitude = 0.0, longitude = 0.0, height = 0.0;
  // East comes before north in this call, the reverse of the order in the offset arrays.
  frame.Reverse(0.005, 0.03, 0.0, latitude, longitude, height);
  GeographicLib::Geocentric::WGS84().Forward(latitude, longitude, height, expected.x, expected.y,
                                             expected.z);
  EXPECT_NEAR(day.mean.x, expected.x, TOLERANCE);
  EXPECT_NEAR(day.mean.y, expected.y, TOLERANCE);
  EXPECT_NEAR(day.mean.z, expected.z, TOLERANCE);
  EXPECT_NEAR(day.latitude_degrees, latitude, 1e-9);
  EXPECT_NEAR(day.longitude_degrees, longitude, 1e-9);
  EXPECT_NEAR(day.height, height, TOLERANCE);

  // One epoch: the mean is the epoch, without deviations.
  const DayStatistics single = day_statistics(60379, {epochs.data(), 1}, station_point());
  EXPECT_NEAR(single.offset[0], 0.01, TOLERANCE);
  for (int c = 0; c < 3; ++c) {
    // With one epoch the divisor n - 1 is zero and there is no scatter to state. NaN marks that,
    // where 0 would claim a perfect day.
    EXPECT_TRUE(std::isnan(single.deviation[c]));
    EXPECT_TRUE(std::isnan(single.standard_error[c]));
  }
}

// Three days by hand: 2024-03-10 and 11, then 13 after a gap; the second an outlier, the
// third of one epoch.
StationSeries small_series() {
  StationSeries series;
  series.station = "ROV1";
  series.reference = reference_at({4311977.9133, 611563.0268, 4644884.0565});
  series.reference_source = "the mean of the first day, 2024-03-10";
  const double nan = std::nan("");
  // The numbers are set by hand and not computed from each other. Several are chosen for their
  // rounding: -1e-9 and -0.00004 must lose their sign, 0.00726 becomes 0.0073 and 0.02346 becomes
  // 0.0235.
  series.days = {
      {60379,
       2880,
       {4311977.9133, 611563.0268, 4644884.0565},
       47.03595465973,
       8.07235761617,
       538.6227,
       {-1e-9, 2e-10, 0.0},
       {0.21, 0.2049, 0.39},
       {0.0039, 0.0038, 0.00726}},
      {60380,
       2879,
       {4311977.91336, 611563.0, 4644884.1},
       47.0359551234,
       8.0723576,
       538.7001,
       {0.02346, -0.00004, 0.1},
       {0.2, 0.2, 0.4},
       {0.0037, 0.0037, 0.0075}},
      {60382,
       1,
       {4311977.9, 611563.0, 4644884.0},
       47.0,
       8.0,
       538.0,
       {0.001, 0.002, -0.003},
       {nan, nan, nan},
       {nan, nan, nan}},
  };
  // One flag for each entry of the days, in the same order.
  series.trend.outlier = {false, true, false};
  return series;
}

TEST(SeriesCsv, SmallSeriesInFull) {
  // The missing 12 March gets no row. The NaN values of the last day become six empty fields, so
  // each row keeps its 18 columns.
  EXPECT_EQ(csv_text(small_series()),
            "date,epochs,latitude_degrees,longitude_degrees,height_m,x_m,y_m,z_m,north_m,east_m,"
            "up_m,north_sd_m,east_sd_m,up_sd_m,north_se_m,east_se_m,up_se_m,outlier\n"
            "2024-03-10,2880,47.0359546597,8.0723576162,538.6227,4311977.9133,611563.0268,"
            "4644884.0565,0.0000,0.0000,0.0000,0.2100,0.2049,0.3900,0.0039,0.0038,0.0073,0\n"
            "2024-03-11,2879,47.0359551234,8.0723576000,538.7001,4311977.9134,611563.0000,"
            "4644884.1000,0.0235,0.0000,0.1000,0.2000,0.2000,0.4000,0.0037,0.0037,0.0075,1\n"
            "2024-03-13,1,47.0000000000,8.0000000000,538.0000,4311977.9000,611563.0000,"
            "4644884.0000,0.0010,0.0020,-0.0030,,,,,,,0\n");
}

TEST(SeriesCsv, FixedDecimalsNeverNegativeZero) {
  // The sign is dropped by the rounded value and not by the value itself: -0.00004 is below zero
  // but rounds to 0.0000, while -0.00006 rounds to -0.0001 and keeps it. NaN gives an empty text,
  // and the tie -12.5 goes to the even -12.
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {{-0.00004, 4, "0.0000"}, {-0.0, 2, "0.00"},     {-0.00006, 4, "-0.0001"},
               {1.23456, 2, "1.23"},    {std::nan(""), 4, ""}, {-12.5, 0, "-12"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    EXPECT_EQ(fixed(test.value, test.decimals), test.text);
  }
}

TEST(SeriesPlot, DateTicksOverDaysMonthsAndYears) {
  const auto mjd = [](int y, int m, int d) { return tools::modified_julian_day({y, m, d}); };
  // The spacing grows with the span: one day, two months, half a year, five years. Ticks stand on
  // round dates inside the span and not at its ends: the year from 15 January 2024 starts at
  // 2024-03, as 1 January lies before it, but still reaches 2025-01.
  const struct {
    const char* name;
    std::int64_t first, last;
    std::vector<std::string> labels;
  } cases[] = {
      {"a week",
       mjd(2024, 3, 10),
       mjd(2024, 3, 16),
       {"2024-03-10", "2024-03-11", "2024-03-12", "2024-03-13", "2024-03-14", "2024-03-15",
        "2024-03-16"}},
      {"a year",
       mjd(2024, 1, 15),
       mjd(2025, 1, 14),
       {"2024-03", "2024-05", "2024-07", "2024-09", "2024-11", "2025-01"}},
      {"three years",
       mjd(2022, 6, 1),
       mjd(2025, 6, 1),
       {"2022-07", "2023-01", "2023-07", "2024-01", "2024-07", "2025-01"}},
      {"twenty years", mjd(2004, 1, 1), mjd(2023, 12, 31), {"2005", "2010", "2015", "2020"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    std::vector<std::string> labels;
    // Only the labels are compared, so a wrong number, spacing or text of the ticks shows here,
    // but not a wrong position.
    for (const DateTick& tick : date_ticks(test.first, test.last)) labels.push_back(tick.label);
    EXPECT_EQ(labels, test.labels);
  }
}

}  // namespace
}  // namespace dovra::series
