// Calendar dates to Modified Julian Days and TimeTags.
#include "orbit/time_tag.hpp"

#include "records/real_to_integer.hpp"
#include "ending/run_end.hpp"

namespace dovra {

namespace {

constexpr std::int32_t EARLIEST_YEAR = 1900;

// 32-bit integer arithmetic that wraps instead of overflowing, as the program's integers do.
std::int32_t wrap_to_int32(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

// The calendar rule; `stop_code` is the caller's stop for a year before 1900.
std::int32_t modified_julian_day(std::int32_t year, std::int32_t month, std::int32_t day,
                                 StopCode stop_code) {
  if (year < EARLIEST_YEAR) stop_with_code(stop_code);
  std::int64_t y = year;
  std::int64_t m = month;
  if (month <= 2) {
    y = y - 1;
    m = m + 12;
  }
  // 30.6001, not 30.6: 30.6 has no exact double, and a product such as 30.6 x 5 could land just
  // below its whole value and be cut one day short.
  std::int64_t sum = static_cast<std::int64_t>(truncate_to_int32(365.25 * static_cast<double>(y))) +
                     truncate_to_int32(30.6001 * static_cast<double>(m + 1)) + day - 679019;
  return wrap_to_int32(sum);
}

}  // namespace

ReferenceMjd reference_mjd_of(std::int32_t year, std::int32_t month, std::int32_t day) {
  return {modified_julian_day(year, month, day, StopCode::REFERENCE_DATE_YEAR)};
}

TimeTag time_tag_from_calendar(const ReferenceMjd& reference, std::int32_t year,
                               std::int32_t month, std::int32_t day, std::int32_t hour,
                               std::int32_t minute, double seconds) {
  std::int32_t mjd = modified_julian_day(year, month, day, StopCode::TIME_TAG_YEAR);
  std::int32_t days = wrap_to_int32(std::int64_t{mjd} - reference.mjd);
  std::int32_t minute_seconds = wrap_to_int32(std::int64_t{minute} * 60);
  std::int32_t hour_seconds = wrap_to_int32(std::int64_t{hour} * 3600);
  // Summed left to right, the seconds last, so that the fraction of a second is added to the
  // whole seconds only once.
  return static_cast<double>(days) * 86400.0 + static_cast<double>(minute_seconds) +
         static_cast<double>(hour_seconds) + seconds;
}

}  // namespace dovra
