// Where a satellite was when it sent the signal a station received, and the range and line of
// sight from the station to that point.
#pragma once

#include <cstdint>

#include "common/vec3.hpp"
#include "orbit/orbit_table.hpp"

namespace dovra {

// Signal travel time assumed before the first pass.
constexpr double INITIAL_TRAVEL_TIME = 0.075;  // s

// The geometry of one satellite seen from one station at one epoch.
struct SatelliteGeometry {
  double range = 0.0;  // m, station to the satellite after the Earth-rotation correction
  Vec3 line_of_sight;  // m, satellite minus station, Earth-fixed axes of the receive time
};

// Geometry of `satellite` seen from `station` (m, Earth-fixed) for a signal received at TimeTag
// `receive_time` with pseudorange `pseudorange` (m, used as given). Exactly two passes, the first
// at receive_time - INITIAL_TRAVEL_TIME, each interpolating the orbit at the transmission time
// T = t - delta - tau and updating the travel time tau = rho / c and the receiver clock offset
// delta = P / c - tau + satellite clock; the satellite position of the second pass is then turned
// with the Earth through omega x tau (to first order). Returns false, with `out` not valid, when
// either interpolation fails. Can stop the run with 88998 (interpolation).
bool satellite_geometry(std::int32_t satellite, const OrbitTable& table, double receive_time,
                        const Vec3& station, double pseudorange, SatelliteGeometry& out);

}  // namespace dovra
