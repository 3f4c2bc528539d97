// Time panels: decimation to pixel columns keeps each column's extremes and breaks at gaps;
// the count panel's labels.
#include "time_panel.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace dovra::report {
namespace {

TEST(Decimate, KeepsTheExtremesOfEachColumnInTheirOrder) {
  // Ten epochs at 1 s on a 2-px axis: columns of five epochs each.
  const std::vector<double> times = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const std::vector<double> values = {0, 5, -3, 1, 2, 7, 7, 7, 7, 7};
  const TimeLine line{0.0, 9.0, true, 1.0, {}, 0};
  const Axis x{0.0, 10.0, 0.0, 2.0};
  const Axis y{-10.0, 10.0, 20.0, 0.0};  // pixel rows grow downwards
  const std::vector<PlotPoint> points = decimate(times, values, line, x, y);
  ASSERT_EQ(points.size(), 3u);
  // Column 0: the maximum (5 at 1 s) before the minimum (-3 at 2 s); column 1: one value.
  EXPECT_DOUBLE_EQ(points[0].x, 0.2);
  EXPECT_DOUBLE_EQ(points[0].y, 5.0);
  EXPECT_TRUE(points[0].pen_up);
  EXPECT_DOUBLE_EQ(points[1].x, 0.4);
  EXPECT_DOUBLE_EQ(points[1].y, 13.0);
  EXPECT_FALSE(points[1].pen_up);
  EXPECT_DOUBLE_EQ(points[2].x, 1.0);
  EXPECT_DOUBLE_EQ(points[2].y, 3.0);
  EXPECT_FALSE(points[2].pen_up);
}

TEST(Decimate, LiftsThePenAfterAGap) {
  const std::vector<double> times = {0, 30, 60, 180, 210};
  const std::vector<double> values = {1, 2, 3, 4, 5};
  const TimeLine line{0.0, 210.0, true, 30.0, {{60.0, 180.0, 3}}, 3};
  const Axis x{0.0, 210.0, 0.0, 2100.0};  // every epoch its own column
  const Axis y{0.0, 10.0, 100.0, 0.0};
  const std::vector<PlotPoint> points = decimate(times, values, line, x, y);
  ASSERT_EQ(points.size(), 5u);
  const bool pen_up[] = {true, false, false, true, false};
  for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(points[i].pen_up, pen_up[i]) << i;
}

TEST(CountLabel, WritesWholeNumbersAsTheyCome) {
  EXPECT_EQ(count_label(7.0, 1.0), "7");
  EXPECT_EQ(count_label(-1.0, 2.0), "-1");
}

}  // namespace
}  // namespace dovra::report
