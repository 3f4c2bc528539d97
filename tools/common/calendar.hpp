// The civil (proleptic Gregorian) calendar of the companion programs on std::chrono: dates,
// Modified Julian Days, days of the year, GPS weeks, and the "YYYY-MM-DD" text of a date.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dovra::tools {

constexpr std::int64_t SECONDS_PER_DAY = 86400;    // s
constexpr std::int64_t SECONDS_PER_WEEK = 604800;  // s
constexpr std::int64_t MJD_OF_UNIX_EPOCH = 40587;  // Modified Julian Day of 1970-01-01
constexpr std::int64_t MJD_OF_GPS_EPOCH = 44244;   // Modified Julian Day of 1980-01-06, week 0

// A calendar date as its three numbers; nothing checks them until is_valid_date.
struct CalendarDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
};

// True when the date names a real day, years -32767 to 32767 (std::chrono's range).
bool is_valid_date(const CalendarDate& date);

// Modified Julian Day number of a valid date (days since 1858-11-17, the date at 0h).
std::int64_t modified_julian_day(const CalendarDate& date);

// The date of a Modified Julian Day, for days of the years -32767 to 32767.
CalendarDate date_of_modified_julian_day(std::int64_t mjd);

// Day of the year of a valid date: 1 for 1 January, up to 366.
int day_of_year(const CalendarDate& date);

// A date written "YYYY-MM-DD" (exactly ten characters, four-digit year), valid; else nothing.
std::optional<CalendarDate> parse_date(std::string_view text);

// "YYYY-MM-DD", zero-padded (year 0 to 9999).
std::string date_text(const CalendarDate& date);

// GPS week (weeks since the night of 5 to 6 January 1980, continuous, not modulo 1024) and
// the whole days into that week of a Modified Julian Day; day 0 is Sunday.
struct GpsWeekDay {
  std::int64_t week = 0;
  std::int64_t day = 0;  // 0..6
};
GpsWeekDay gps_week_day(std::int64_t mjd);

}  // namespace dovra::tools
