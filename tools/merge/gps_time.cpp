// Calendar arithmetic of dovra-merge's GPS time scale.
#include "gps_time.hpp"

#include <charconv>
#include <cstdio>

namespace dovra::merge {

namespace {

// The last year a date may have: GPS time in nanoseconds since 1980 overflows 64 bits in 2272.
constexpr int MAX_YEAR = 2200;

// Floor division for a positive divisor.
std::int64_t floor_divide(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if (a % b < 0) --q;
  return q;
}

bool parse_int(std::string_view text, int& value) {
  if (text.empty()) return false;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  return status == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::int64_t modified_julian_day(const CalendarDate& date) {
  // Days from 1 March of year 0 of the proleptic Gregorian calendar (Fliegel-Van Flandern form).
  const std::int64_t a = (14 - date.month) / 12;
  const std::int64_t y = date.year + 4800 - a;
  const std::int64_t m = date.month + 12 * a - 3;
  const std::int64_t jdn =
      date.day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
  return jdn - 2400001;
}

CalendarDate date_of_modified_julian_day(std::int64_t mjd) {
  const std::int64_t a = mjd + 2400001 + 32044;
  const std::int64_t b = (4 * a + 3) / 146097;
  const std::int64_t c = a - 146097 * b / 4;
  const std::int64_t d = (4 * c + 3) / 1461;
  const std::int64_t e = c - 1461 * d / 4;
  const std::int64_t m = (5 * e + 2) / 153;
  CalendarDate date;
  date.day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
  date.month = static_cast<int>(m + 3 - 12 * (m / 10));
  date.year = static_cast<int>(100 * b + d - 4800 + m / 10);
  return date;
}

bool is_valid_date(const CalendarDate& date) {
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.year < 1900 || date.year > MAX_YEAR) {
    return false;
  }
  const CalendarDate back = date_of_modified_julian_day(modified_julian_day(date));
  return back.day == date.day && back.month == date.month;
}

GpsTime gps_time(const CalendarDate& date, int hour, int minute, std::int64_t nanoseconds) {
  return (modified_julian_day(date) - GPS_EPOCH_MJD) * NANOSECONDS_PER_DAY +
         (std::int64_t{hour} * 3600 + std::int64_t{minute} * 60) * NANOSECONDS_PER_SECOND +
         nanoseconds;
}

std::int64_t mjd_of(GpsTime t) { return GPS_EPOCH_MJD + floor_divide(t, NANOSECONDS_PER_DAY); }

GpsTime day_start(std::int64_t mjd) { return (mjd - GPS_EPOCH_MJD) * NANOSECONDS_PER_DAY; }

std::optional<std::int64_t> parse_decimal_nanoseconds(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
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
        whole = whole * 10 + (c - '0');
      } else if (fraction_digits < 9) {
        fraction = fraction * 10 + (c - '0');
        ++fraction_digits;
      } else if (c != '0') {
        return std::nullopt;
      }
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  for (int i = fraction_digits; i < 9; ++i) fraction *= 10;
  const std::int64_t value = whole * NANOSECONDS_PER_SECOND + fraction;
  return negative ? -value : value;
}

std::string seconds_text(std::int64_t nanoseconds, int decimals) {
  std::int64_t unit = 1;
  for (int i = decimals; i < 9; ++i) unit *= 10;
  const bool negative = nanoseconds < 0;
  std::int64_t magnitude = negative ? -nanoseconds : nanoseconds;
  magnitude = (magnitude + unit / 2) / unit;  // halves away from zero
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  std::string text = negative && magnitude != 0 ? "-" : "";
  text += std::to_string(magnitude / scale);
  if (decimals > 0) {
    std::string fraction = std::to_string(magnitude % scale);
    text += '.';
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
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month,
                date.day, static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                static_cast<int>(seconds % 60));
  std::string result = text;
  std::int64_t fraction = in_day % NANOSECONDS_PER_SECOND;
  if (fraction != 0) {
    std::string digits = seconds_text(fraction, 9).substr(1);  // ".005000000"
    while (digits.back() == '0') digits.pop_back();
    result += digits;
  }
  return result;
}

std::optional<GpsTime> parse_calendar_text(std::string_view text) {
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  CalendarDate date;
  if (!parse_int(text.substr(0, 4), date.year) || !parse_int(text.substr(5, 2), date.month) ||
      !parse_int(text.substr(8, 2), date.day) || !is_valid_date(date)) {
    return std::nullopt;
  }
  int hour = 0;
  int minute = 0;
  std::int64_t nanoseconds = 0;
  if (text.size() > 10) {
    if ((text[10] != 'T' && text[10] != ' ') || text.size() < 16 || text[13] != ':') {
      return std::nullopt;
    }
    if (!parse_int(text.substr(11, 2), hour) || !parse_int(text.substr(14, 2), minute) ||
        hour > 23 || minute > 59 || hour < 0 || minute < 0) {
      return std::nullopt;
    }
    if (text.size() > 16) {
      if (text[16] != ':' || text.size() < 19) return std::nullopt;
      const auto seconds = parse_decimal_nanoseconds(text.substr(17));
      if (!seconds || *seconds < 0 || *seconds >= 60 * NANOSECONDS_PER_SECOND) return std::nullopt;
      nanoseconds = *seconds;
    }
  }
  return gps_time(date, hour, minute, nanoseconds);
}

}  // namespace dovra::merge
