// GPS calendar times of the report from a reference date and seconds since its 0h.
#include "calendar.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>

namespace dovra::report {

namespace {

// Days since 1970-01-01 of a Gregorian date, and back (the era-based algorithms on the
// proleptic Gregorian calendar, exact for every date of an int).
std::int64_t days_from_civil(std::int64_t y, int m, int d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the very end.
  y -= m <= 2 ? 1 : 0;
  // An era is 400 years or 146097 days. Division truncates towards zero, so negative years are
  // shifted first to round down: year -1 lies in era -1.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Day of the March-based year from 0. The fraction gives the days before the month: 0 for March,
  // 31 for April, 61 for May.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the day number of 1970-01-01 counted from 0000-03-01, which makes that date day 0.
  return era * 146097 + doe - 719468;
}

CalendarDate civil_from_days(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Takes out the leap days passed so far so that dividing by 365 gives the year. The last term
  // keeps the era's final day, 146096, in year 399.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Reverses the month formula of days_from_civil, with 0 for March and 11 for February: day 31
  // gives month 1, the first of April.
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<int>(year), month, day};
}

// Succeeds only if the whole text is a number; empty text, blanks, a plus sign or trailing
// characters fail.
bool parse_int(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return result.ec == std::errc() && result.ptr == end;
}

// Splits `seconds` into whole days and tenths of a second within the day.
void split_time(double seconds, std::int64_t& days, std::int64_t& tenths_of_day) {
  // Rounding comes before the split so that it carries over: 59.96 s becomes one full minute, not
  // "60.0" seconds.
  const auto tenths = static_cast<std::int64_t>(std::llround(seconds * 10.0));
  constexpr std::int64_t TENTHS_PER_DAY = 864000;
  // Rounds down for negative times too, which keeps the tenths within 0 to 863999: -0.5 s is day
  // -1 at 23:59:59.5.
  days = tenths >= 0 ? tenths / TENTHS_PER_DAY : -((-tenths + TENTHS_PER_DAY - 1) / TENTHS_PER_DAY);
  tenths_of_day = tenths - days * TENTHS_PER_DAY;
}

}  // namespace

// `date` is written only on success.
bool parse_date(std::string_view text, CalendarDate& date) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  CalendarDate parsed;
  if (!parse_int(text.substr(0, 4), parsed.year) || !parse_int(text.substr(5, 2), parsed.month) ||
      !parse_int(text.substr(8, 2), parsed.day)) {
    return false;
  }
  if (parsed.month < 1 || parsed.month > 12 || parsed.day < 1) return false;
  // A date is valid when it survives the round trip through the day count.
  const CalendarDate back = civil_from_days(days_from_civil(parsed.year, parsed.month, parsed.day));
  // A day beyond its month comes back changed: 2023-02-29 returns as 2023-03-01 and is refused.
  if (back.year != parsed.year || back.month != parsed.month || back.day != parsed.day)
    return false;
  date = parsed;
  return true;
}

std::string format_date(const CalendarDate& date) {
  return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

std::string format_calendar_time(const CalendarDate& date, double seconds) {
  std::int64_t days = 0;
  std::int64_t tenths = 0;
  split_time(seconds, days, tenths);
  // Adding to the day count rolls months and years as well: 86400 s after 0h of 2024-12-31 is
  // 2025-01-01.
  const CalendarDate day = civil_from_days(days_from_civil(date.year, date.month, date.day) + days);
  const auto hour = static_cast<int>(tenths / 36000);
  const auto minute = static_cast<int>(tenths / 600 % 60);
  const auto second = static_cast<int>(tenths / 10 % 60);
  const auto tenth = static_cast<int>(tenths % 10);
  return fmt::format("{}T{:02}:{:02}:{:02}.{}", format_date(day), hour, minute, second, tenth);
}

// Parts not shown are cut off, not rounded up. Times before the reference date carry a negative
// day: -60 s without seconds gives "-1d 23:59".
std::string format_time_of_day(double seconds, bool with_seconds) {
  std::int64_t days = 0;
  std::int64_t tenths = 0;
  split_time(seconds, days, tenths);
  const auto hour = static_cast<int>(tenths / 36000);
  const auto minute = static_cast<int>(tenths / 600 % 60);
  const auto second = static_cast<int>(tenths / 10 % 60);
  const std::string day_text = days != 0 ? fmt::format("{:+}d ", days) : std::string();
  if (with_seconds) return fmt::format("{}{:02}:{:02}:{:02}", day_text, hour, minute, second);
  return fmt::format("{}{:02}:{:02}", day_text, hour, minute);
}

}  // namespace dovra::report
