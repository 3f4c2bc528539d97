// Compensated sums, component statistics, percentiles and the time line of a result file.
#include "statistics.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace dovra::report {

void CompensatedSum::add(double value) {
  const double t = sum_ + value;
  // Whichever operand is larger in magnitude keeps its bits in t; the other's lost low part is
  // recovered exactly by the subtraction in that order.
  if (std::fabs(sum_) >= std::fabs(value)) {
    compensation_ += (sum_ - t) + value;
  } else {
    compensation_ += (value - t) + sum_;
  }
  sum_ = t;
}

ComponentStatistics component_statistics(const std::vector<double>& values) {
  ComponentStatistics result;
  result.count = values.size();
  if (values.empty()) return result;
  const auto n = static_cast<double>(values.size());
  CompensatedSum sum;
  CompensatedSum sum_of_squares;
  result.minimum = values.front();
  result.maximum = values.front();
  for (const double value : values) {
    sum.add(value);
    sum_of_squares.add(value * value);
    result.minimum = std::min(result.minimum, value);
    result.maximum = std::max(result.maximum, value);
  }
  result.mean = sum.total() / n;
  result.rms = std::sqrt(sum_of_squares.total() / n);
  if (values.size() > 1) {
    CompensatedSum squared_deviations;
    for (const double value : values) {
      const double deviation = value - result.mean;
      squared_deviations.add(deviation * deviation);
    }
    result.standard_deviation = std::sqrt(squared_deviations.total() / (n - 1.0));
  }
  return result;
}

double nearest_rank_percentile(std::vector<double> values, double percent) {
  if (values.empty()) return 0.0;
  const auto n = static_cast<double>(values.size());
  // The rank in exact terms: ceil(p n / 100) with p n computed first, so 95 % of 20 values is
  // rank 19 and not 19.000000000000004 rounded up to 20.
  auto rank = static_cast<std::size_t>(std::ceil(percent * n / 100.0));
  rank = std::clamp<std::size_t>(rank, 1, values.size());
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank - 1),
                   values.end());
  return values[rank - 1];
}

TimeLine analyse_time_line(const std::vector<double>& times) {
  TimeLine line;
  line.first = times.front();
  line.last = times.back();
  if (times.size() < 2) return line;
  // Steps counted in tenths of a second, the resolution of a result line's time.
  std::map<long long, std::size_t> step_counts;
  for (std::size_t i = 1; i < times.size(); ++i) {
    ++step_counts[std::llround((times[i] - times[i - 1]) * 10.0)];
  }
  long long best_step = 0;
  std::size_t best_count = 0;
  for (const auto& [step, count] : step_counts) {
    if (count > best_count) {  // in increasing order of step, so ties keep the smallest
      best_step = step;
      best_count = count;
    }
  }
  line.has_interval = true;
  line.interval = static_cast<double>(best_step) / 10.0;
  for (std::size_t i = 1; i < times.size(); ++i) {
    const double step = times[i] - times[i - 1];
    if (step > 1.5 * line.interval) {
      Gap gap;
      gap.after = times[i - 1];
      gap.before = times[i];
      gap.missing = static_cast<std::size_t>(std::llround(step / line.interval)) - 1;
      line.missing += gap.missing;
      line.gaps.push_back(gap);
    }
  }
  return line;
}

}  // namespace dovra::report
