// Axes, ticks and tick labels of the report's plots.
#include "plot_scales.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace dovra::report {

namespace {

// Gives 2 for a step of 0.05 (log10 is about -1.3, floor -2) and 0 for 20. The 1e-9 stops a power
// of ten whose logarithm lands just below an integer from gaining a decimal. The step must be
// positive.
int decimals_for(double step) {
  return std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
}

}  // namespace

// A span of 7 with 5 target ticks gives raw 1.4 and magnitude 1, so the factor 2 is the first to
// reach it and the step is 2.
double nice_step(double span, int target_ticks) {
  const double raw = span / target_ticks;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (factor * magnitude >= raw * (1.0 - 1e-9)) return factor * magnitude;
  }
  return 10.0 * magnitude;
}

std::vector<double> ticks(double low, double high, double step) {
  std::vector<double> values;
  const double first = std::ceil(low / step - 1e-9);
  // 0.3 / 0.1 comes out just under 3, so without the tolerance the tick at the upper bound would
  // be lost.
  const double last = std::floor(high / step + 1e-9);
  // Counted before the loop, which steps k by one: beyond 2^52, or with an infinite or NaN
  // bound, k + 1 == k, and the loop would never end.
  constexpr double LARGEST_STEPPED = 4503599627370496.0;  // 2^52
  // The comparisons are negated so that a NaN, which fails every comparison, is rejected too.
  if (!(step > 0.0) || !(std::fabs(first) < LARGEST_STEPPED) ||
      !(std::fabs(last) < LARGEST_STEPPED) || last - first >= MAX_TICKS) {
    return values;
  }
  for (double k = first; k * step <= high + step * 1e-9 && values.size() < MAX_TICKS; k += 1.0) {
    // Multiplying by k keeps rounding errors from adding up along the axis.
    values.push_back(k * step);
  }
  return values;
}

std::string tick_label(double value, double step) {
  if (std::fabs(value) < step * 1e-6) value = 0.0;  // no "-0.0"
  return fmt::format("{:.{}f}", value, decimals_for(step));
}

TimeAxis make_time_axis(const ReportContext& context, const Analysis& analysis, double pixel_left,
                        double pixel_right) {
  TimeAxis time;
  double first = analysis.time_line.first;
  double last = analysis.time_line.last;
  const UnsolvedEnds ends = unsolved_ends(context, analysis.time_line);
  if (ends.before_first > 0) first = context.header->span_start;
  if (ends.after_last > 0) last = context.header->span_end;
  // Widening also keeps the axis from dividing by a zero range. A single epoch then spans 120 s
  // and gets a step of 15 s, as 120 / 10 exceeds 9.
  if (last - first < 1.0) {  // a single epoch: a minute either side
    first -= 60.0;
    last += 60.0;
  }
  time.axis = {first, last, pixel_left, pixel_right};
  static const double STEPS[] = {1,     2,     5,     10,    15,     30,     60,
                                 120,   300,   600,   900,   1800,   3600,   7200,
                                 10800, 21600, 43200, 86400, 172800, 432000, 864000};
  // Stays in force when the loop finds no fit, for spans above 9 * 864000 s.
  time.step = STEPS[std::size(STEPS) - 1];
  for (const double step : STEPS) {
    if ((last - first) / step <= 9.0) {
      time.step = step;
      break;
    }
  }
  time.with_seconds = time.step < 60.0;
  return time;
}

}  // namespace dovra::report
