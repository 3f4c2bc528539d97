// Positions of the report on the WGS 84 ellipsoid: geodetic to Earth-fixed and back, and the
// local north/east/up frame at a reference point.
#pragma once

#include "common/vec3.hpp"

namespace dovra::report {

// The ellipsoid dovra's results are on: WGS 84, with e² as the program writes it.
constexpr double SEMI_MAJOR_AXIS = 6378137.0;              // m
constexpr double ECCENTRICITY_SQUARED = 0.00669437999013;  // first eccentricity squared

// Geodetic latitude, longitude (radians) and ellipsoidal height (m).
struct Geodetic {
  double latitude = 0.0;
  double longitude = 0.0;
  double height = 0.0;
};

// Earth-fixed x, y, z (m) of a geodetic position; closed formula, exact to rounding.
Vec3 geodetic_to_cartesian(const Geodetic& position);

// The geodetic position of an Earth-fixed point, by iterating the latitude to convergence
// (better than 1e-11 m for points within 100 km of the surface); valid at the poles, where the
// longitude is 0. Not defined at the Earth's centre.
Geodetic cartesian_to_geodetic(const Vec3& position);

// North, east and up components (m) of a displacement.
struct Enu {
  double north = 0.0;
  double east = 0.0;
  double up = 0.0;
};

// The local frame at a reference point: north and east along the ellipsoid's meridian and
// parallel, up along its normal.
//
// Written here rather than taken from GeographicLib's LocalCartesian, which the tests compare
// it with: LocalCartesian takes its origin and its points as latitude, longitude and height and
// recomputes the origin's Earth-fixed position, so a reference given Earth-fixed (--reference,
// or the mean position) would not be kept to the last bit. Its offsets differ from these by up
// to 6e-9 m on a 48-hour file, which turns the last 0.1-mm digit of a few CSV lines and makes a
// single epoch measured from its own mean print -0.0000 instead of 0.0000.
class LocalFrame {
 public:
  explicit LocalFrame(const Geodetic& origin);
  // The frame at an Earth-fixed point, which stays the origin exactly as given.
  explicit LocalFrame(const Vec3& origin);
  const Vec3& origin() const { return origin_; }
  // The components of `point - origin` in the frame.
  Enu to_local(const Vec3& point) const;
  // The Earth-fixed point at `offset` from the origin.
  Vec3 to_earth_fixed(const Enu& offset) const;

 private:
  void set_axes(const Geodetic& at);

  Vec3 origin_;
  Vec3 north_;
  Vec3 east_;
  Vec3 up_;
};

}  // namespace dovra::report
