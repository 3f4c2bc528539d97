// The Earth of the simulator: WGS 84 ellipsoid, rotation rate, geodetic conversions, local
// east-north-up axes and GPS week times (the calendar itself is tools/common's).
#pragma once

#include <cstdint>

#include "sim_vector.hpp"
#include "tools/common/calendar.hpp"

namespace dovra::sim {

constexpr double SPEED_OF_LIGHT = 299792458.0;           // m/s
constexpr double EARTH_ROTATION_RATE = 7.2921151467e-5;  // rad/s, WGS 84
constexpr double PI = 3.14159265358979323846;
constexpr double RADIANS_PER_DEGREE = PI / 180.0;
constexpr double WGS84_SEMI_MAJOR_AXIS = 6378137.0;  // m
constexpr double WGS84_FLATTENING = 1.0 / 298.257223563;
// First eccentricity squared from the flattening, e² = f (2 − f).
constexpr double WGS84_ECCENTRICITY_SQUARED = WGS84_FLATTENING * (2.0 - WGS84_FLATTENING);

// Geodetic coordinates on the WGS 84 ellipsoid: latitude and longitude in radians, ellipsoidal
// height in metres.
struct Geodetic {
  double latitude = 0.0;
  double longitude = 0.0;
  double height = 0.0;
};

// Earth-fixed Cartesian position (metres) of a geodetic point, by the closed formula.
Vector geodetic_to_cartesian(const Geodetic& point);

// Geodetic coordinates of an Earth-fixed position (metres), iterated until the latitude no
// longer changes (better than 1e-14 rad, a tenth of a micrometre). Returns false for a point
// within 1 km of the polar axis or of the geocentre, where the simulator declines to work.
bool cartesian_to_geodetic(const Vector& position, Geodetic& point);

// Unit vectors of the local east, north and up (ellipsoid normal) directions at a geodetic
// point, in Earth-fixed axes.
struct LocalAxes {
  Vector east;
  Vector north;
  Vector up;
};
LocalAxes local_axes(const Geodetic& point);

// The calendar is the companion programs' own (tools/common).
using tools::CalendarDate;
using tools::date_of_modified_julian_day;
using tools::is_valid_date;
using tools::modified_julian_day;
using tools::SECONDS_PER_DAY;
using tools::SECONDS_PER_WEEK;

// GPS week number and seconds of the week of an instant given as MJD and seconds of that day.
struct GpsWeekTime {
  std::int64_t week = 0;
  double seconds_of_week = 0.0;
};
GpsWeekTime gps_week_time(std::int64_t mjd, double seconds_of_day);

}  // namespace dovra::sim
