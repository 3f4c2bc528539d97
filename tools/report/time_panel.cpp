// Time panels of the report's picture: grid, gap bands, the decimated series, frame and labels.
#include "time_panel.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "time_text.hpp"

namespace dovra::report {

namespace {

// Where the labels stand off the panel, in px.
constexpr double VALUE_LABEL_GAP = 6.0;    // left of the panel, to the labels' right end
// Puts the middle of the digits, rather than their feet, level with the grid line.
constexpr double VALUE_LABEL_RAISE = 4.0;  // below the grid line, to the baseline
constexpr double AXIS_LABEL_OFFSET = 62.0;
constexpr double TIME_LABEL_DROP = 16.0;
// Leaves the row of time labels, 16 px below the panel, clear above the title.
constexpr double TIME_TITLE_DROP = 36.0;
constexpr double TITLE_RAISE = 7.0;

// Shaded bands where the time line has no solutions, merged per pixel column, at least a pixel
// wide so a one-epoch gap in a two-day file still shows.
void draw_gaps(SvgWriter& svg, const ReportContext& context, const TimeLine& time_line,
               const Axis& x_axis, double top, double height) {
  std::vector<Gap> gaps;
  const UnsolvedEnds ends = unsolved_ends(context, time_line);
  // A single epoch has no interval of its own, so the header's stands in; without a header it is 0
  // and bands get no half-interval margin.
  const double interval = time_line.has_interval ? time_line.interval
                          : context.header       ? context.header->interval
                                                 : 0.0;
  // An unsolved start becomes a gap after an imagined epoch one interval before the span. With 30
  // s, a span from 0 and a first solution at 90, the gap runs from -30 to 90. The header is read
  // without a test, so a count above zero must imply one.
  if (ends.before_first > 0) {
    gaps.push_back({context.header->span_start - interval, time_line.first, ends.before_first});
  }
  gaps.insert(gaps.end(), time_line.gaps.begin(), time_line.gaps.end());
  if (ends.after_last > 0) {
    gaps.push_back({time_line.last, context.header->span_end + interval, ends.after_last});
  }
  std::vector<std::pair<double, double>> bands;
  for (const Gap& gap : gaps) {
    // A band covers half an interval around each missing epoch: with solutions at 60 and 150 and
    // an interval of 30 s, it runs from 75 to 135. The ends are held within the plot.
    double left = std::max(x_axis.pixel_low, x_axis(gap.after + interval / 2.0));
    double right = std::min(x_axis.pixel_high, x_axis(gap.before - interval / 2.0));
    if (right - left < 1.0) {
      const double middle = (left + right) / 2.0;
      left = middle - 0.5;
      right = middle + 0.5;
    }
    // The gaps are in time order, so comparing with the last band is enough. A band ending at
    // 101.0 absorbs one starting at 101.3. Separate overlapping bands would look darker, the fill
    // being translucent.
    if (!bands.empty() && left <= bands.back().second + 0.5) {
      bands.back().second = std::max(bands.back().second, right);
    } else {
      bands.emplace_back(left, right);
    }
  }
  for (const auto& [left, right] : bands) {
    svg.rect(left, top, right - left, height, " class=\"gap\"");
  }
}

void draw_time_grid(SvgWriter& svg, const TimeAxis& time, const TimePanel& panel) {
  const double bottom = panel.top + panel.height;
  for (const double t : ticks(time.axis.low, time.axis.high, time.step)) {
    const double x = time.axis(t);
    svg.line(x, panel.top, x, bottom, " class=\"grid\"");
    if (panel.time_labels) {
      svg.text(x, bottom + TIME_LABEL_DROP, " text-anchor=\"middle\"",
               format_time_of_day(t, time.with_seconds));
    }
  }
  if (panel.time_labels) {
    svg.text((time.axis.pixel_low + time.axis.pixel_high) / 2.0, bottom + TIME_TITLE_DROP,
             " text-anchor=\"middle\" class=\"label\"", panel.time_title);
  }
}

void draw_value_grid(SvgWriter& svg, const TimeAxis& time, const TimePanel& panel) {
  const double left = time.axis.pixel_low;
  for (const double value : ticks(panel.values.low, panel.values.high, panel.value_step)) {
    const double y = panel.values(value);
    // The comparison is exact, so the zero line is marked only if ticks yields 0.0 itself and not
    // a value close to it.
    svg.line(left, y, time.axis.pixel_high, y,
             panel.marks_zero && value == 0.0 ? " class=\"zero\"" : " class=\"grid\"");
    svg.text(left - VALUE_LABEL_GAP, y + VALUE_LABEL_RAISE, " text-anchor=\"end\"",
             panel.value_label(value, panel.value_step));
  }
}

// The series as one path, with dots at every point of a dotted series and otherwise at
// isolated points only (an epoch between two gaps, which a line would not show).
void draw_series(SvgWriter& svg, const std::vector<PlotPoint>& points, const TimePanel& panel) {
  PathData line;
  PathData dots;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const PlotPoint& point = points[i];
    // Path data must begin with a move; decimate ensures it by lifting the pen at its first point.
    if (point.pen_up) {
      line.move_to(point.x, point.y);
    } else if (panel.stepped) {
      line.step_to(point.x, point.y);
    } else {
      line.line_to(point.x, point.y);
    }
    // A point is isolated when the pen is lifted both for it and for its successor, or when it is
    // the last: its move then has no line after it.
    const bool isolated = point.pen_up && (i + 1 == points.size() || points[i + 1].pen_up);
    if (panel.dotted || isolated) dots.dot(point.x, point.y);
  }
  // Without fill="none" SVG would fill the area under the open line in black.
  svg.path(line.data(),
           fmt::format(" fill=\"none\" stroke=\"{}\" stroke-width=\"1\" stroke-linejoin=\"round\"",
                       panel.colour));
  if (!dots.empty()) {
    // Dots of a sparse series are small; an isolated epoch among lines is drawn larger so it
    // is not lost.
    svg.path(dots.data(),
             fmt::format(" stroke=\"{}\" stroke-width=\"{}\" stroke-linecap=\"round\"",
                         panel.colour, panel.dotted && points.size() > 1 ? "3.5" : "6"));
  }
}

}  // namespace

