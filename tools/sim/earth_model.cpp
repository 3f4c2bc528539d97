// WGS 84 conversions, local axes and the Gregorian calendar of the simulator.
#include "earth_model.hpp"

#include <cmath>

namespace dovra::sim {

Vector geodetic_to_cartesian(const Geodetic& point) {
  const double sin_latitude = std::sin(point.latitude);
  const double cos_latitude = std::cos(point.latitude);
  const double prime_vertical =
      WGS84_SEMI_MAJOR_AXIS /
      std::sqrt(1.0 - WGS84_ECCENTRICITY_SQUARED * sin_latitude * sin_latitude);
  const double equatorial = (prime_vertical + point.height) * cos_latitude;
  return {equatorial * std::cos(point.longitude), equatorial * std::sin(point.longitude),
          (prime_vertical * (1.0 - WGS84_ECCENTRICITY_SQUARED) + point.height) * sin_latitude};
}

bool cartesian_to_geodetic(const Vector& position, Geodetic& point) {
  constexpr double MIN_AXIS_DISTANCE = 1000.0;  // m
  const double p = std::sqrt(position.x * position.x + position.y * position.y);
  if (p < MIN_AXIS_DISTANCE) return false;
  // Fixed-point iteration on the latitude; each pass gains about five digits near the surface.
  double latitude = std::atan2(position.z, p * (1.0 - WGS84_ECCENTRICITY_SQUARED));
  double height = 0.0;
  for (int pass = 0; pass < 50; ++pass) {
    const double sin_latitude = std::sin(latitude);
    const double prime_vertical =
        WGS84_SEMI_MAJOR_AXIS /
        std::sqrt(1.0 - WGS84_ECCENTRICITY_SQUARED * sin_latitude * sin_latitude);
    height = p / std::cos(latitude) - prime_vertical;
    const double next = std::atan2(
        position.z,
        p * (1.0 - WGS84_ECCENTRICITY_SQUARED * prime_vertical / (prime_vertical + height)));
    const double change = std::fabs(next - latitude);
    latitude = next;
    if (change < 1e-14) break;
  }
  const double sin_latitude = std::sin(latitude);
  const double prime_vertical =
      WGS84_SEMI_MAJOR_AXIS /
      std::sqrt(1.0 - WGS84_ECCENTRICITY_SQUARED * sin_latitude * sin_latitude);
  height = p / std::cos(latitude) - prime_vertical;
  point = {latitude, std::atan2(position.y, position.x), height};
  return true;
}

LocalAxes local_axes(const Geodetic& point) {
  const double sin_latitude = std::sin(point.latitude);
  const double cos_latitude = std::cos(point.latitude);
  const double sin_longitude = std::sin(point.longitude);
  const double cos_longitude = std::cos(point.longitude);
  return {{-sin_longitude, cos_longitude, 0.0},
          {-sin_latitude * cos_longitude, -sin_latitude * sin_longitude, cos_latitude},
          {cos_latitude * cos_longitude, cos_latitude * sin_longitude, sin_latitude}};
}

namespace {

bool is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
  static constexpr int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap_year(year) ? 29 : DAYS[month - 1];
}

// Days from 1970-01-01 to a Gregorian date (the proleptic count; Howard Hinnant's algorithm).
std::int64_t days_from_civil(std::int64_t year, std::int64_t month, std::int64_t day) {
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t year_of_era = year - era * 400;
  const std::int64_t day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t day_of_era =
      year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

constexpr std::int64_t MJD_OF_1970_01_01 = 40587;
constexpr std::int64_t MJD_OF_GPS_WEEK_ZERO = 44244;  // 1980-01-06

}  // namespace

bool is_valid_date(const CalendarDate& date) {
  if (date.month < 1 || date.month > 12 || date.day < 1) return false;
  return date.day <= days_in_month(date.year, date.month);
}

std::int64_t modified_julian_day(const CalendarDate& date) {
  return days_from_civil(date.year, date.month, date.day) + MJD_OF_1970_01_01;
}

CalendarDate date_of_modified_julian_day(std::int64_t mjd) {
  const std::int64_t z = mjd - MJD_OF_1970_01_01 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t day_of_era = z - era * 146097;
  const std::int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const std::int64_t day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const std::int64_t shifted_month = (5 * day_of_year + 2) / 153;
  const std::int64_t day = day_of_year - (153 * shifted_month + 2) / 5 + 1;
  const std::int64_t month = shifted_month < 10 ? shifted_month + 3 : shifted_month - 9;
  const std::int64_t year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

GpsWeekTime gps_week_time(std::int64_t mjd, double seconds_of_day) {
  const std::int64_t days = mjd - MJD_OF_GPS_WEEK_ZERO;
  const std::int64_t week = days >= 0 ? days / 7 : (days - 6) / 7;
  const std::int64_t day_of_week = days - week * 7;
  return {week, static_cast<double>(day_of_week * SECONDS_PER_DAY) + seconds_of_day};
}

}  // namespace dovra::sim
