// GPS calendar times of the report: a reference date plus seconds, written as ISO 8601 without
// a time-zone designator (GPS time is not UTC, so no "Z"), and times of day for plot axes.
#pragma once

#include <string>

#include "tools/common/calendar.hpp"

namespace dovra::report {

// The calendar time `seconds` after 0h of `date` (negative and past-midnight values roll the
// day), as "YYYY-MM-DDThh:mm:ss.s"; the time is rounded to the tenth of a second, the
// resolution of a result line.
std::string format_calendar_time(const tools::CalendarDate& date, double seconds);

// The same calendar time as the solution format writes it, "YYYY/MM/DD hh:mm:ss.sss" (the
// tenth of a second of a result line, then "00").
std::string format_solution_time(const tools::CalendarDate& date, double seconds);

// The GPS week and seconds of the week of the same time, as "week2149 475200.0s".
std::string format_gps_week_time(const tools::CalendarDate& date, double seconds);

// Time of day of `seconds` (since 0h of the reference date) as "hh:mm" or "hh:mm:ss" (when
// `with_seconds`), with "+Nd " in front past the first day; for plot axes.
std::string format_time_of_day(double seconds, bool with_seconds);

}  // namespace dovra::report
