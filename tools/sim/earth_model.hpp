// The Earth of the simulator: WGS 84 ellipsoid, rotation rate, geodetic conversions, local
// east-north-up axes and the calendar (Modified Julian Day, GPS week).
#pragma once

#include <cstdint>

#include "sim_vector.hpp"

namespace dovra::sim {

constexpr double SPEED_OF_LIGHT = 299792458.0;           // m/s
constexpr double EARTH_ROTATION_RATE = 7.2921151467e-5;  // rad/s, WGS 84
constexpr double PI = 3.14159265358979323846;
constexpr double RADIANS_PER_DEGREE = PI / 180.0;
constexpr double WGS84_SEMI_MAJOR_AXIS = 6378137.0;  // m
constexpr double WGS84_FLATTENING = 1.0 / 298.257223563;
// First eccentricity squared from the flattening, e² = f (2 − f).
constexpr double WGS84_ECCENTRICITY_SQUARED = WGS84_FLATTENING * (2.0 - WGS84_FLATTENING);
constexpr std::int64_t SECONDS_PER_DAY = 86400;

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

// Calendar date, Gregorian.
struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// True when year, month and day name a real Gregorian date.
bool is_valid_date(const CalendarDate& date);
// Modified Julian Day number of a Gregorian date at 0h.
std::int64_t modified_julian_day(const CalendarDate& date);
// Gregorian date of a Modified Julian Day number.
CalendarDate date_of_modified_julian_day(std::int64_t mjd);

// GPS week number and seconds of the week of an instant given as MJD and seconds of that day.
struct GpsWeekTime {
  std::int64_t week = 0;
  double seconds_of_week = 0.0;
};
GpsWeekTime gps_week_time(std::int64_t mjd, double seconds_of_day);

}  // namespace dovra::sim
