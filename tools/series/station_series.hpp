// A station's series: its days' statistics against its reference and the trend fitted to them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/vec3.hpp"
#include "daily_statistics.hpp"
#include "series_input.hpp"
#include "trend.hpp"

namespace dovra::series {

struct StationSeries {
  std::string station;
  StationReference reference;
  // Where the reference comes from: "--reference" or "the mean of the first day, YYYY-MM-DD".
  std::string reference_source;
  std::vector<DayStatistics> days;
  Trend trend;
};

// Reads each day's result file (in date order) and computes its statistics against
// `reference`, or without one against the first day's mean position, then the trend. False,
// with a one-line `error` naming the file or the station, when a result file is not one of
// dovra's or the trend cannot be fitted (fewer than two days, ...).
bool build_station_series(const std::string& station, const std::vector<DayFile>& files,
                          const std::optional<Vec3>& reference, bool seasonal,
                          StationSeries& series, std::string& error);

// Days without a result between the first day and the last.
struct Gaps {
  std::int64_t missing_days = 0;
  int count = 0;
  std::int64_t longest = 0;        // days
  std::int64_t longest_first = 0;  // its first missing day (MJD)
};
Gaps find_gaps(const std::vector<DayStatistics>& days);

}  // namespace dovra::series
