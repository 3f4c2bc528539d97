// A time panel of the report's picture: one series against time with its grid, the gaps of the
// time line as shaded bands, a frame, an axis label and a title. The north, east and up panels
// and the double-difference count are each one.
#pragma once

#include <string>
#include <vector>

#include "analysis.hpp"
#include "plot_scales.hpp"
#include "svg_writer.hpp"

namespace dovra::report {

// What distinguishes one time panel from another.
struct TimePanel {
  std::string clip_id;  // names the panel's clip path, unique in the picture
  double top = 0.0;     // px
  double height = 0.0;  // px
  Axis values;          // the series' values to pixel rows (low value at the bottom)
  double value_step = 1.0;
  bool marks_zero = false;  // the grid line at 0 drawn darker
  // The label of a grid value; tick_label, or whole numbers as they come (count_label).
  std::string (*value_label)(double value, double step) = tick_label;
  bool time_labels = false;  // tick labels and `time_title` under the panel
  std::string time_title;
  std::string axis_label;  // beside the panel, vertical
  std::string title;       // above the panel, in `colour`
  std::string colour;
  bool stepped = false;  // steps (a count) rather than straight lines between epochs
  bool dotted = false;   // a dot at every epoch
};

// A grid value as a whole number, "%.0f" as it comes (so -0 is "-0").
std::string count_label(double value, double step);

// Draws `panel` over `time`: the series `values` at `times` (as many, increasing), decimated to
// pixel columns, with lines broken at the time line's gaps.
void draw_time_panel(SvgWriter& svg, const ReportContext& context, const Analysis& analysis,
                     const TimeAxis& time, const std::vector<double>& times,
                     const std::vector<double>& values, const TimePanel& panel);

// The points of one series decimated to pixel columns: per column and unbroken segment, the
// minimum and the maximum in the order they occur (one point if the column holds one epoch).
// Segments end at the time line's gaps; `pen_up` marks the first point of each segment.
struct PlotPoint {
  double x;
  double y;
  bool pen_up;
};
std::vector<PlotPoint> decimate(const std::vector<double>& times, const std::vector<double>& values,
                                const TimeLine& time_line, const Axis& x_axis, const Axis& y_axis);

}  // namespace dovra::report
