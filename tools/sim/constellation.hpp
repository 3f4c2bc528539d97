// The simulated GPS-like constellation: Keplerian orbits in an inertial frame, six planes at 55°
// inclination, 26 560 km semi-major axis, a period of half a sidereal day, and linear satellite
// clocks. The inertial frame coincides with the Earth-fixed frame at time 0 (0h of the
// reference date); the Earth turns at EARTH_ROTATION_RATE about the z axis.
#pragma once

#include <cstdint>
#include <vector>

#include "sim_vector.hpp"

namespace dovra::sim {

constexpr int MIN_CONSTELLATION_SIZE = 24;
constexpr int MAX_CONSTELLATION_SIZE = 32;
constexpr int ORBIT_PLANES = 6;
constexpr double ORBIT_SEMI_MAJOR_AXIS = 26560000.0;  // m
constexpr double ORBIT_INCLINATION_DEGREES = 55.0;

// One satellite's orbit and clock. Times are seconds since 0h of the reference date.
struct SatelliteOrbit {
  int prn = 0;                 // satellite number, 1..32
  int plane = 0;               // 0..5
  double semi_major_axis = 0;  // m
  double eccentricity = 0;
  double mean_motion = 0;           // rad/s
  double mean_anomaly_at_zero = 0;  // rad, at time 0
  double ascending_node = 0;        // rad, right ascension of the ascending node, inertial
  double inclination = 0;           // rad
  double argument_of_perigee = 0;   // rad
  Vector perigee_direction;         // unit vector towards perigee, inertial axes
  Vector normal_in_plane;           // unit vector 90° ahead of perigee in the orbit plane
  double clock_offset_at_zero = 0;  // s, satellite clock minus true time at time 0
  double clock_drift = 0;           // s/s
};

// Builds `count` satellites (24..32), numbered 1..count plane by plane. The orbits are fixed;
// the clock offsets (10 to 90 µs either sign) and drifts (below 1e-11 s/s) come from `seed`.
std::vector<SatelliteOrbit> make_constellation(int count, std::uint64_t seed);

// Position (metres) in the inertial frame at time t (seconds), Kepler's equation solved by
// Newton's method to convergence.
Vector inertial_position(const SatelliteOrbit& orbit, double t);

// Position (metres) in the Earth-fixed frame of the same instant t: the inertial position seen
// in axes turned by EARTH_ROTATION_RATE × t (a full rotation).
Vector earth_fixed_position(const SatelliteOrbit& orbit, double t);

// Satellite clock offset (seconds, satellite clock minus true time) at time t.
double satellite_clock(const SatelliteOrbit& orbit, double t);

}  // namespace dovra::sim
