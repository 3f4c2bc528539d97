// GPS calendar times and times of day of the report, on the companion programs' calendar.
#include "time_text.hpp"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "tools/common/text_fields.hpp"

namespace dovra::report {

namespace {

// Rounds a time once to whole tenths of a second, splits that integer into days and tenths within
// the day, and prints every field from the same pair. A carry therefore reaches seconds, minutes,
// hours and date together. The day count then moves the date or the GPS week.
constexpr std::int64_t TENTHS_PER_DAY = 864000;

// `seconds` rounded to the tenth, as whole days and tenths of a second within the day.
struct DayAndTenths {
  std::int64_t days;
  std::int64_t tenths;
};
DayAndTenths split_time(double seconds) {
  // Rounding comes before the split: 86399.96 s becomes 864000 tenths, which is day 1 and tenth 0,
  // never a 60th second.
  const auto tenths = static_cast<std::int64_t>(std::llround(seconds * 10.0));
  // Flooring keeps the tenths from 0 to 863999 for negative times too: -0.5 s is day -1 and tenth
  // 863995, or 23:59:59.5.
  const std::int64_t days = tools::floor_divide(tenths, TENTHS_PER_DAY);
  return {days, tenths - days * TENTHS_PER_DAY};
}

// The date `days` after `date`.
tools::CalendarDate day_after(const tools::CalendarDate& date, std::int64_t days) {
  return tools::date_of_modified_julian_day(tools::modified_julian_day(date) + days);
}

}  // namespace

std::string format_calendar_time(const tools::CalendarDate& date, double seconds) {
  const auto [days, tenths] = split_time(seconds);
  const tools::CalendarDate day = day_after(date, days);
  return fmt::format("{}T{:02}:{:02}:{:02}.{}", tools::date_text(day), tenths / 36000,
                     tenths / 600 % 60, tenths / 10 % 60, tenths % 10);
}

std::string format_solution_time(const tools::CalendarDate& date, double seconds) {
  const auto [days, tenths] = split_time(seconds);
  const tools::CalendarDate day = day_after(date, days);
  return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}.{}00", day.year, day.month, day.day,
                     tenths / 36000, tenths / 600 % 60, tenths / 10 % 60, tenths % 10);
}

std::string format_gps_week_time(const tools::CalendarDate& date, double seconds) {
  const auto [days, tenths] = split_time(seconds);
  const tools::GpsWeekDay week = tools::gps_week_day(tools::modified_julian_day(date) + days);
  // Day 5 at noon is 5 * 864000 + 432000 = 4752000 tenths, printed as 475200.0.
  const std::int64_t week_tenths = week.day * TENTHS_PER_DAY + tenths;
  return fmt::format("week{} {}.{}s", week.week, week_tenths / 10, week_tenths % 10);
}

std::string format_time_of_day(double seconds, bool with_seconds) {
  const auto [days, tenths] = split_time(seconds);
  // 90000 s gives "+1d 01:00" and -60 s gives "-1d 23:59".
  const std::string day_text = days != 0 ? fmt::format("{:+}d ", days) : std::string();
  if (with_seconds) {
    return fmt::format("{}{:02}:{:02}:{:02}", day_text, tenths / 36000, tenths / 600 % 60,
                       tenths / 10 % 60);
  }
  return fmt::format("{}{:02}:{:02}", day_text, tenths / 36000, tenths / 600 % 60);
}

}  // namespace dovra::report
