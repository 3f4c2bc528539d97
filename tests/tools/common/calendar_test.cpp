// The calendar against dates whose Modified Julian Day is known, and its round trip.
#include "tools/common/calendar.hpp"

#include <gtest/gtest.h>

namespace dovra::tools {
namespace {

// Checks the conversions between dates, Modified Julian Days, ISO text and GPS weeks. Known dates
// fix the day numbers to absolute values, and a walk over consecutive days shows that nothing is
// skipped between them. Dates are compared through date_text, which also labels the failing case.
TEST(Calendar, KnownModifiedJulianDays) {
  const struct {
    CalendarDate date;
    std::int64_t mjd;
    int day_of_year;
  } cases[] = {
      {{1858, 11, 17}, 0, 321},  {{1970, 1, 1}, 40587, 1},     {{1980, 1, 6}, 44244, 6},
      {{2000, 1, 1}, 51544, 1},  {{2000, 12, 31}, 51909, 366}, {{2024, 2, 29}, 60369, 60},
      {{2100, 3, 1}, 88128, 60}, {{1600, 3, 1}, -94493, 61},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(date_text(c.date));
    EXPECT_TRUE(is_valid_date(c.date));
    EXPECT_EQ(modified_julian_day(c.date), c.mjd);
    EXPECT_EQ(day_of_year(c.date), c.day_of_year);
    const CalendarDate back = date_of_modified_julian_day(c.mjd);
    EXPECT_EQ(date_text(back), date_text(c.date));
  }
}

TEST(Calendar, RoundTripsEveryDayOfFourCenturies) {
  // Each day follows the previous one: the day numbers are consecutive and the dates valid.
  CalendarDate previous = date_of_modified_julian_day(-100000);
  // 146097 is the number of days in 400 Gregorian years, so the walk covers more than one full
  // leap-year cycle.
  for (std::int64_t mjd = -99999; mjd <= 100000 + 146097; ++mjd) {
    const CalendarDate date = date_of_modified_julian_day(mjd);
    ASSERT_TRUE(is_valid_date(date)) << mjd;
    ASSERT_EQ(modified_julian_day(date), mjd);
    // The round trip alone would pass if both conversions left out the same day; comparing with
    // the previous date catches that.
    const bool next_day = date.day == previous.day + 1 && date.month == previous.month;
    const bool next_month =
        date.day == 1 &&
        (date.month == previous.month + 1 ||
         (date.month == 1 && previous.month == 12 && date.year == previous.year + 1));
    ASSERT_TRUE(next_day || next_month) << date_text(date);
    previous = date;
  }
}

TEST(Calendar, RejectsDaysThatDoNotExist) {
  // 1900 is divisible by 100 but not by 400 and so has no 29 February, while 2000 has one. Year
  // 40000 is refused for its size alone.
  for (const CalendarDate date :
       {CalendarDate{2023, 2, 29}, CalendarDate{1900, 2, 29}, CalendarDate{2024, 4, 31},
        CalendarDate{2024, 13, 1}, CalendarDate{2024, 0, 1}, CalendarDate{2024, 1, 0},
        CalendarDate{40000, 1, 1}}) {
    SCOPED_TRACE(date_text(date));
    EXPECT_FALSE(is_valid_date(date));
  }
  EXPECT_TRUE(is_valid_date({2000, 2, 29}));
}

TEST(Calendar, ParsesAndWritesIsoDates) {
  const auto date = parse_date("2024-03-09");
  ASSERT_TRUE(date);
  EXPECT_EQ(date_text(*date), "2024-03-09");
  EXPECT_EQ(date_text({987, 1, 2}), "0987-01-02");
  // The fields have fixed widths and hold digits only: "2024-+3-09" has the right length but is
  // refused for its sign.
  for (const char* text :
       {"2024-3-09", "2024-02-30", "2024-03-09T00", "2024/03/09", "", "20a4-03-09", "2024-+3-09"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parse_date(text));
  }
}

// Day 44244 is Sunday 1980-01-06, the start of week 0. The day before gives week -1, day 6, which
// needs a division that floors. For 60369, 16125 days have passed: 2303 * 7 + 4.
TEST(Calendar, GpsWeekAndDay) {
  const struct {
    std::int64_t mjd;
    GpsWeekDay expected;
  } cases[] = {
      {44244, {0, 0}},  {44250, {0, 6}},    {44251, {1, 0}},
      {44243, {-1, 6}}, {60369, {2303, 4}},  // 2024-02-29 was a Thursday
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mjd);
    const GpsWeekDay got = gps_week_day(c.mjd);
    EXPECT_EQ(got.week, c.expected.week);
    EXPECT_EQ(got.day, c.expected.day);
  }
}

}  // namespace
}  // namespace dovra::tools
