// Calendar arithmetic through std::chrono's year_month_day and sys_days.
#include "tools/common/calendar.hpp"

#include <fmt/format.h>

#include <chrono>

#include "tools/common/text_fields.hpp"

namespace dovra::tools {

namespace {

namespace chrono = std::chrono;

// Converts dates to and from day numbers by way of std::chrono, whose sys_days counts from
// 1970-01-01; a fixed offset turns that count into a Modified Julian Day. The day of the year and
// the GPS week are then integer differences between such numbers. The conversions from a date take
// it as valid, so a date from outside has to pass is_valid_date first, as parse_date makes sure
// before it returns one.
chrono::year_month_day to_chrono(const CalendarDate& date) {
  return chrono::year_month_day{chrono::year{date.year},
                                chrono::month{static_cast<unsigned>(date.month)},
                                chrono::day{static_cast<unsigned>(date.day)}};
}

}  // namespace

bool is_valid_date(const CalendarDate& date) {
  // Outside these ranges std::chrono's constructors would not keep the numbers.
  if (date.year < -32767 || date.year > 32767 || date.month < 1 || date.month > 12 ||
      date.day < 1 || date.day > 31) {
    return false;
  }
  // Month lengths and leap years are settled here: 2023-02-29 passes the ranges above but is
  // refused.
  return to_chrono(date).ok();
}

std::int64_t modified_julian_day(const CalendarDate& date) {
  const chrono::sys_days days{to_chrono(date)};
  return days.time_since_epoch().count() + MJD_OF_UNIX_EPOCH;
}

CalendarDate date_of_modified_julian_day(std::int64_t mjd) {
  const chrono::year_month_day date{chrono::sys_days{chrono::days{mjd - MJD_OF_UNIX_EPOCH}}};
  return CalendarDate{static_cast<int>(date.year()), static_cast<int>(unsigned{date.month()}),
                      static_cast<int>(unsigned{date.day()})};
}

int day_of_year(const CalendarDate& date) {
  // For 2024-03-01 the difference is 60, so the result is 61.
  return static_cast<int>(modified_julian_day(date) - modified_julian_day({date.year, 1, 1})) + 1;
}

std::optional<CalendarDate> parse_date(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = parse_integer<int>(text.substr(0, 4));
  const auto month = parse_integer<int>(text.substr(5, 2));
  const auto day = parse_integer<int>(text.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;
  const CalendarDate date{*year, *month, *day};
  if (!is_valid_date(date)) return std::nullopt;
  return date;
}

std::string date_text(const CalendarDate& date) {
  return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

GpsWeekDay gps_week_day(std::int64_t mjd) {
  const std::int64_t days = mjd - MJD_OF_GPS_EPOCH;
  // Rounding down keeps the day in 0..6 before the GPS epoch too: days = -1 gives week -1, day 6.
  const std::int64_t week = floor_divide(days, 7);
  return GpsWeekDay{week, days - 7 * week};
}

}  // namespace dovra::tools
