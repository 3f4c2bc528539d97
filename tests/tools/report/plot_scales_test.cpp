// Plot scales: round steps, tick values and their labels, the time axis.
#include "plot_scales.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace dovra::report {
namespace {

TEST(NiceStep, IsOneTwoOrFiveTimesAPowerOfTen) {
  const struct {
    double span;
    int ticks;
    double step;
  } cases[] = {{1.0, 5, 0.2}, {0.01, 5, 0.002}, {7.3, 5, 2.0},
               {4.9, 5, 1.0}, {10.0, 5, 2.0},   {0.0108, 6, 0.002},
               {2.5, 5, 0.5}, {300.0, 6, 50.0}, {0.09, 5, 0.02}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.span);
    EXPECT_DOUBLE_EQ(nice_step(c.span, c.ticks), c.step);
  }
}

TEST(Ticks, AreTheMultiplesOfTheStepWithinTheRange) {
  EXPECT_EQ(ticks(-0.25, 0.5, 0.2), (std::vector<double>{-0.2, 0.0, 0.2, 0.4}));
  EXPECT_EQ(ticks(3.0, 9.0, 2.0), (std::vector<double>{4.0, 6.0, 8.0}));
  // Bounds that are multiples up to rounding are included.
  EXPECT_EQ(ticks(0.1 * 3, 0.9, 0.3).size(), 3u);
}

// No range gives more than MAX_TICKS ticks or unbounded work: a reference of 1e200 m once made
// the loop step k by one past 2^53, where k + 1 == k, and fill 13 GB for ever.
TEST(Ticks, AreBoundedWhateverTheRange) {
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    double low, high, step;
  } cases[] = {
      // First, so that a loop without a bound fails here instead of running on below.
      {"a hundred thousand steps", 0.0, 1e5, 1.0},
      {"just too many", 0.0, MAX_TICKS, 1.0},
      {"beyond 2^53", 1e17, 1e17 + 64.0, 1.0},
      {"huge span", -1e200, 1e200, 1e180},
      {"infinite bound", 0.0, infinity, 1.0},
      {"NaN bound", std::nan(""), 1.0, 0.1},
      {"zero step", 0.0, 1.0, 0.0},
      {"negative step", 0.0, 1.0, -0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ticks(c.low, c.high, c.step).empty());
  }
  EXPECT_EQ(ticks(0.0, MAX_TICKS - 2, 1.0).size(), static_cast<std::size_t>(MAX_TICKS - 1));
}

TEST(TickLabel, WritesTheDecimalsOfTheStepAndNoNegativeZero) {
  const struct {
    double value;
    double step;
    const char* label;
  } cases[] = {{0.05, 0.05, "0.05"},   {-0.1, 0.05, "-0.10"}, {2.0, 2.0, "2"},
               {-0.0, 0.2, "0.0"},     {-1e-9, 0.2, "0.0"},   {1500.0, 500.0, "1500"},
               {0.004, 0.002, "0.004"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(tick_label(c.value, c.step), c.label);
  }
}

TEST(TimeAxis, CoversTheUnsolvedEndsOfTheSpan) {
  Analysis analysis;
  analysis.time_line = {7260.0, 7380.0, true, 30.0, {}, 0};
  ReportContext context;
  TimeAxis time = make_time_axis(context, analysis, 90.0, 945.0);
  EXPECT_EQ(time.axis.low, 7260.0);
  EXPECT_EQ(time.axis.high, 7380.0);
  EXPECT_EQ(time.step, 15.0);  // 120 s in at most nine steps
  EXPECT_TRUE(time.with_seconds);
  context.header = ObservationHeader{"STA1", "STA2", true, 7200.0, 7500.0, 30.0};
  time = make_time_axis(context, analysis, 90.0, 945.0);
  EXPECT_EQ(time.axis.low, 7200.0);
  EXPECT_EQ(time.axis.high, 7500.0);
  EXPECT_EQ(time.step, 60.0);
  EXPECT_FALSE(time.with_seconds);
  // A single epoch: a minute either side.
  analysis.time_line = {7200.0, 7200.0, false, 0.0, {}, 0};
  time = make_time_axis(ReportContext{}, analysis, 90.0, 945.0);
  EXPECT_EQ(time.axis.low, 7140.0);
  EXPECT_EQ(time.axis.high, 7260.0);
}

}  // namespace
}  // namespace dovra::report
