// Checking user-given station positions by their distance from the geocentre, and the geodetic
// form converted on WGS 84.
#include "tools/common/station_position.hpp"

#include <GeographicLib/Geocentric.hpp>
#include <fmt/format.h>

#include <cmath>

#include "tools/common/text_fields.hpp"

namespace dovra::tools {

namespace {

// Accepts a position only if its distance from the geocentre falls in the station range, and
// otherwise words the likeliest mistake. Both parsers read three numbers and end in the same
// distance check, the geodetic one after converting to Earth-fixed coordinates. On failure they
// return nothing and leave the reason in `why`.
constexpr double MILLIMETRES_PER_METRE = 1000.0;
constexpr double METRES_PER_KILOMETRE = 1000.0;

// Both limits are included; a NaN radius fails both comparisons and so is not near the surface.
bool near_surface(double radius) {
  return radius >= STATION_RADIUS_MIN && radius <= STATION_RADIUS_MAX;
}

// A latitude, a longitude (either range) and a height no higher than an aircraft's.
bool looks_geodetic(const Vec3& p) {
  return std::abs(p.x) <= 90.0 && std::abs(p.y) <= 360.0 && std::abs(p.z) <= 20000.0;
}

}  // namespace

std::optional<std::string> station_position_problem(const Vec3& p) {
  // std::hypot: a coordinate of 1e300 m must still give its distance, not an overflow.
  const double radius = std::hypot(p.x, p.y, p.z);
  if (near_surface(radius)) return std::nullopt;
  if (p.x == 0.0 && p.y == 0.0 && p.z == 0.0) return "0,0,0 is the geocentre, not a station";
  // Far beyond any planet, a distance in fixed notation would be hundreds of digits long.
  const double kilometres = radius / METRES_PER_KILOMETRE;
  // Built once as the common tail of the messages below, where it stands in brackets or follows
  // "is".
  const std::string distance =
      (kilometres < 1e9 ? fmt::format("{:.1f}", kilometres) : fmt::format("{:.3e}", kilometres)) +
      " km from the geocentre, not near the Earth's surface (6300 to 6400 km)";
  // The radius is rescaled as if the unit were wrong: 6.371e9 read as millimetres is 6.371e6 m,
  // which is in range.
  if (near_surface(radius / MILLIMETRES_PER_METRE)) {
    return "expected metres; this looks like millimetres (" + distance + ")";
  }
  // Likewise 6371 read as kilometres becomes 6.371e6 m.
  if (near_surface(radius * METRES_PER_KILOMETRE)) {
    return "expected metres; this looks like kilometres (" + distance + ")";
  }
  // Comes after the unit tests, so it is reached only when neither unit fits. 48,11,500 lies 0.5
  // km from the geocentre and ends here.
  if (looks_geodetic(p)) {
    return "expected Earth-fixed X,Y,Z in metres; this looks like latitude, longitude and "
           "height (" +
           distance + ")";
  }
  return "is " + distance;
}

std::optional<Vec3> parse_earth_fixed_position(std::string_view text, std::string& why) {
  const auto values = parse_triple(text, Blanks::ALLOWED);
  if (!values) {
    why = "expected X,Y,Z in metres";
    return std::nullopt;
  }
  const Vec3 position{(*values)[0], (*values)[1], (*values)[2]};
  if (auto problem = station_position_problem(position)) {
    why = std::move(*problem);
    return std::nullopt;
  }
  return position;
}

std::optional<Vec3> parse_geodetic_position(std::string_view text, std::string& why) {
  const auto values = parse_triple(text, Blanks::ALLOWED);
  if (!values) {
    why = "expected LAT,LON,H in degrees and metres";
    return std::nullopt;
  }
  const auto [latitude_degrees, longitude_degrees, height] = *values;
  if (std::abs(latitude_degrees) > 90.0) {
    why = "latitude beyond -90 to 90 degrees (expected LAT,LON,H)";
    return std::nullopt;
  }
  // Covers both customs of writing longitude: -170 and 190 are the same meridian and both pass.
  if (longitude_degrees < -180.0 || longitude_degrees > 360.0) {
    why = "longitude beyond -180 to 360 degrees (expected LAT,LON,H)";
    return std::nullopt;
  }
  Vec3 position;
  GeographicLib::Geocentric::WGS84().Forward(latitude_degrees, longitude_degrees, height,
                                             position.x, position.y, position.z);
  // The returned phrase is dropped because it speaks of X,Y,Z, which the user did not type; the
  // message names the height instead. At 0,0 a height of 500000 m gives 6878.1 km and is refused.
  if (station_position_problem(position)) {
    why = fmt::format(
        "height {} m puts the point {:.1f} km from the geocentre, not near the Earth's surface "
        "(expected metres above the ellipsoid)",
        height,
        std::hypot(position.x, position.y, position.z) / METRES_PER_KILOMETRE);
    return std::nullopt;
  }
  return position;
}

}  // namespace dovra::tools
