// One day of a station's series: the mean position of a result file's epochs, Earth-fixed and
// geodetic, and north/east/up against the station's reference with their standard deviations
// and the standard error of the daily mean.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "common/vec3.hpp"
#include "input_files.hpp"

namespace dovra::series {

// A station's reference point and its local frame: north and east along the WGS 84 ellipsoid's
// meridian and parallel at the point, up along its normal (GeographicLib's LocalCartesian).
struct StationReference {
  Vec3 position;  // m, Earth-fixed
  double latitude_degrees = 0.0;
  double longitude_degrees = 0.0;
  double height = 0.0;  // m above the ellipsoid
};

// The reference at an Earth-fixed point.
StationReference reference_at(const Vec3& position);

struct DayStatistics {
  std::int64_t mjd = 0;  // Modified Julian Day of the job's reference date
  int epochs = 0;
  Vec3 mean;                      // m, Earth-fixed: the mean of the epochs' Earth-fixed positions
  double latitude_degrees = 0.0;  // of the mean, WGS 84
  double longitude_degrees = 0.0;
  double height = 0.0;             // m
  std::array<double, 3> offset{};  // north, east, up of the mean from the reference (m)
  // The epochs' standard deviations about the mean (m, with n - 1) and the standard error of
  // the mean (the deviation over the square root of n); NaN for a day of one epoch.
  std::array<double, 3> deviation{};
  std::array<double, 3> standard_error{};
};

// The mean Earth-fixed position (m) of `epochs` (at least one), each converted from its
// geodetic position on WGS 84.
Vec3 mean_position(std::span<const report::ResultEpoch> epochs);

// The statistics of one day's `epochs` (at least one) against `reference`.
DayStatistics day_statistics(std::int64_t mjd, std::span<const report::ResultEpoch> epochs,
                             const StationReference& reference);

}  // namespace dovra::series
