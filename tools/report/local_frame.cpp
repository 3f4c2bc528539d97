// WGS 84 geodetic and Earth-fixed positions, and the local north/east/up frame.
#include "local_frame.hpp"

#include <cmath>

namespace dovra::report {

Vec3 geodetic_to_cartesian(const Geodetic& position) {
  const double sin_phi = std::sin(position.latitude);
  const double cos_phi = std::cos(position.latitude);
  const double n = SEMI_MAJOR_AXIS / std::sqrt(1.0 - ECCENTRICITY_SQUARED * sin_phi * sin_phi);
  return {(n + position.height) * cos_phi * std::cos(position.longitude),
          (n + position.height) * cos_phi * std::sin(position.longitude),
          (n * (1.0 - ECCENTRICITY_SQUARED) + position.height) * sin_phi};
}

Geodetic cartesian_to_geodetic(const Vec3& position) {
  const double p = std::hypot(position.x, position.y);
  Geodetic result;
  result.longitude = p > 0.0 ? std::atan2(position.y, position.x) : 0.0;
  // tan(phi) = (z + e² N sin(phi)) / p: the fixed point converges by a factor of about e² per
  // pass near the surface, so 1e-15 rad comes within five passes; twenty bound the loop.
  double phi = std::atan2(position.z, p * (1.0 - ECCENTRICITY_SQUARED));
  for (int pass = 0; pass < 20; ++pass) {
    const double sin_phi = std::sin(phi);
    const double n = SEMI_MAJOR_AXIS / std::sqrt(1.0 - ECCENTRICITY_SQUARED * sin_phi * sin_phi);
    const double next = std::atan2(position.z + ECCENTRICITY_SQUARED * n * sin_phi, p);
    const bool converged = std::fabs(next - phi) <= 1e-15;
    phi = next;
    if (converged) break;
  }
  const double sin_phi = std::sin(phi);
  const double cos_phi = std::cos(phi);
  // The height along the normal, with no division by cos(phi) or sin(phi), so it holds at
  // every latitude: h = p cos(phi) + z sin(phi) - a sqrt(1 - e² sin²(phi)).
  result.latitude = phi;
  result.height = p * cos_phi + position.z * sin_phi -
                  SEMI_MAJOR_AXIS * std::sqrt(1.0 - ECCENTRICITY_SQUARED * sin_phi * sin_phi);
  return result;
}

LocalFrame::LocalFrame(const Geodetic& origin) : origin_(geodetic_to_cartesian(origin)) {
  set_axes(origin);
}

LocalFrame::LocalFrame(const Vec3& origin) : origin_(origin) {
  set_axes(cartesian_to_geodetic(origin));
}

void LocalFrame::set_axes(const Geodetic& at) {
  const double sin_phi = std::sin(at.latitude);
  const double cos_phi = std::cos(at.latitude);
  const double sin_lambda = std::sin(at.longitude);
  const double cos_lambda = std::cos(at.longitude);
  north_ = {-sin_phi * cos_lambda, -sin_phi * sin_lambda, cos_phi};
  east_ = {-sin_lambda, cos_lambda, 0.0};
  up_ = {cos_phi * cos_lambda, cos_phi * sin_lambda, sin_phi};
}

Enu LocalFrame::to_local(const Vec3& point) const {
  const double dx = point.x - origin_.x;
  const double dy = point.y - origin_.y;
  const double dz = point.z - origin_.z;
  return {north_.x * dx + north_.y * dy + north_.z * dz, east_.x * dx + east_.y * dy,
          up_.x * dx + up_.y * dy + up_.z * dz};
}

Vec3 LocalFrame::to_earth_fixed(const Enu& offset) const {
  return {origin_.x + north_.x * offset.north + east_.x * offset.east + up_.x * offset.up,
          origin_.y + north_.y * offset.north + east_.y * offset.east + up_.y * offset.up,
          origin_.z + north_.z * offset.north + up_.z * offset.up};
}

}  // namespace dovra::report
