// Calendar times, header lines and file names of the RINEX files.
#include "rinex_format.hpp"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

#include "tools/common/calendar.hpp"
#include "tools/common/text_fields.hpp"

namespace dovra::sim {

namespace {

constexpr std::int64_t UNITS_PER_MINUTE = 60 * RINEX_TIME_UNITS_PER_SECOND;
constexpr std::int64_t UNITS_PER_HOUR = 60 * UNITS_PER_MINUTE;
constexpr std::int64_t UNITS_PER_DAY = 24 * UNITS_PER_HOUR;

// "STA1" -> "STA1", "ab" -> "ABXX" (upper case) or "abxx" (lower case), "A/B" -> "AXBX".
std::string station_part(const std::string& name, bool upper_case) {
  std::string part;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isdigit(byte)) {
      part.push_back(c);
    } else if (std::isalpha(byte)) {
      part.push_back(static_cast<char>(upper_case ? std::toupper(byte) : std::tolower(byte)));
    } else {
      part.push_back(upper_case ? 'X' : 'x');
    }
  }
  part.resize(4, upper_case ? 'X' : 'x');
  return part.substr(0, 4);
}

// Two digits and a unit letter for a whole number of days, hours, minutes or, with
// `with_seconds` (the sampling of long names, not their period), seconds below 100; "00U" when
// there is none.
std::string duration_code(double seconds, bool with_seconds) {
  struct Unit {
    double seconds;
    char letter;
  };
  static constexpr Unit UNITS[] = {{86400.0, 'D'}, {3600.0, 'H'}, {60.0, 'M'}, {1.0, 'S'}};
  for (const Unit& unit : UNITS) {
    if (unit.letter == 'S' && !with_seconds) break;
    const double count = seconds / unit.seconds;
    const double whole = std::round(count);
    if (whole >= 1.0 && whole <= 99.0 && std::fabs(count - whole) <= 1e-9 * whole) {
      return fmt::format("{:02}{}", static_cast<int>(whole), unit.letter);
    }
  }
  return "00U";
}

// The sampling of a long name: seconds, minutes, hours or days, or "10Z" (hertz) below 1 s.
std::string sampling_code(double interval) {
  if (interval >= 1.0) return duration_code(interval, true);
  const double hertz = 1.0 / interval;
  const double whole = std::round(hertz);
  if (whole <= 99.0 && std::fabs(hertz - whole) <= 1e-9 * whole) {
    return fmt::format("{:02}Z", static_cast<int>(whole));
  }
  return "00U";
}

// "20240700200": year, day of year, hour and minute of the first epoch of the grid.
std::string long_name_start(const Scenario& scenario) {
  const RinexTime start = rinex_time(scenario.reference_mjd, scenario.first_time);
  return fmt::format("{:04}{:03}{:02}{:02}", start.date.year, start.day_of_year, start.hour,
                     start.minute);
}

// "0700.24": day of year, session 0, two-digit year.
std::string short_name_day(const Scenario& scenario) {
  const RinexTime start = rinex_time(scenario.reference_mjd, scenario.first_time);
  return fmt::format("{:03}0.{:02}", start.day_of_year, start.date.year % 100);
}

}  // namespace

RinexTime rinex_time(std::int64_t reference_mjd, double seconds) {
  // The decimal digits of the correctly rounded value, read back as a count of 1e-7 s.
  char text[64];
  const auto written =
      std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed, 7);
  std::int64_t units = 0;
  bool negative = false;
  for (const char* c = text; c < written.ptr; ++c) {
    if (*c == '-') negative = true;
    if (*c >= '0' && *c <= '9') units = units * 10 + (*c - '0');
  }
  if (negative) units = -units;
  const std::int64_t days = tools::floor_divide(units, UNITS_PER_DAY);
  std::int64_t rest = units - days * UNITS_PER_DAY;

  RinexTime time;
  time.mjd = reference_mjd + days;
  time.date = date_of_modified_julian_day(time.mjd);
  time.day_of_year = tools::day_of_year(time.date);
  time.hour = static_cast<int>(rest / UNITS_PER_HOUR);
  rest %= UNITS_PER_HOUR;
  time.minute = static_cast<int>(rest / UNITS_PER_MINUTE);
  time.second_units = rest % UNITS_PER_MINUTE;
  return time;
}

std::string rinex_seconds(const RinexTime& time) {
  return fmt::format("{:3}.{:07}", time.second_units / RINEX_TIME_UNITS_PER_SECOND,
                     time.second_units % RINEX_TIME_UNITS_PER_SECOND);
}

std::string rinex_header_line(const std::string& content, const std::string& label) {
  std::string line = content.substr(0, 60);
  line.resize(60, ' ');
  line += label;
  return line;
}

double on_rinex_time_grid(double seconds) {
  return std::round(seconds * static_cast<double>(RINEX_TIME_UNITS_PER_SECOND)) /
         static_cast<double>(RINEX_TIME_UNITS_PER_SECOND);
}

double on_millimetre_grid(double metres) { return std::round(metres * 1000.0) / 1000.0; }

std::string rinex_observation_name(const Scenario& scenario, int station, int version) {
  const std::string& name = scenario.stations[station].name;
  if (version == 2) return station_part(name, false) + short_name_day(scenario) + "o";
  return station_part(name, true) + "00XXX_U_" + long_name_start(scenario) + "_" +
         duration_code(scenario.last_time - scenario.first_time, false) + "_" +
         sampling_code(scenario.options.interval) + "_GO.rnx";
}

std::string rinex_navigation_name(const Scenario& scenario, int version) {
  if (version == 2) return "brdc" + short_name_day(scenario) + "n";
  return "BRDC00XXX_U_" + long_name_start(scenario) + "_" +
         duration_code(scenario.last_time - scenario.first_time, false) + "_GN.rnx";
}

}  // namespace dovra::sim
