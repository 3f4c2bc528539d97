// The texts of a station's series: the CSV table of its days and the summary of its trend.
#pragma once

#include <string>

#include "station_series.hpp"

namespace dovra::series {

// `value` with `decimals` decimals; "" for NaN, and never "-0.000" for a value that rounds to
// zero.
std::string fixed(double value, int decimals);

// The CSV table: a header line, then one line per day with a result, LF line ends:
//   date,epochs,latitude_degrees,longitude_degrees,height_m,x_m,y_m,z_m,north_m,east_m,up_m,
//   north_sd_m,east_sd_m,up_sd_m,north_se_m,east_se_m,up_se_m,outlier
// the position of the daily mean (degrees with 10 decimals, metres with 4), its north/east/up
// from the reference, the epochs' standard deviations and the mean's standard errors (empty for
// a day of one epoch), and 1 for a day the trend leaves out as an outlier, else 0.
std::string csv_text(const StationSeries& series);

// The summary: days and gaps, the reference, the trend's rule and, per component, velocity and
// its standard deviation (mm/yr), offset at the first day, residual RMS and outlier threshold
// (mm), the seasonal amplitudes (mm) when fitted; then the outliers' dates.
std::string summary_text(const StationSeries& series);

}  // namespace dovra::series
