// The statistics of one day's epochs on GeographicLib's WGS 84 geodesy.
#include "daily_statistics.hpp"

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/LocalCartesian.hpp>
#include <cmath>
#include <limits>

namespace dovra::series {

namespace {

Vec3 earth_fixed(const report::ResultEpoch& epoch) {
  Vec3 point;
  GeographicLib::Geocentric::WGS84().Forward(epoch.latitude_degrees, epoch.longitude_degrees,
                                             epoch.height, point.x, point.y, point.z);
  return point;
}

}  // namespace

StationReference reference_at(const Vec3& position) {
  StationReference reference;
  reference.position = position;
  GeographicLib::Geocentric::WGS84().Reverse(position.x, position.y, position.z,
                                             reference.latitude_degrees,
                                             reference.longitude_degrees, reference.height);
  return reference;
}

Vec3 mean_position(std::span<const report::ResultEpoch> epochs) {
  // Summed as offsets from the first epoch, so that the sums of many 6 000-km coordinates do
  // not lose the millimetres.
  const Vec3 first = earth_fixed(epochs.front());
  Vec3 sum;
  for (const auto& epoch : epochs) {
    const Vec3 point = earth_fixed(epoch);
    sum.x += point.x - first.x;
    sum.y += point.y - first.y;
    sum.z += point.z - first.z;
  }
  const double n = static_cast<double>(epochs.size());
  return {first.x + sum.x / n, first.y + sum.y / n, first.z + sum.z / n};
}

DayStatistics day_statistics(std::int64_t mjd, std::span<const report::ResultEpoch> epochs,
                             const StationReference& reference) {
  DayStatistics day;
  day.mjd = mjd;
  day.epochs = static_cast<int>(epochs.size());
  day.mean = mean_position(epochs);
  GeographicLib::Geocentric::WGS84().Reverse(
      day.mean.x, day.mean.y, day.mean.z, day.latitude_degrees, day.longitude_degrees, day.height);
  const GeographicLib::LocalCartesian frame(reference.latitude_degrees, reference.longitude_degrees,
                                            reference.height);
  // The frame is affine in the Earth-fixed position, so the offset of the mean is the mean of
  // the epochs' offsets, and the deviations are taken about it.
  double east = 0.0, north = 0.0, up = 0.0;
  frame.Forward(day.latitude_degrees, day.longitude_degrees, day.height, east, north, up);
  day.offset = {north, east, up};
  std::array<double, 3> squares{};
  for (const auto& epoch : epochs) {
    frame.Forward(epoch.latitude_degrees, epoch.longitude_degrees, epoch.height, east, north, up);
    const std::array<double, 3> offset = {north, east, up};
    for (int c = 0; c < 3; ++c) {
      squares[c] += (offset[c] - day.offset[c]) * (offset[c] - day.offset[c]);
    }
  }
  const double n = static_cast<double>(epochs.size());
  for (int c = 0; c < 3; ++c) {
    day.deviation[c] = epochs.size() > 1 ? std::sqrt(squares[c] / (n - 1.0))
                                         : std::numeric_limits<double>::quiet_NaN();
    day.standard_error[c] = day.deviation[c] / std::sqrt(n);
  }
  return day;
}

}  // namespace dovra::series
