// The statistics of a report: compensated sums, per-component mean, standard deviation, RMS and
// extremes, nearest-rank percentiles, and the epochs' time line with its gaps.
#pragma once

#include <cstddef>
#include <vector>

namespace dovra::report {

// Neumaier's compensated sum: the rounding error of every addition is carried separately, so
// the total of 172 800 terms is as exact as one addition.
class CompensatedSum {
 public:
  void add(double value);
  double total() const { return sum_ + compensation_; }

 private:
  double sum_ = 0.0;
  double compensation_ = 0.0;
};

// Mean, standard deviation (with n - 1; 0 for a single value), root mean square, minimum and
// maximum of a series, in its unit. Two passes: the mean first, then the squared deviations
// from it, each summed with compensation.
struct ComponentStatistics {
  std::size_t count = 0;
  double mean = 0.0;
  double standard_deviation = 0.0;
  double rms = 0.0;
  double minimum = 0.0;
  double maximum = 0.0;
};
ComponentStatistics component_statistics(const std::vector<double>& values);

// The nearest-rank percentile: the smallest value such that at least `percent` % of the values
// are at or below it, that is the ceil(percent/100 * n)-th smallest (the smallest for 0 %).
// An observed value, never interpolated. 0 for an empty series.
double nearest_rank_percentile(std::vector<double> values, double percent);

// A stretch of the time line without solutions between two solved epochs.
struct Gap {
  double after = 0.0;       // s, the last solved epoch before the gap
  double before = 0.0;      // s, the first solved epoch after it
  std::size_t missing = 0;  // epochs of the interval's grid between them
};

// The epochs' time line. The interval is the most frequent step between consecutive epochs
// (the smallest of equally frequent ones); a step longer than 1.5 intervals is a gap.
struct TimeLine {
  double first = 0.0;         // s
  double last = 0.0;          // s
  bool has_interval = false;  // false for a single epoch
  double interval = 0.0;      // s
  std::vector<Gap> gaps;      // in time order
  std::size_t missing = 0;    // epochs missing in all gaps
};
// `times` must be increasing and not empty.
TimeLine analyse_time_line(const std::vector<double>& times);

// `metres` for printing with three decimals: a value that rounds to zero prints as 0.000, not
// as -0.000.
inline double for_millimetres(double metres) {
  return metres > -0.0005 && metres < 0.0005 ? 0.0 : metres;
}

}  // namespace dovra::report
