// The elevation mask: a satellite's elevation at the base station from the orbits, and the rule
// that keeps or drops a satellite by it.
#pragma once

#include <functional>
#include <optional>

#include "common/vec3.hpp"
#include "gps_time.hpp"
#include "orbit_product.hpp"

namespace dovra::merge {

// Elevation (radians) of satellite `prn` at a station at grid time `t`; nothing when the orbits
// cannot give it.
using ElevationFunction = std::function<std::optional<double>(int prn, GpsTime t)>;

// The elevation above `station`'s WGS 84 horizon (the ellipsoid normal) of the satellite's
// position, interpolated in `orbits`, at the typical signal travel time of 75 ms before `t`.
// Keeps a reference to `orbits`, which must outlive it.
ElevationFunction elevation_at(const OrbitProduct& orbits, const Vec3& station);

// An elevation mask in radians from degrees as given on the command line.
double mask_radians(double degrees);

enum class MaskVerdict {
  KEPT,      // no mask, or at or above it
  BELOW,     // below the mask
  NO_ORBIT,  // a mask is set but the orbits give no elevation
};

// What the mask `mask` (radians, none: no mask) makes of a satellite at `elevation`.
MaskVerdict apply_mask(std::optional<double> elevation, std::optional<double> mask);

}  // namespace dovra::merge
