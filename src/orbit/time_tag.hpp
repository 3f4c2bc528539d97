// The program's time scale: seconds since 0h of the observation header's reference date, and the
// calendar rule that turns a date into a Modified Julian Day.
#pragma once

#include <cstdint>

namespace dovra {

// Seconds since 0h of the reference date. Negative before that day, beyond 86400 on later days;
// never reduced modulo a day. No time-system conversion is ever made.
using TimeTag = double;

// The Modified Julian Day of the reference date at 0h, the origin of every TimeTag.
struct ReferenceMjd {
  std::int32_t mjd = 0;
};

// The ReferenceMjd of year-month-day (four-digit year) by the calendar rule: every fourth year
// is a leap year, with no century correction, so the count agrees with the Gregorian calendar
// from 1900-03-01 through 2100-02-28. Only the year is checked: a year before 1900 stops the run
// with code 34587. Months, days beyond their usual ranges pass through the formula (2002-03-32
// is 2002-04-01).
ReferenceMjd reference_mjd_of(std::int32_t year, std::int32_t month, std::int32_t day);

// The TimeTag of the given calendar instant, relative to `reference`:
// (MJD - reference) x 86400 + minute x 60 + hour x 3600 + seconds, summed in that order. Only the
// year is checked: a year before 1900 stops the run with code 34589.
TimeTag time_tag_from_calendar(const ReferenceMjd& reference, std::int32_t year,
                               std::int32_t month, std::int32_t day, std::int32_t hour,
                               std::int32_t minute, double seconds);

}  // namespace dovra
