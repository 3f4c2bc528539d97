// Satellite elevations at the base from the orbit table, and the elevation mask.
#include "elevation_mask.hpp"

#include <GeographicLib/Geocentric.hpp>

#include <cmath>
#include <cstdint>

namespace dovra::merge {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double TRAVEL_TIME = 0.075;  // s, typical GPS signal travel time

// Unit vector of the ellipsoidal normal (local up) at an Earth-fixed point, WGS 84.
Vec3 local_up(const Vec3& p) {
  double latitude = 0.0;
  double longitude = 0.0;
  double height = 0.0;
  GeographicLib::Geocentric::WGS84().Reverse(p.x, p.y, p.z, latitude, longitude, height);
  const double phi = latitude * PI / 180.0;
  const double lambda = longitude * PI / 180.0;
  return Vec3{std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
}

}  // namespace

ElevationFunction elevation_at(const OrbitProduct& orbits, const Vec3& station) {
  const Vec3 up = local_up(station);
  return [&orbits, station, up](int prn, GpsTime t) -> std::optional<double> {
    Vec3 satellite;
    const auto travel = static_cast<std::int64_t>(TRAVEL_TIME * 1e9);
    if (!satellite_position(orbits, prn, t - travel, satellite)) return std::nullopt;
    const Vec3 d{satellite.x - station.x, satellite.y - station.y, satellite.z - station.z};
    const double range = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return std::asin((d.x * up.x + d.y * up.y + d.z * up.z) / range);
  };
}

double mask_radians(double degrees) { return degrees * PI / 180.0; }

MaskVerdict apply_mask(std::optional<double> elevation, std::optional<double> mask) {
  if (!mask) return MaskVerdict::KEPT;
  if (!elevation) return MaskVerdict::NO_ORBIT;
  return *elevation < *mask ? MaskVerdict::BELOW : MaskVerdict::KEPT;
}

}  // namespace dovra::merge
