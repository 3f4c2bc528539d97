// A station's antenna reference point from its marker and the header's ANTENNA: DELTA H/E/N.
#pragma once

#include <array>

#include "common/vec3.hpp"

namespace dovra::merge {

// `marker` (m, Earth-fixed) moved by `delta` (H up, E east, N north, metres) in the local
// frame at the marker (WGS 84 ellipsoidal up, east and north).
Vec3 antenna_reference_point(const Vec3& marker, const std::array<double, 3>& delta);

}  // namespace dovra::merge
