// GPS calendar times of the report: a reference date plus seconds, written as ISO 8601 without
// a time-zone designator (GPS time is not UTC, so no "Z").
#pragma once

#include <string>
#include <string_view>

namespace dovra::report {

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// Parses "YYYY-MM-DD" (a valid Gregorian date). False if it is not one.
bool parse_date(std::string_view text, CalendarDate& date);
std::string format_date(const CalendarDate& date);

// The calendar time `seconds` after 0h of `date` (negative and past-midnight values roll the
// day), as "YYYY-MM-DDThh:mm:ss.s"; the time is rounded to the tenth of a second, the
// resolution of a result line.
std::string format_calendar_time(const CalendarDate& date, double seconds);

// Time of day of `seconds` (since 0h of the reference date) as "hh:mm" or "hh:mm:ss" (when
// `with_seconds`), with "+Nd " in front past the first day; for plot axes.
std::string format_time_of_day(double seconds, bool with_seconds);

}  // namespace dovra::report
