// Tests of the calendar rule, the reference MJD and TimeTags.
#include "orbit/time_tag.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dovra {
namespace {

// Pins the conversion of calendar dates to day numbers and of date and time to seconds from a
// reference date. reference_mjd_of supplies the day number that time_tag_from_calendar then counts
// from, giving negative results before that date. Both end the process for years before 1900, so
// those calls are made inside death tests, which run them in a child process.
struct CalendarCase {
  std::string name;
  std::int32_t year, month, day;
  std::int32_t mjd;
};

TEST(ReferenceMjd, FollowsTheCalendarRule) {
  // The rule makes every fourth year a leap year, 1900 and 2100 included. It therefore matches the
  // Gregorian calendar only from 1900-03-01 to 2100-02-28: 1900-01-01 gives 15019, one less than
  // the Gregorian 15020, because a February 29 is counted in between.
  const std::vector<CalendarCase> cases = {
      {"March date", 2002, 3, 10, 52343},
      {"January counts as month 13 of the year before", 2002, 1, 15, 52289},
      {"last day of February", 2002, 2, 28, 52333},
      {"first day of March", 2002, 3, 1, 52334},
      {"leap day", 2004, 2, 29, 53064},
      {"after a leap day", 2004, 3, 1, 53065},
      {"earliest year accepted", 1900, 1, 1, 15019},
      {"first Gregorian agreement", 1900, 3, 1, 15079},
      {"last Gregorian agreement", 2100, 2, 28, 88127},
      {"no century correction in 2100", 2100, 2, 29, 88128},
      {"one day ahead of Gregorian", 2100, 3, 1, 88129},
      {"day overflow is linear", 2002, 3, 32, 52365},
      {"first of April", 2002, 4, 1, 52365},
  };
  for (const CalendarCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(reference_mjd_of(c.year, c.month, c.day).mjd, c.mjd);
  }
}

struct TimeTagCase {
  std::string name;
  std::int32_t year, month, day, hour, minute;
  double seconds;
  double time_tag;
};

TEST(TimeTagFromCalendar, CountsSecondsFromTheReferenceDate) {
  const ReferenceMjd reference = reference_mjd_of(2002, 3, 10);
  // The next-day case adds up as 86400 + 5400 + 15.5 = 91815.5, and the day before as -86400 +
  // 82800 + 2700 = -900. Hours are not limited to 23, so 25 hours give 90000.
  const std::vector<TimeTagCase> cases = {
      {"next day", 2002, 3, 11, 1, 30, 15.5, 91815.5},
      {"day before", 2002, 3, 9, 23, 45, 0.0, -900.0},
      {"start of the reference date", 2002, 3, 10, 0, 0, 0.0, 0.0},
      {"last second of the reference date", 2002, 3, 10, 23, 59, 59.0, 86399.0},
      {"start of the next day", 2002, 3, 11, 0, 0, 0.0, 86400.0},
      {"fraction of a second", 2002, 3, 10, 0, 0, 0.5, 0.5},
      {"hours beyond a day pass through", 2002, 3, 10, 25, 0, 0.0, 90000.0},
      {"across a year end", 2003, 1, 1, 0, 0, 0.0, 297.0 * 86400.0},
  };
  for (const TimeTagCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(time_tag_from_calendar(reference, c.year, c.month, c.day, c.hour, c.minute, c.seconds),
              c.time_tag);
  }
}

TEST(TimeTagFromCalendar, SumsInTheWrittenOrder) {
  // Instants whose TimeTag would differ in the last bit if the seconds were added earlier than
  // last: (days x 86400 + minutes + hours) + seconds.
  const ReferenceMjd reference = reference_mjd_of(2002, 3, 10);
  // Days, hours and minutes add up to whole seconds without rounding, here 2073600 + 50400 + 3180
  // = 2127180, so only the final addition of the seconds rounds.
  const std::vector<TimeTagCase> cases = {
      {"24 days later", 2002, 4, 3, 14, 53, 6.840990562307418, 2127186.8409905625},
      {"11 days earlier", 2002, 2, 27, 11, 58, 19.657163140890603, -907300.342836859},
  };
  for (const TimeTagCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Exact equality is needed: a comparison with a tolerance of a few last-place units would
    // accept the wrong order of addition.
    EXPECT_EQ(time_tag_from_calendar(reference, c.year, c.month, c.day, c.hour, c.minute, c.seconds),
              c.time_tag);
  }
}

TEST(ReferenceMjdDeathTest, YearBefore1900Stops) {
  // The exit status keeps the low 8 bits, so 34587 is seen as 27. The empty pattern accepts any
  // text on standard error.
  EXPECT_EXIT(reference_mjd_of(1899, 12, 31), ::testing::ExitedWithCode(34587 % 256), "");
  // A short year is taken literally: 2 means the year 2, not 2002.
  EXPECT_EXIT(reference_mjd_of(2, 3, 10), ::testing::ExitedWithCode(34587 % 256), "");
}

TEST(TimeTagFromCalendarDeathTest, YearBefore1900Stops) {
  const ReferenceMjd reference = reference_mjd_of(2002, 3, 10);
  // The reference date is valid, so the stop comes from the date being converted. Its status, 29,
  // differs from the 27 of reference_mjd_of and shows which check ended the run.
  EXPECT_EXIT(time_tag_from_calendar(reference, 1899, 12, 31, 0, 0, 0.0),
              ::testing::ExitedWithCode(34589 % 256), "");
  EXPECT_EXIT(time_tag_from_calendar(reference, 99, 3, 10, 0, 0, 0.0),
              ::testing::ExitedWithCode(34589 % 256), "");
}

}  // namespace
}  // namespace dovra
