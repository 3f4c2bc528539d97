// Light-time solution of the simulator.
#include "signal_path.hpp"

#include <cmath>

#include "earth_model.hpp"

namespace dovra::sim {

// Finds where a satellite was when it sent the signal a station now receives, by fixed-point
// iteration on the travel time. The Earth's angle depends on the receive time alone, so one
// orientation serves each pass, and can serve other satellites and stations at that instant.
EarthOrientation earth_orientation(double t) {
  const double angle = EARTH_ROTATION_RATE * t;
  return {std::cos(angle), std::sin(angle)};
}

SignalPath solve_signal_path(const SatelliteOrbit& orbit, double receive_time,
                             const EarthOrientation& orientation, const Vector& station,
                             const Vector& up, double initial_travel_time) {
  constexpr double TRAVEL_TIME_TOLERANCE = 1e-14;  // s
  constexpr int MAX_PASSES = 10;
  SignalPath path;
  double travel_time = initial_travel_time;
  for (int pass = 0; pass < MAX_PASSES; ++pass) {
    const double transmit_time = receive_time - travel_time;
    const Vector satellite = rotate_axes_about_z(inertial_position(orbit, transmit_time),
                                                 orientation.cos_angle, orientation.sin_angle);
    const double range = length(satellite - station);
    // Stored before the tolerance test, so position, range and transmit time belong to the same
    // pass; the satellite clock and elevation below are computed from that last stored pass.
    path.travel_time = travel_time;
    path.transmit_time = transmit_time;
    path.satellite = satellite;
    path.range = range;
    const double next = range / SPEED_OF_LIGHT;
    const double change = std::fabs(next - travel_time);
    travel_time = next;
    if (change <= TRAVEL_TIME_TOLERANCE) break;
  }
  path.satellite_clock = satellite_clock(orbit, path.transmit_time);
  path.sin_elevation = dot(path.satellite - station, up) / path.range;
  return path;
}

}  // namespace dovra::sim
