// Building a station's series from its result files.
#include "station_series.hpp"

#include <fmt/format.h>

#include "input_files.hpp"
#include "tools/common/calendar.hpp"

namespace dovra::series {

// Reads a station's files in order, reduces each to a day's statistics and fits the trend to the
// daily offsets. The reference is settled at the first file, before any statistics, and serves
// every day, so all offsets are comparable; the files must therefore come in date order. On
// failure `series` may be partly filled and is not to be used.
bool build_station_series(const std::string& station, const std::vector<DayFile>& files,
                          const std::optional<Vec3>& reference, bool seasonal,
                          StationSeries& series, std::string& error) {
  series.station = station;
  series.days.clear();
  std::vector<report::ResultEpoch> epochs;
  for (const DayFile& file : files) {
    if (!report::read_result_file(file.result.string(), epochs, error)) {
      error = file.origin + ": " + error;
      return false;
    }
    if (series.days.empty()) {
      if (reference) {
        series.reference = reference_at(*reference);
        series.reference_source = "--reference";
      } else {
        series.reference = reference_at(mean_position(epochs));
        series.reference_source = "the mean of the first day, " +
                                  tools::date_text(tools::date_of_modified_julian_day(file.mjd));
      }
    }
    series.days.push_back(day_statistics(file.mjd, epochs, series.reference));
  }
  // Dates and offsets go to the fit as parallel lists, so its residuals and outlier flags have the
  // same indexes as `days`.
  std::vector<std::int64_t> mjd;
  std::vector<std::array<double, 3>> offsets;
  for (const DayStatistics& day : series.days) {
    mjd.push_back(day.mjd);
    offsets.push_back(day.offset);
  }
  std::string why;
  auto trend = fit_trend(mjd, offsets, seasonal, why);
  if (!trend) {
    error = fmt::format("station {}: {} day{}: {}", station, series.days.size(),
                        series.days.size() == 1 ? "" : "s", why);
    return false;
  }
  series.trend = std::move(*trend);
  return true;
}

// Needs days in date order; fewer than two give no gaps. Days 100, 101 and 105 give one gap of 3
// missing days, starting at 102.
Gaps find_gaps(const std::vector<DayStatistics>& days) {
  Gaps gaps;
  for (std::size_t i = 1; i < days.size(); ++i) {
    const std::int64_t missing = days[i].mjd - days[i - 1].mjd - 1;
    if (missing <= 0) continue;
    gaps.missing_days += missing;
    ++gaps.count;
    // The strict comparison keeps the earliest of equally long gaps.
    if (missing > gaps.longest) {
      gaps.longest = missing;
      gaps.longest_first = days[i - 1].mjd + 1;
    }
  }
  return gaps;
}

}  // namespace dovra::series
