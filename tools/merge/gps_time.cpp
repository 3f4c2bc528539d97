// Calendar arithmetic of dovra-merge's GPS time scale.
#include "gps_time.hpp"

#include <fmt/format.h>

#include "tools/common/text_fields.hpp"

namespace dovra::merge {

namespace {

// The last year a date may have: GPS time in nanoseconds since 1980 overflows 64 bits in 2272.
constexpr int MAX_YEAR = 2200;

}  // namespace

bool is_gps_date(const CalendarDate& date) {
  return date.year >= 1900 && date.year <= MAX_YEAR && tools::is_valid_date(date);
}

// Seconds travel inside `nanoseconds`: 0h 1min on 7 January 1980 with 5000000000 gives 86400 + 60
// + 5 = 86465 s. Nothing is range-checked here; parse_calendar_text checks its fields before
// calling.
GpsTime gps_time(const CalendarDate& date, int hour, int minute, std::int64_t nanoseconds) {
  return (modified_julian_day(date) - GPS_EPOCH_MJD) * NANOSECONDS_PER_DAY +
         (std::int64_t{hour} * 3600 + std::int64_t{minute} * 60) * NANOSECONDS_PER_SECOND +
         nanoseconds;
}

std::int64_t mjd_of(GpsTime t) {
  // Rounding down matters before 1980: t = -1 belongs to 5 January, while plain division would
  // give 6 January. It also keeps t - day_start(mjd_of(t)) from being negative.
  return GPS_EPOCH_MJD + tools::floor_divide(t, NANOSECONDS_PER_DAY);
}

GpsTime day_start(std::int64_t mjd) { return (mjd - GPS_EPOCH_MJD) * NANOSECONDS_PER_DAY; }

std::optional<std::int64_t> parse_decimal_nanoseconds(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // Kept apart from the number, since the whole part of "-0.5" is 0 and could not carry the sign.
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::int64_t whole = 0;
  std::int64_t fraction = 0;
  int fraction_digits = 0;
  bool point = false;
  bool digits = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      digits = true;
      if (!point) {
        // Beyond any time of day or week; below 10^9 s the nanoseconds fit in 64 bits.
        if (whole >= 100000000LL) return std::nullopt;
        // The test above runs before the multiplication, so `whole` reaches at most 999999999; a
        // tenth significant digit is refused.
        whole = whole * 10 + (c - '0');
      } else if (fraction_digits < 9) {
        fraction = fraction * 10 + (c - '0');
        ++fraction_digits;
      } else if (c != '0') {
        // A tenth decimal that is not zero is refused rather than rounded, so an accepted value is
        // exact.
        return std::nullopt;
      }
    } else {
      return std::nullopt;
    }
  }
  // Refuses blank text, a lone sign and a lone point; "5." and ".5" both pass.
  if (!digits) return std::nullopt;
  // Scales the decimals read up to nanoseconds: "0.5" leaves 5 with one digit, and eight more tens
  // make 500000000.
  for (int i = fraction_digits; i < 9; ++i) fraction *= 10;
  const std::int64_t value = whole * NANOSECONDS_PER_SECOND + fraction;
  return negative ? -value : value;
}

std::string seconds_text(std::int64_t nanoseconds, int decimals) {
  std::int64_t unit = 1;
  // With 7 decimals the unit is 100 ns.
  for (int i = decimals; i < 9; ++i) unit *= 10;
  const bool negative = nanoseconds < 0;
  std::int64_t magnitude = negative ? -nanoseconds : nanoseconds;
  magnitude = (magnitude + unit / 2) / unit;  // halves away from zero
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // The sign is decided after rounding, so -4 ns at 7 decimals gives "0.0000000" without a minus.
  std::string text = negative && magnitude != 0 ? "-" : "";
  text += std::to_string(magnitude / scale);
  if (decimals > 0) {
    std::string fraction = std::to_string(magnitude % scale);
    text += '.';
    // Restores the leading zeros lost as an integer: 3510.005 s at 7 decimals leaves 50000, which
    // needs two zeros to become "0050000".
    text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
    text += fraction;
  }
  return text;
}

std::string calendar_text(GpsTime t) {
  const std::int64_t mjd = mjd_of(t);
  const CalendarDate date = date_of_modified_julian_day(mjd);
  const std::int64_t in_day = t - day_start(mjd);
  const std::int64_t seconds = in_day / NANOSECONDS_PER_SECOND;
  std::string result = fmt::format("{} {:02}:{:02}:{:02}", tools::date_text(date), seconds / 3600,
                                   seconds / 60 % 60, seconds % 60);
  std::int64_t fraction = in_day % NANOSECONDS_PER_SECOND;
  if (fraction != 0) {
    // Dropping the first character removes the "0" before the point. The loop below must meet a
    // nonzero digit, because the fraction is not 0.
    std::string digits = seconds_text(fraction, 9).substr(1);  // ".005000000"
    while (digits.back() == '0') digits.pop_back();
    result += digits;
  }
  return result;
}

std::optional<GpsTime> parse_calendar_text(std::string_view text) {
  // The length test comes first because the indexing after it relies on it.
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto date = tools::parse_date(text.substr(0, 10));
  if (!date || !is_gps_date(*date)) return std::nullopt;
  int hour = 0;
  int minute = 0;
  std::int64_t nanoseconds = 0;
  if (text.size() > 10) {
    // A time needs at least hours and minutes, 16 characters in all, so "2021-03-19T12" is
    // refused.
    if ((text[10] != 'T' && text[10] != ' ') || text.size() < 16 || text[13] != ':') {
      return std::nullopt;
    }
    const auto h = tools::parse_integer<int>(text.substr(11, 2));
    const auto m = tools::parse_integer<int>(text.substr(14, 2));
    if (!h || !m || *h > 23 || *m > 59 || *h < 0 || *m < 0) return std::nullopt;
    hour = *h;
    minute = *m;
    if (text.size() > 16) {
      if (text[16] != ':' || text.size() < 19) return std::nullopt;
      const auto seconds = parse_decimal_nanoseconds(text.substr(17));
      // The parser accepts a sign, so negative seconds are ruled out here. 60 is refused as well,
      // which keeps the time within its minute.
      if (!seconds || *seconds < 0 || *seconds >= 60 * NANOSECONDS_PER_SECOND) return std::nullopt;
      nanoseconds = *seconds;
    }
  }
  return gps_time(*date, hour, minute, nanoseconds);
}

}  // namespace dovra::merge
