// The picture of a station's series: north, east and up (mm) against the date in three
// panels, the daily means with error bars of one standard error, the trend, the outliers apart
// and the days without a result as grey bands.
#pragma once

#include <string>

#include "station_series.hpp"

namespace dovra::series {

// The whole SVG document.
std::string svg_text(const StationSeries& series);

// The ticks of the date axis over the days `first` to `last` (MJD): first days of months
// (every 1, 2, 3 or 6 months, or every 1, 2, 5, 10, ... years: the least step that gives
// fewer than eight steps over the span) labelled
// "YYYY-MM" or "YYYY"; for a span under 60 days, days labelled "YYYY-MM-DD".
struct DateTick {
  std::int64_t mjd = 0;
  std::string label;
};
std::vector<DateTick> date_ticks(std::int64_t first, std::int64_t last);

}  // namespace dovra::series
