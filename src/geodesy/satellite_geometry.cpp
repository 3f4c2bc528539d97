// The two-pass transmission-time iteration and the Earth-rotation correction.
#include "geodesy/satellite_geometry.hpp"

#include <cmath>

#include "common/constants.hpp"
#include "orbit/orbit_interpolation.hpp"

namespace dovra {
namespace {

// Exactly two passes; there is no convergence test, so every call costs two interpolations.
constexpr int TRAVEL_TIME_PASSES = 2;

}  // namespace

bool satellite_geometry(std::int32_t satellite, const OrbitTable& table, double receive_time,
                        const Vec3& station, double pseudorange, SatelliteGeometry& out) {
  double delta = 0.0;                // s, receiver clock offset implied by the pseudorange
  double tau = INITIAL_TRAVEL_TIME;  // s, signal travel time
  double xs = 0.0, ys = 0.0, zs = 0.0, dts = 0.0;
  for (int pass = 0; pass < TRAVEL_TIME_PASSES; ++pass) {
    const double transmit_time = receive_time - delta - tau;
    if (!interpolate_orbit(satellite, transmit_time, table, xs, ys, zs, dts)) return false;
    const double dx = xs - station.x;
    const double dy = ys - station.y;
    const double dz = zs - station.z;
    const double rho = std::sqrt(dx * dx + dy * dy + dz * dz);
    tau = rho / SPEED_OF_LIGHT;
    delta = pseudorange / SPEED_OF_LIGHT - tau + dts;
  }

  // Rotation about the z axis by theta with cos(theta) = 1 and sin(theta) = theta: the Earth
  // turns by less than 1e-5 rad while the signal travels, so the first order is enough.
  const double theta = EARTH_ROTATION_RATE * tau;
  const double xs_rotated = xs + theta * ys;
  const double ys_rotated = ys - theta * xs;
  out.line_of_sight = {xs_rotated - station.x, ys_rotated - station.y, zs - station.z};
  const Vec3& d = out.line_of_sight;
  out.range = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return true;
}

}  // namespace dovra