// Takes the step without using it, to fit the signature of TimePanel::value_label.
std::string count_label(double value, double) { return fmt::format("{:.0f}", value); }

// Walks the epochs in runs that share a pixel column and hold no gap, and keeps the lowest and
// highest value of each run. Two days at 1 s, 172 800 epochs on 855 px, put about 202 epochs in a
// column and leave two points at most for each run.
std::vector<PlotPoint> decimate(const std::vector<double>& times, const std::vector<double>& values,
                                const TimeLine& time_line, const Axis& x_axis, const Axis& y_axis) {
  std::vector<PlotPoint> points;
  // The same 1.5 intervals as in analyse_time_line, so the line breaks exactly where a gap is
  // listed. The interval is 0 for a single epoch, hence the has_interval tests.
  const double gap_step = 1.5 * time_line.interval;
  std::size_t i = 0;
  while (i < times.size()) {
    const auto column = static_cast<long long>(std::floor(x_axis(times[i])));
    const bool pen_up = i == 0 || (time_line.has_interval && times[i] - times[i - 1] > gap_step);
    std::size_t low = i;
    std::size_t high = i;
    std::size_t j = i + 1;
    for (; j < times.size(); ++j) {
      if (static_cast<long long>(std::floor(x_axis(times[j]))) != column) break;
      // A gap ends the run even within a column, so one column may yield several runs, each
      // starting with the pen up.
      if (time_line.has_interval && times[j] - times[j - 1] > gap_step) break;
      if (values[j] < values[low]) low = j;
      if (values[j] > values[high]) high = j;
    }
    // The extremes are written in time order, so the line never runs backwards. Values 3, 1, 4, 2
    // in one column leave 1 and then 4; equal values leave one point.
    const std::size_t first = std::min(low, high);
    const std::size_t second = std::max(low, high);
    points.push_back({x_axis(times[first]), y_axis(values[first]), pen_up});
    if (second != first) points.push_back({x_axis(times[second]), y_axis(values[second]), false});
    // j is at least i + 1, so every pass moves on.
    i = j;
  }
  return points;
}

// `times` and `values` must be of equal length. The order is the order of painting: gap bands
// lowest, then the grids, the series over them, and the frame over the series' edges.
void draw_time_panel(SvgWriter& svg, const ReportContext& context, const Analysis& analysis,
                     const TimeAxis& time, const std::vector<double>& times,
                     const std::vector<double>& values, const TimePanel& panel) {
  const double left = time.axis.pixel_low;
  const double width = time.axis.pixel_high - left;
  svg.clip_rect(panel.clip_id, left, panel.top, width, panel.height);
  draw_gaps(svg, context, analysis.time_line, time.axis, panel.top, panel.height);
  draw_time_grid(svg, time, panel);
  draw_value_grid(svg, time, panel);
  svg.open_clipped_group(panel.clip_id);
  draw_series(svg, decimate(times, values, analysis.time_line, time.axis, panel.values), panel);
  // The group must end before the labels, which stand outside the clip rectangle and would vanish
  // inside it.
  svg.close_group();
  svg.rect(left, panel.top, width, panel.height,
           " fill=\"none\" stroke=\"#333\" stroke-width=\"1\"");
  svg.vertical_label(left - AXIS_LABEL_OFFSET, panel.top + panel.height / 2.0, panel.axis_label);
  svg.text(left, panel.top - TITLE_RAISE, fmt::format(" class=\"panel\" fill=\"{}\"", panel.colour),
           panel.title);
}

}  // namespace dovra::report
