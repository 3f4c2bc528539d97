// Statistics of the report worked out by hand: component statistics, compensation,
// nearest-rank percentiles and the time line with its gaps.
#include "statistics.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace dovra::report {
namespace {

TEST(ComponentStatistics, MatchesHandWorkedValues) {
  // Values 1, 2, 3, 4, 10: mean 4; deviations -3, -2, -1, 0, 6, squares summing to 50, so the
  // standard deviation is sqrt(50 / 4); squares of the values sum to 130, so the RMS is
  // sqrt(130 / 5) = sqrt(26).
  const ComponentStatistics values = component_statistics({1.0, 2.0, 3.0, 4.0, 10.0});
  EXPECT_EQ(values.count, 5u);
  EXPECT_DOUBLE_EQ(values.mean, 4.0);
  EXPECT_DOUBLE_EQ(values.standard_deviation, std::sqrt(12.5));
  EXPECT_DOUBLE_EQ(values.rms, std::sqrt(26.0));
  EXPECT_EQ(values.minimum, 1.0);
  EXPECT_EQ(values.maximum, 10.0);

  const ComponentStatistics single = component_statistics({-0.25});
  EXPECT_EQ(single.mean, -0.25);
  EXPECT_EQ(single.standard_deviation, 0.0);
  EXPECT_EQ(single.rms, 0.25);
}

TEST(ComponentStatistics, KeepsMillimetresBesideALargeOffset) {
  // The same five values a thousand kilometres away: a one-pass variance from the sum of
  // squares would lose every digit here (squares of 1e6 carry 1e-4 of rounding), the two-pass
  // one keeps the spread.
  const ComponentStatistics values =
      component_statistics({1e6 + 0.001, 1e6 + 0.002, 1e6 + 0.003, 1e6 + 0.004, 1e6 + 0.010});
  EXPECT_NEAR(values.mean, 1e6 + 0.004, 1e-9);
  EXPECT_NEAR(values.standard_deviation, std::sqrt(12.5) * 1e-3, 1e-9);
}

TEST(CompensatedSum, RecoversWhatPlainAdditionLoses) {
  CompensatedSum sum;
  for (const double value : {1.0, 1e100, 1.0, -1e100}) sum.add(value);
  EXPECT_EQ(sum.total(), 2.0);
  // 172 800 tenths: plain summation drifts in the last digits, the compensated sum does not.
  CompensatedSum tenths;
  for (int i = 0; i < 172800; ++i) tenths.add(0.1);
  EXPECT_EQ(tenths.total(), 17280.0);
}

TEST(Percentile, IsTheNearestRank) {
  std::vector<double> twenty;
  for (int i = 20; i >= 1; --i) twenty.push_back(i);  // order does not matter
  struct Case {
    std::vector<double> values;
    double percent;
    double expected;
  };
  const Case cases[] = {
      {twenty, 95.0, 19.0},   // ceil(0.95 * 20) = 19th smallest
      {twenty, 96.0, 20.0},   // ceil(19.2) = 20
      {twenty, 100.0, 20.0},  //
      {twenty, 50.0, 10.0},   // ceil(10) = 10
      {twenty, 0.0, 1.0},     // the smallest
      {{3.0, 1.0, 2.0}, 95.0, 3.0}, {{0.7}, 95.0, 0.7}, {{}, 95.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    EXPECT_EQ(nearest_rank_percentile(c.values, c.percent), c.expected);
  }
}

TEST(TimeLine, FindsTheIntervalAndTheGaps) {
  // Steps 30, 30, 90, 30, 120: the interval is 30 s; gaps after 60 (2 missing) and after 180
  // (3 missing).
  const TimeLine line = analyse_time_line({0.0, 30.0, 60.0, 150.0, 180.0, 300.0});
  EXPECT_TRUE(line.has_interval);
  EXPECT_EQ(line.interval, 30.0);
  EXPECT_EQ(line.first, 0.0);
  EXPECT_EQ(line.last, 300.0);
  ASSERT_EQ(line.gaps.size(), 2u);
  EXPECT_EQ(line.gaps[0].after, 60.0);
  EXPECT_EQ(line.gaps[0].before, 150.0);
  EXPECT_EQ(line.gaps[0].missing, 2u);
  EXPECT_EQ(line.gaps[1].missing, 3u);
  EXPECT_EQ(line.missing, 5u);

  // Equally frequent steps: the smaller is the interval, and a step of 1.5 intervals is no gap.
  const TimeLine tie = analyse_time_line({0.0, 1.0, 2.5, 3.5, 5.0});
  EXPECT_EQ(tie.interval, 1.0);
  EXPECT_TRUE(tie.gaps.empty());

  const TimeLine single = analyse_time_line({7200.0});
  EXPECT_FALSE(single.has_interval);
  EXPECT_TRUE(single.gaps.empty());
  EXPECT_EQ(single.first, 7200.0);
  EXPECT_EQ(single.last, 7200.0);
}

}  // namespace
}  // namespace dovra::report
