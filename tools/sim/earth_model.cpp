// WGS 84 conversions, local axes and GPS week times of the simulator.
#include "earth_model.hpp"

#include <cmath>

namespace dovra::sim {

// Converts positions between geodetic and Earth-fixed Cartesian form, builds the local axes at a
// point and splits an instant into GPS week and seconds. No function keeps state, so they may be
// called in any order. The way to Cartesian is a closed formula, while the way back has to
// iterate, because latitude and height each depend on the other.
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
  // A refusal leaves point untouched. For points near the surface the limit also keeps
  // cos(latitude), the divisor of the height below, away from zero.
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
  // The loop's last height belongs to the latitude before the final step, so radius and height are
  // computed once more to match the latitude returned.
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

GpsWeekTime gps_week_time(std::int64_t mjd, double seconds_of_day) {
  const tools::GpsWeekDay week = tools::gps_week_day(mjd);
  // Day 3 of the week at 3600 s gives 3 × 86400 + 3600 = 262800 s. Nothing carries into the next
  // week, so seconds_of_day must lie within the day.
  return {week.week, static_cast<double>(week.day * SECONDS_PER_DAY) + seconds_of_day};
}

}  // namespace dovra::sim
