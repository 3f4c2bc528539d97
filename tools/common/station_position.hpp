// Station positions given by a user: Earth-fixed X,Y,Z or geodetic latitude, longitude and
// height (WGS 84), checked to lie near the Earth's surface so that a position in the wrong form
// or unit is refused with the likely mistake named instead of yielding nonsense later.
//
// Use, for an option such as --reference:
//   std::string why;
//   const auto position = dovra::tools::parse_earth_fixed_position(text, why);
//   if (!position) fail("--reference '" + text + "': " + why);
// `why` is a phrase without the option's name, e.g. "expected X,Y,Z in metres; this looks like
// latitude, longitude and height".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/vec3.hpp"

namespace dovra::tools {

// The distances from the geocentre accepted as a station near the Earth's surface: the
// ellipsoid spans 6 356.8 to 6 378.1 km, and the range leaves room for any height on land, at
// sea or in the air a receiver is likely to have, while refusing every wrong unit by far.
constexpr double STATION_RADIUS_MIN = 6.3e6;  // m
constexpr double STATION_RADIUS_MAX = 6.4e6;  // m

// Nothing when `position` (m, Earth-fixed) lies 6 300 to 6 400 km from the geocentre; else the
// reason as a phrase naming the likely mistake: "0,0,0 is the geocentre, not a station",
// "... this looks like latitude, longitude and height", "... this looks like millimetres",
// "... like kilometres", or the distance it has ("is 12.0 km from the geocentre ...").
std::optional<std::string> station_position_problem(const Vec3& position);

// Earth-fixed "X,Y,Z" in metres, blanks around the values allowed ("X, Y, Z"), and near the
// Earth's surface. Nothing on failure, with `why` set: "expected X,Y,Z in metres" for a text
// that is not three numbers, else station_position_problem's phrase.
std::optional<Vec3> parse_earth_fixed_position(std::string_view text, std::string& why);

// Geodetic "LAT,LON,H": latitude and longitude in degrees (north and east positive; longitude
// -180 to 360), height in metres above the WGS 84 ellipsoid, blanks allowed, converted to
// Earth-fixed X,Y,Z (m) on WGS 84 (GeographicLib's Geocentric, exact to well under a
// millimetre). Nothing on failure, with `why` set ("expected LAT,LON,H in degrees and metres",
// "latitude beyond -90 to 90 degrees", or station_position_problem's phrase for a height that
// puts the point far from the surface, such as a height in millimetres).
std::optional<Vec3> parse_geodetic_position(std::string_view text, std::string& why);

}  // namespace dovra::tools
