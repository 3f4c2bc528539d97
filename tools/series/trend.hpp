// The robust trend of a station's daily positions: a straight line per component (velocity),
// optionally with annual and semi-annual terms, fitted by least squares to the days that are not
// outliers, the outliers found by an iterated rule on the scaled MAD of the residuals.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dovra::series {

constexpr double DAYS_PER_YEAR = 365.25;  // days: the time unit of velocities (Julian year)
// A day is an outlier when, in any component, its residual lies more than OUTLIER_LIMIT scaled
// MADs from the median residual of the days in the fit.
constexpr double OUTLIER_LIMIT = 3.0;
// The MAD times MAD_SCALE estimates the standard deviation of normally distributed residuals.
constexpr double MAD_SCALE = 1.4826;
// The least outlier threshold: the resolution of dovra.out's positions (0.1 mm in height,
// 1e-9 degrees, about 0.1 mm, in latitude and longitude). A series that the model fits to
// rounding has a MAD of zero, and without the floor every day would be an outlier.
constexpr double OUTLIER_THRESHOLD_FLOOR = 1e-4;  // m
constexpr int MAX_OUTLIER_ITERATIONS = 20;
// With seasonal terms the days must span at least a year: over a shorter span an annual term
// and a velocity cannot be told apart.
constexpr std::int64_t SEASONAL_MIN_SPAN = 365;  // days

// The fit of one component (north, east or up).
struct ComponentFit {
  // Parameters: offset at the first day (m), velocity (m/yr), then with seasonal terms the
  // cosine and sine amplitudes (m) of the annual and of the semi-annual term, their phase
  // counted from the first day.
  std::vector<double> parameters;
  double velocity_sigma = 0.0;        // m/yr, from the residuals' scatter; NaN without redundancy
  double rms = 0.0;                   // m: of the residuals of the days in the fit
  double outlier_threshold = 0.0;     // m: the distance from the median beyond which a day is out
  double annual_amplitude = 0.0;      // m (0 without seasonal terms)
  double semiannual_amplitude = 0.0;  // m
};

struct Trend {
  std::int64_t first_day = 0;  // Modified Julian Day the time of the model counts from
  bool seasonal = false;
  std::array<ComponentFit, 3> components;        // north, east, up
  std::vector<bool> outlier;                     // for each day
  std::vector<std::array<double, 3>> residuals;  // m, for each day, outliers included
  int used_days = 0;
  int iterations = 0;     // fits made
  bool converged = true;  // false when the outlier set still changed at the last iteration
};

// The model's value (m) of `component` (0 north, 1 east, 2 up) on day `mjd` (fractions allowed).
double trend_value(const Trend& trend, int component, double mjd);

// Fits the trend to the days `mjd` (increasing Modified Julian Days) and their positions
// `values` (north, east, up in m). Nothing, with `why` set, when there are fewer than two days,
// or with seasonal terms fewer than seven or a span under SEASONAL_MIN_SPAN days.
//
// The rule: fit all days; compute every day's residuals; per component the median and the
// scaled MAD (MAD_SCALE times the median absolute deviation from the median) of the residuals
// of the days in the fit; a day is an outlier when one of its residuals lies beyond
// max(OUTLIER_LIMIT scaled MADs, OUTLIER_THRESHOLD_FLOOR) from that median; refit without the
// outliers and repeat until the set of outliers no longer changes (at most
// MAX_OUTLIER_ITERATIONS fits). A set that would leave fewer days than the model has parameters
// plus one is not taken. Every day weighs the same: the daily standard errors, from epochs
// that are correlated in time, are far smaller than the day-to-day scatter.
std::optional<Trend> fit_trend(std::span<const std::int64_t> mjd,
                               std::span<const std::array<double, 3>> values, bool seasonal,
                               std::string& why);

}  // namespace dovra::series
