// Cartesian to geodetic conversion by fixed-point iteration on tan(latitude).
#include "geodesy/geodetic.hpp"

#include <cmath>

namespace dovra {

bool cartesian_to_geodetic(double x, double y, double z, double& latitude, double& longitude,
                           double& height) {
  // A plain square root of the summed squares, not std::hypot: the two round differently in the
  // last bit, and a nearly singular epoch magnifies that bit into the written digits.
  const double p = std::sqrt(x * x + y * y);

  // Start from the latitude of a point on the ellipsoid: t = z / (p (1 - e²)). No guard for
  // p = 0 or for t_new = 0 below: a point on the polar axis or in the equatorial plane ends the
  // run with a floating-point error.
  double t = (z / p) * INVERSE_ONE_MINUS_ECCENTRICITY_SQUARED;
  for (int pass = 1; pass <= LATITUDE_MAX_PASSES; ++pass) {
    const double t_new = z / (p - SEMI_MAJOR_AXIS_TIMES_ECCENTRICITY_SQUARED /
                                      std::sqrt(1.0 + ONE_MINUS_ECCENTRICITY_SQUARED * (t * t)));
    // Only a change above the tolerance asks for another update; anything else has converged.
    if (std::abs((t_new - t) / t_new) > LATITUDE_TOLERANCE) {
      t = t_new;
      continue;
    }
    const double phi = std::atan(t_new);
    const double sin_phi = std::sin(phi);
    const double n = SEMI_MAJOR_AXIS / std::sqrt(1.0 - ECCENTRICITY_SQUARED * (sin_phi * sin_phi));
    latitude = phi;
    longitude = std::atan2(y, x);
    if (std::abs(phi) > HEIGHT_SWITCH_LATITUDE) {
      height = z / sin_phi - n * ONE_MINUS_ECCENTRICITY_SQUARED;
    } else {
      height = p / std::cos(phi) - n;
    }
    return true;
  }
  latitude = 0.0;
  longitude = 0.0;
  height = 0.0;
  return false;
}

}  // namespace dovra
