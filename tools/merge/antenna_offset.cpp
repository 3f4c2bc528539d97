// The local frame at the marker, from GeographicLib's rotation of the geocentric conversion.
#include "antenna_offset.hpp"

#include <GeographicLib/Geocentric.hpp>

#include <vector>

namespace dovra::merge {

Vec3 antenna_reference_point(const Vec3& marker, const std::array<double, 3>& delta) {
  double latitude = 0.0, longitude = 0.0, height = 0.0;
  // M turns a vector's east, north, up components into Earth-fixed ones (row-major 3 x 3).
  std::vector<double> m(9);
  GeographicLib::Geocentric::WGS84().Reverse(marker.x, marker.y, marker.z, latitude, longitude,
                                             height, m);
  const double up = delta[0], east = delta[1], north = delta[2];
  return Vec3{marker.x + m[0] * east + m[1] * north + m[2] * up,
              marker.y + m[3] * east + m[4] * north + m[5] * up,
              marker.z + m[6] * east + m[7] * north + m[8] * up};
}

}  // namespace dovra::merge
