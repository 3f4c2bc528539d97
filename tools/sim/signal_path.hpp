// The signal's path from a satellite to a station: the light-time equation solved to
// convergence, with the Earth's rotation during the travel time applied as a full rotation.
#pragma once

#include "constellation.hpp"
#include "sim_vector.hpp"

namespace dovra::sim {

// The Earth's orientation at one receive time: cosine and sine of EARTH_ROTATION_RATE × t.
struct EarthOrientation {
  double cos_angle = 1.0;
  double sin_angle = 0.0;
};
EarthOrientation earth_orientation(double t);

// One satellite's signal as received by one station.
struct SignalPath {
  double travel_time = 0.0;      // s, receive time minus transmission time (true times)
  double transmit_time = 0.0;    // s, on the scenario's time scale
  Vector satellite;              // m, position at the transmission time, in the Earth-fixed
                                 // frame of the receive time
  double range = 0.0;            // m, |satellite − station|; equals c × travel_time
  double satellite_clock = 0.0;  // s, satellite clock offset at the transmission time
  double sin_elevation = 0.0;    // sine of the elevation above the station's horizon (ellipsoid
                                 // normal `up`)
};

// Solves |R(ω τ) r(t − τ) − station| = c τ for the travel time τ, where r(T) is the satellite's
// Earth-fixed position at T and R(ω τ) turns it into the Earth-fixed frame of the receive time
// t. Computed as the inertial position at t − τ seen in the Earth-fixed axes of t, which is the
// same rotation. Iterates from `initial_travel_time` (seconds) until τ changes by at most
// 1e-14 s (3 µm): from 0.075 s four or five passes, from a guess within a millisecond three.
// `orientation` must be earth_orientation(receive_time); `up` is the station's unit ellipsoid
// normal.
SignalPath solve_signal_path(const SatelliteOrbit& orbit, double receive_time,
                             const EarthOrientation& orientation, const Vector& station,
                             const Vector& up, double initial_travel_time = 0.075);

}  // namespace dovra::sim
