// Times of dovra-merge: GPS time as whole nanoseconds, so that the epoch times of the receivers'
// files are carried exactly from their decimal text to the decimal text of tarsel.out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tools/common/calendar.hpp"

namespace dovra::merge {

using tools::CalendarDate;
using tools::date_of_modified_julian_day;
using tools::modified_julian_day;

// Nanoseconds of GPS time since 0h of 6 January 1980 (negative before).
using GpsTime = std::int64_t;

constexpr std::int64_t NANOSECONDS_PER_SECOND = 1000000000;
constexpr std::int64_t NANOSECONDS_PER_DAY = 86400 * NANOSECONDS_PER_SECOND;
constexpr std::int64_t GPS_EPOCH_MJD = tools::MJD_OF_GPS_EPOCH;
using tools::SECONDS_PER_WEEK;

// A real date of the years 1900 to 2200, the span GPS time in nanoseconds holds with room.
bool is_gps_date(const CalendarDate& date);

// The GPS time of a calendar date and time of day; `nanoseconds` counts within the minute.
GpsTime gps_time(const CalendarDate& date, int hour, int minute, std::int64_t nanoseconds);

// Day (as MJD) holding `t`, and the start of that day.
std::int64_t mjd_of(GpsTime t);
GpsTime day_start(std::int64_t mjd);

// Seconds written as decimal text ("30.0050000", "0.5", " 0.00000000") as whole nanoseconds;
// nothing for any other text or for digits beyond the ninth decimal that are not zero.
std::optional<std::int64_t> parse_decimal_nanoseconds(std::string_view text);

// Nanoseconds as seconds with exactly `decimals` (at most 9) decimals, the value being a whole
// number of units of the last decimal: "3510.0050000". Rounds half away from zero otherwise.
std::string seconds_text(std::int64_t nanoseconds, int decimals);

// "2021-03-19 12:00:59.5" (for messages and the summary).
std::string calendar_text(GpsTime t);

// Parses "YYYY-MM-DD", "YYYY-MM-DDThh:mm[:ss[.s]]" or "YYYY-MM-DD hh:mm[:ss[.s]]".
std::optional<GpsTime> parse_calendar_text(std::string_view text);

}  // namespace dovra::merge
