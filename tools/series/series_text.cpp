// The CSV table and the summary of a station's series, on {fmt}.
#include "series_text.hpp"

#include <fmt/format.h>

#include <cmath>
#include <iterator>

#include "tools/common/calendar.hpp"

namespace dovra::series {

namespace {

// Formats a fitted series as text: csv_text writes one row per day for other programs,
// summary_text a report for a reader. Both send their measured values through fixed(), which
// settles how NaN and rounded zeros look. The CSV stays in metres, while the summary scales the
// trend's figures to millimetres and leaves the reference in metres. Both pair days with outlier
// flags by index, so the two vectors must be equally long. The summary also reads the first and
// last day and therefore needs a series that is not empty.
constexpr double MM_PER_M = 1000.0;
constexpr const char* COMPONENT_NAMES[3] = {"north", "east", "up"};

std::string date_of(std::int64_t mjd) {
  return tools::date_text(tools::date_of_modified_julian_day(mjd));
}

}  // namespace

std::string fixed(double value, int decimals) {
  if (std::isnan(value)) return "";
  std::string text = fmt::format("{:.{}f}", value, decimals);
  // The sign goes only when no nonzero digit is left after rounding. With four decimals -0.00004
  // becomes "-0.0000" and then "0.0000", while -0.00006 stays "-0.0001".
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string csv_text(const StationSeries& series) {
  // The header names 18 columns; the order of the writes below must match it.
  std::string text =
      "date,epochs,latitude_degrees,longitude_degrees,height_m,x_m,y_m,z_m,north_m,east_m,up_m,"
      "north_sd_m,east_sd_m,up_sd_m,north_se_m,east_se_m,up_se_m,outlier\n";
  auto out = std::back_inserter(text);
  for (std::size_t d = 0; d < series.days.size(); ++d) {
    const DayStatistics& day = series.days[d];
    fmt::format_to(out, "{},{},{},{},{},{},{},{}", date_of(day.mjd), day.epochs,
                   fixed(day.latitude_degrees, 10), fixed(day.longitude_degrees, 10),
                   fixed(day.height, 4), fixed(day.mean.x, 4), fixed(day.mean.y, 4),
                   fixed(day.mean.z, 4));
    // Three groups of north, east, up, in the header's order. The comma is written before each
    // value, so an empty one still holds its column.
    for (const auto* values : {&day.offset, &day.deviation, &day.standard_error}) {
      for (const double value : *values) fmt::format_to(out, ",{}", fixed(value, 4));
    }
    fmt::format_to(out, ",{}\n", series.trend.outlier[d] ? 1 : 0);
  }
  return text;
}

std::string summary_text(const StationSeries& series) {
  std::string text;
  auto out = std::back_inserter(text);
  const auto& days = series.days;
  const Trend& trend = series.trend;
  fmt::format_to(out, "Station {}\n", series.station);
  const Gaps gaps = find_gaps(days);
  // The span counts both end days: 60000 to 60009 is 10 days. For distinct days in date order it
  // equals the days with a result plus the missing ones.
  fmt::format_to(out, "Days                {} from {} to {}, {} in the span\n", days.size(),
                 date_of(days.front().mjd), date_of(days.back().mjd),
                 days.back().mjd - days.front().mjd + 1);
  if (gaps.count == 0) {
    fmt::format_to(out, "Gaps                none\n");
  } else {
    const auto days_text = [](std::int64_t n) {
      return fmt::format("{} day{}", n, n == 1 ? "" : "s");
    };
    fmt::format_to(out,
                   "Gaps                {} without a result in {} gap{}, the longest {} from {}\n",
                   days_text(gaps.missing_days), gaps.count, gaps.count == 1 ? "" : "s",
                   days_text(gaps.longest), date_of(gaps.longest_first));
  }
  const StationReference& reference = series.reference;
  fmt::format_to(out, "Reference           {}, {}, {} m ({} deg, {} deg, {} m), {}\n",
                 fixed(reference.position.x, 4), fixed(reference.position.y, 4),
                 fixed(reference.position.z, 4), fixed(reference.latitude_degrees, 10),
                 fixed(reference.longitude_degrees, 10), fixed(reference.height, 4),
                 series.reference_source);
  // States the outlier rule from the same constants that the fit uses, so the text follows when
  // they change.
  fmt::format_to(
      out,
      "Trend               {}, {} of {} days used; outliers beyond {:g} scaled MADs of "
      "the residuals (at least {:g} mm), iterated: {} fit{}{}\n",
      trend.seasonal ? "offset, velocity, annual and semi-annual terms" : "offset and velocity",
      trend.used_days, days.size(), OUTLIER_LIMIT, OUTLIER_THRESHOLD_FLOOR * MM_PER_M,
      trend.iterations, trend.iterations == 1 ? "" : "s", trend.converged ? "" : ", not converged");
  // The column widths here must match those of the rows below, and the seasonal pair is added
  // under the same condition in both.
  fmt::format_to(out, "\n{:<10}{:>16}{:>12}{:>12}{:>10}{:>14}", "", "velocity mm/yr", "sd mm/yr",
                 "offset mm", "rms mm", "threshold mm");
  if (trend.seasonal) fmt::format_to(out, "{:>12}{:>16}", "annual mm", "semi-annual mm");
  // Appending directly mixes with `out`, because a back inserter appends to the string's current
  // end.
  text += '\n';
  for (int c = 0; c < 3; ++c) {
    const ComponentFit& fit = trend.components[c];
    // An empty sigma means that the fit left none to estimate; a dash shows this in the table
    // instead of a blank.
    const std::string sigma = fixed(fit.velocity_sigma * MM_PER_M, 2);
    fmt::format_to(out, "{:<10}{:>16}{:>12}{:>12}{:>10}{:>14}", COMPONENT_NAMES[c],
                   fixed(fit.parameters[1] * MM_PER_M, 2), sigma.empty() ? "-" : sigma,
                   fixed(fit.parameters[0] * MM_PER_M, 1), fixed(fit.rms * MM_PER_M, 1),
                   fixed(fit.outlier_threshold * MM_PER_M, 1));
    if (trend.seasonal) {
      fmt::format_to(out, "{:>12}{:>16}", fixed(fit.annual_amplitude * MM_PER_M, 1),
                     fixed(fit.semiannual_amplitude * MM_PER_M, 1));
    }
    text += '\n';
  }
  std::string outliers;
  for (std::size_t d = 0; d < days.size(); ++d) {
    if (trend.outlier[d]) outliers += " " + date_of(days[d].mjd);
  }
  // Each date brings its own leading space, as does " none", so the label is padded one character
  // less than the others to reach the same column.
  fmt::format_to(out, "\nOutliers           {}\n", outliers.empty() ? " none" : outliers);
  return text;
}

}  // namespace dovra::series
