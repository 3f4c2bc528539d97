// Conversion of Earth-fixed Cartesian positions to geodetic latitude, longitude and ellipsoidal
// height on the WGS 84 ellipsoid, by fixed-point iteration on the tangent of the latitude.
#pragma once

namespace dovra {

// Ellipsoid. e² is the 14-decimal value 0.00669437999013; the derived values below are exactly
// what double arithmetic gives from a and e² (1 - e², a * e², 1 / (1 - e²)).
constexpr double SEMI_MAJOR_AXIS = 6378137.0;                                     // m
constexpr double ECCENTRICITY_SQUARED = 0.00669437999013;                         // dimensionless
constexpr double ONE_MINUS_ECCENTRICITY_SQUARED = 0.99330562000987;               // 1 - e²
constexpr double SEMI_MAJOR_AXIS_TIMES_ECCENTRICITY_SQUARED = 42697.67270710779;  // a * e², m
constexpr double INVERSE_ONE_MINUS_ECCENTRICITY_SQUARED = 1.006739496742265;      // 1 / (1 - e²)

// The latitude iteration stops once the relative change of tan(latitude) is at most this.
constexpr double LATITUDE_TOLERANCE = 5e-15;  // dimensionless
// Most updates of tan(latitude) before the conversion fails.
constexpr int LATITUDE_MAX_PASSES = 11;
// Above this absolute latitude the height is taken from z, at or below it from the distance to
// the polar axis. It is 0.7854 rad (45.000105 degrees), deliberately not pi/4.
constexpr double HEIGHT_SWITCH_LATITUDE = 0.7854;  // rad

// Converts the Earth-fixed position (x, y, z), in metres, to geodetic latitude (radians,
// -pi/2..pi/2, positive north), longitude (radians, -pi..pi, positive east of the x axis, never
// shifted into 0..2pi) and height above the ellipsoid along its normal (metres).
//
// Returns false when eleven updates of tan(latitude) still change it by more than
// LATITUDE_TOLERANCE (relative); the three outputs are then 0.0. That happens only deep inside
// the Earth (within several hundred kilometres of its centre). Near the surface the iteration
// converges within a few updates; converting a position computed from latitude, longitude and
// height by the forward formula gives them back to within 4e-16 rad and 3e-9 m (1e-8 m at the
// height of the GPS orbits).
//
// No stop codes. A point on the polar axis (x = y = 0) or in the equatorial plane (z = 0) is not
// guarded: it divides by zero (or forms 0/0), which ends the run with a floating-point error.
bool cartesian_to_geodetic(double x, double y, double z, double& latitude, double& longitude,
                           double& height);

}  // namespace dovra
