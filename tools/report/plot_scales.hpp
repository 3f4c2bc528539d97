// The scales of the report's plots: linear maps from data to pixels, round tick steps and the
// tick values and labels on them, and the time axis of the time panels.
#pragma once

#include <string>
#include <vector>

#include "analysis.hpp"

namespace dovra::report {

// A linear map from data to pixels: `low` to `pixel_low`, `high` to `pixel_high`.
struct Axis {
  double low = 0.0;
  double high = 1.0;
  double pixel_low = 0.0;
  double pixel_high = 1.0;
  double operator()(double value) const {
    return pixel_low + (value - low) / (high - low) * (pixel_high - pixel_low);
  }
};

// A "nice" axis step (1, 2 or 5 times a power of ten) of at least span / target_ticks.
double nice_step(double span, int target_ticks);

// The most ticks an axis may have; a plot asks for fewer than ten.
constexpr int MAX_TICKS = 1000;

// Multiples of `step` within [low, high] (each bound with a tolerance of 1e-9 steps). None when
// there would be MAX_TICKS or more of them, or a bound or the step is not a finite number (a
// step of zero or below included), so that no range makes the work unbounded.
std::vector<double> ticks(double low, double high, double step);

// `value` with as many decimals as `step` needs ("0.05" for a step of 0.05, "2" for 2); a value
// within a millionth of a step of zero is written "0", never "-0".
std::string tick_label(double value, double step);

// The time axis of the time panels: the processing span of the observation file when it has
// unsolved epochs at either end (so that they show as gaps), else the solved epochs' span, a
// minute either side of a single epoch; ticks on whole seconds, minutes or hours, at most nine.
struct TimeAxis {
  Axis axis;
  double step = 0.0;          // s
  bool with_seconds = false;  // labels "hh:mm:ss" rather than "hh:mm"
};
TimeAxis make_time_axis(const ReportContext& context, const Analysis& analysis, double pixel_left,
                        double pixel_right);

}  // namespace dovra::report
