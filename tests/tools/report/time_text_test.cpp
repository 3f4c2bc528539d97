// Calendar times and times of day of the report, written out in full.
#include "time_text.hpp"

#include <gtest/gtest.h>

namespace dovra::report {
namespace {

// Rounding has to come before the split into day and time: 172799.96 s becomes 172800.0, exactly
// two days, hence 1 March after the leap day. In the same way -0.04 s becomes zero and stays on
// the date, while -0.06 s becomes -0.1 s and falls on the day before.
TEST(CalendarTime, RollsTheDayAndRoundsToTheTenth) {
  const tools::CalendarDate date{2024, 2, 28};
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {7200.0, "2024-02-28T02:00:00.0"},    {86400.0, "2024-02-29T00:00:00.0"},
      {172799.96, "2024-03-01T00:00:00.0"}, {-0.04, "2024-02-28T00:00:00.0"},
      {-0.06, "2024-02-27T23:59:59.9"},     {-86400.0 * 59, "2023-12-31T00:00:00.0"},
      {45296.75, "2024-02-28T12:34:56.8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(format_calendar_time(date, c.seconds), c.text);
  }
}

// The day is the floor of the time in days, so -30 s is 23:59:30 of day -1. Day 0 carries no
// prefix.
TEST(TimeOfDay, CountsDaysPastTheFirst) {
  const struct {
    double seconds;
    bool with_seconds;
    const char* text;
  } cases[] = {
      {7200.0, false, "02:00"},
      {7215.0, true, "02:00:15"},
      {86400.0 + 60.0, false, "+1d 00:01"},
      {-30.0, true, "-1d 23:59:30"},
      {2 * 86400.0, false, "+2d 00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(format_time_of_day(c.seconds, c.with_seconds), c.text);
  }
}

}  // namespace
}  // namespace dovra::report
