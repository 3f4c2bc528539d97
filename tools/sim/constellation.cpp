// Orbits and clocks of the simulated constellation.
#include "constellation.hpp"

#include <cmath>

#include "earth_model.hpp"
#include "random_stream.hpp"

namespace dovra::sim {

namespace {

constexpr std::uint64_t CLOCK_STREAM = 1;
// Half a sidereal day, so that a satellite's ground track repeats every sidereal day.
constexpr double MEAN_MOTION = 2.0 * EARTH_ROTATION_RATE;  // rad/s
constexpr double ASCENDING_NODE_OF_PLANE_ZERO = 0.2;       // rad at time 0
constexpr double PHASE_OF_SLOT_ZERO = 0.3;                 // rad

}  // namespace

std::vector<SatelliteOrbit> make_constellation(int count, std::uint64_t seed) {
  RandomStream clocks(seed, CLOCK_STREAM);
  std::vector<SatelliteOrbit> satellites;
  const double inclination = ORBIT_INCLINATION_DEGREES * RADIANS_PER_DEGREE;
  int prn = 1;
  for (int plane = 0; plane < ORBIT_PLANES; ++plane) {
    // The first count % 6 planes hold one satellite more than the others.
    const int in_plane = count / ORBIT_PLANES + (plane < count % ORBIT_PLANES ? 1 : 0);
    const double node = ASCENDING_NODE_OF_PLANE_ZERO + 2.0 * PI * plane / ORBIT_PLANES;
    for (int slot = 0; slot < in_plane; ++slot, ++prn) {
      SatelliteOrbit orbit;
      orbit.prn = prn;
      orbit.plane = plane;
      orbit.semi_major_axis = ORBIT_SEMI_MAJOR_AXIS;
      // Near-circular: eccentricities 0 to 0.009 and perigees spread round the orbit, so that the
      // radius and speed vary along the orbit as they do for real satellites.
      orbit.eccentricity = 0.001 * ((prn * 7) % 10);
      const double perigee = 2.0 * PI * ((prn * 37) % 360) / 360.0;
      // Walker-like phasing: slots evenly spread in a plane, planes offset by 2π / count.
      const double latitude_argument =
          PHASE_OF_SLOT_ZERO + 2.0 * PI * slot / in_plane + 2.0 * PI * plane / count;
      orbit.mean_motion = MEAN_MOTION;
      orbit.mean_anomaly_at_zero = latitude_argument - perigee;
      orbit.ascending_node = node;
      orbit.inclination = inclination;
      orbit.argument_of_perigee = perigee;
      const double cn = std::cos(node), sn = std::sin(node);
      const double cw = std::cos(perigee), sw = std::sin(perigee);
      const double ci = std::cos(inclination), si = std::sin(inclination);
      orbit.perigee_direction = {cn * cw - sn * sw * ci, sn * cw + cn * sw * ci, sw * si};
      orbit.normal_in_plane = {-cn * sw - sn * cw * ci, -sn * sw + cn * cw * ci, cw * si};
      const double sign = clocks.uniform() < 0.5 ? -1.0 : 1.0;
      orbit.clock_offset_at_zero = sign * clocks.uniform(10e-6, 90e-6);
      orbit.clock_drift = clocks.uniform(-1e-11, 1e-11);
      satellites.push_back(orbit);
    }
  }
  return satellites;
}

Vector inertial_position(const SatelliteOrbit& orbit, double t) {
  const double mean_anomaly =
      std::fmod(orbit.mean_anomaly_at_zero + orbit.mean_motion * t, 2.0 * PI);
  const double e = orbit.eccentricity;
  // Newton's method for E − e sin E = M. The error after a step is below e/2 times the square
  // of the step, so once a step is under 1e-8 rad the result is exact to well below 1e-17 rad
  // (a nanometre along the orbit); no further pass is made just to confirm it.
  double eccentric_anomaly = mean_anomaly + e * std::sin(mean_anomaly);
  for (int pass = 0; pass < 20; ++pass) {
    const double step = (eccentric_anomaly - e * std::sin(eccentric_anomaly) - mean_anomaly) /
                        (1.0 - e * std::cos(eccentric_anomaly));
    eccentric_anomaly -= step;
    if (std::fabs(step) < 1e-8) break;
  }
  const double a = orbit.semi_major_axis;
  const double along_perigee = a * (std::cos(eccentric_anomaly) - e);
  const double across = a * std::sqrt(1.0 - e * e) * std::sin(eccentric_anomaly);
  return along_perigee * orbit.perigee_direction + across * orbit.normal_in_plane;
}

Vector earth_fixed_position(const SatelliteOrbit& orbit, double t) {
  const double angle = EARTH_ROTATION_RATE * t;
  return rotate_axes_about_z(inertial_position(orbit, t), std::cos(angle), std::sin(angle));
}

double satellite_clock(const SatelliteOrbit& orbit, double t) {
  return orbit.clock_offset_at_zero + orbit.clock_drift * t;
}

}  // namespace dovra::sim
