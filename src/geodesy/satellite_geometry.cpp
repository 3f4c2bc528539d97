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
  // P / c, the same quotient in every pass: formed once.
  const double pseudorange_time = pseudorange / SPEED_OF_LIGHT;
  Vec3 satellite_position;  // m, at the transmission time
  double dts = 0.0;         // s, satellite clock offset
  for (int pass = 0; pass < TRAVEL_TIME_PASSES; ++pass) {
    const double transmit_time = receive_time - delta - tau;
    if (!interpolate_orbit(satellite, transmit_time, table, satellite_position, dts)) {
      return false;
    }
    const double dx = satellite_position.x - station.x;
    const double dy = satellite_position.y - station.y;
    const double dz = satellite_position.z - station.z;
    const double rho = std::sqrt(dx * dx + dy * dy + dz * dz);
    tau = rho / SPEED_OF_LIGHT;
    delta = pseudorange_time - tau + dts;
  }

  // Rotation about the z axis by theta with cos(theta) = 1 and sin(theta) = theta: the Earth
  // turns by less than 1e-5 rad while the signal travels, so the first order is enough.
  const double theta = EARTH_ROTATION_RATE * tau;
  const Vec3& s = satellite_position;
  const double xs_rotated = s.x + theta * s.y;
  const double ys_rotated = s.y - theta * s.x;
  out.line_of_sight = {xs_rotated - station.x, ys_rotated - station.y, s.z - station.z};
  const Vec3& d = out.line_of_sight;
  out.range = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return true;
}

}  // namespace dovra
