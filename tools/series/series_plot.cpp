// The series picture on the report's SVG element writer and scales.
#include "series_plot.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "plot_scales.hpp"
#include "svg_writer.hpp"
#include "tools/common/calendar.hpp"
#include "tools/common/text_fields.hpp"

namespace dovra::series {

namespace {

using report::Axis;
using report::PathData;
using report::SvgWriter;

// Turns one station's series into a complete SVG page. svg_text opens the page through draw_page,
// which writes the header, styles and title, then calls draw_panel once per component and closes
// the root element itself. The three panels share one time axis and one list of date ticks, so a
// day stands at the same x in each. Elements are painted in the order they are written, so grid
// and gap bands come before the data and the trend line comes last. The series needs at least one
// day, its days in ascending date order, and one outlier flag per day.
constexpr double PAGE_WIDTH = 960.0;
constexpr double PLOT_LEFT = 80.0;
constexpr double PLOT_RIGHT = 940.0;
constexpr double FIRST_PANEL_TOP = 76.0;
constexpr double PANEL_HEIGHT = 210.0;
// The 40 units between one panel's bottom and the next one's top also give the last panel room for
// its date labels.
constexpr double PANEL_PITCH = 250.0;
// 76 + 3 * 250 + 10 = 836 units.
constexpr double PAGE_HEIGHT = FIRST_PANEL_TOP + 3 * PANEL_PITCH + 10.0;
constexpr double MM_PER_M = 1000.0;
constexpr double LEAST_SPAN = 2.0;  // mm: the least height of a panel's value axis
constexpr int MAX_DATE_TICKS = 8;
constexpr int TREND_SAMPLES = 400;  // points of a trend with seasonal terms
constexpr const char* COMPONENT_NAMES[3] = {"north", "east", "up"};

// Counts months in one running number so that steps can cross year ends: March 2024 gives 2024 *
// 12 + 2 = 24290. A multiple of 12 is a January.
std::int64_t month_index(const tools::CalendarDate& date) {
  return static_cast<std::int64_t>(date.year) * 12 + (date.month - 1);
}

// The inverse of month_index, as the MJD of the month's first day: 24290 splits into year 2024 and
// remainder 2, hence month 3.
std::int64_t first_of_month(std::int64_t index) {
  const tools::CalendarDate date{static_cast<int>(tools::floor_divide(index, 12)),
                                 static_cast<int>(index - tools::floor_divide(index, 12) * 12) + 1,
                                 1};
  return tools::modified_julian_day(date);
}

// Gives a day without a standard error a bar of zero length, and keeps NaN out of the value range
// and the path coordinates.
double finite_or_zero(double value) { return std::isnan(value) ? 0.0 : value; }

// Leaves the svg element open for the panels; svg_text writes the closing tag.
void draw_page(SvgWriter& svg, const StationSeries& series) {
  svg.add(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0:.0f}\" height=\"{1:.0f}\" "
      "viewBox=\"0 0 {0:.0f} {1:.0f}\" font-family=\"DejaVu Sans, Helvetica, Arial, sans-serif\" "
      "font-size=\"12\">\n",
      PAGE_WIDTH, PAGE_HEIGHT);
  // The braces of the style rules are doubled because add() takes a format string.
  svg.add(
      "<style>.grid{{stroke:#d9d9d9;stroke-width:1}}.gap{{fill:#bbbbbb;fill-opacity:0.5}}"
      ".label{{font-size:13px}}.bar{{stroke:#7f9fbf;stroke-width:1;fill:none}}"
      ".day{{stroke:#1f4e9c;stroke-width:4;stroke-linecap:round;fill:none}}"
      ".outlier{{stroke:#d62728;stroke-width:5;stroke-linecap:round;fill:none}}"
      ".trend{{stroke:#000;stroke-width:1.5;fill:none}}</style>\n");
  svg.add("<rect width=\"{:.0f}\" height=\"{:.0f}\" fill=\"#ffffff\"/>\n", PAGE_WIDTH, PAGE_HEIGHT);
  const auto& fits = series.trend.components;
  std::string velocities;
  for (int c = 0; c < 3; ++c) {
    const double sigma = fits[c].velocity_sigma * MM_PER_M;
    velocities += fmt::format("{}{} {:.2f}", c == 0 ? "" : ", ", COMPONENT_NAMES[c],
                              fits[c].parameters[1] * MM_PER_M);
    // The sigma is NaN when the fit has no more days than parameters; the velocity then stands
    // without a ± part.
    if (!std::isnan(sigma)) velocities += fmt::format(" \u00b1 {:.2f}", sigma);
  }
  svg.text(PLOT_LEFT, 28.0, " font-size=\"18\" font-weight=\"bold\"",
           fmt::format("{}: north, east and up from the reference ({})", series.station,
                       series.reference_source));
  svg.text(PLOT_LEFT, 48.0, " font-size=\"13\"", "Velocity (mm/yr): " + velocities);
  svg.text(PLOT_LEFT, 64.0, " font-size=\"12\"",
           "Daily means with \u00b11 standard error; line: trend; red: outliers left out of it; "
           "grey: days without a result");
}

void draw_panel(SvgWriter& svg, const StationSeries& series, int c, const Axis& time,
                const std::vector<DateTick>& date_axis, double top) {
  const auto& days = series.days;
  const Trend& trend = series.trend;
  const double bottom = top + PANEL_HEIGHT;
  // The trend is evaluated in metres and scaled here, so everything compared or drawn in the panel
  // is in millimetres.
  const auto model = [&](double mjd) { return trend_value(trend, c, mjd) * MM_PER_M; };
  double low = model(static_cast<double>(days.front().mjd));
  double high = low;
  // The range takes in each day's whole error bar and the trend at that day, outliers included. A
  // seasonal curve can still rise above it between two days; the clip group cuts such parts off.
  for (const DayStatistics& day : days) {
    const double value = day.offset[c] * MM_PER_M;
    const double bar = finite_or_zero(day.standard_error[c]) * MM_PER_M;
    low = std::min({low, value - bar, model(static_cast<double>(day.mjd))});
    high = std::max({high, value + bar, model(static_cast<double>(day.mjd))});
  }
  // Widens a nearly flat series about its centre, so that tiny scatter is not blown up and the
  // axis never has zero height. Values from 3.0 to 3.4 mm become 2.2 to 4.2, and 2.1 to 4.3 with
  // the margin below.
  if (high - low < LEAST_SPAN) {
    const double centre = 0.5 * (low + high);
    low = centre - 0.5 * LEAST_SPAN;
    high = centre + 0.5 * LEAST_SPAN;
  }
  const double margin = 0.05 * (high - low);
  // The bottom edge is given for the low value and the top edge for the high one, because y grows
  // downwards in SVG.
  const Axis value{low - margin, high + margin, bottom, top};
  // The id must differ between panels, as all three clip rectangles live in one document.
  const std::string clip = fmt::format("panel{}", c);
  svg.clip_rect(clip, PLOT_LEFT, top, PLOT_RIGHT - PLOT_LEFT, PANEL_HEIGHT);
  svg.rect(PLOT_LEFT, top, PLOT_RIGHT - PLOT_LEFT, PANEL_HEIGHT, " fill=\"none\" stroke=\"#000\"");
  const double step = report::nice_step(value.high - value.low, 5);
  for (const double tick : report::ticks(value.low, value.high, step)) {
    svg.line(PLOT_LEFT, value(tick), PLOT_RIGHT, value(tick), " class=\"grid\"");
    svg.text(PLOT_LEFT - 6.0, value(tick) + 4.0, " text-anchor=\"end\"",
             report::tick_label(tick, step));
  }
  for (const DateTick& tick : date_axis) {
    const double x = time(static_cast<double>(tick.mjd));
    svg.line(x, top, x, bottom, " class=\"grid\"");
    // The panels share their dates, so only the lowest one carries the labels.
    if (c == 2) svg.text(x, bottom + 16.0, " text-anchor=\"middle\"", tick.label);
  }
  svg.vertical_label(PLOT_LEFT - 52.0, top + 0.5 * PANEL_HEIGHT,
                     std::string(COMPONENT_NAMES[c]) + " (mm)");
  svg.open_clipped_group(clip);
  // A day covers half a day on either side of its MJD. With results on days 100 and 103 the band
  // runs from 100.5 to 102.5, exactly the missing days 101 and 102.
  for (std::size_t d = 1; d < days.size(); ++d) {
    if (days[d].mjd - days[d - 1].mjd <= 1) continue;
    const double left = time(static_cast<double>(days[d - 1].mjd) + 0.5);
    const double right = time(static_cast<double>(days[d].mjd) - 0.5);
    // On a long series a short gap would shrink to a sliver, so a band is at least one unit wide.
    svg.rect(left, top, std::max(right - left, 1.0), PANEL_HEIGHT, " class=\"gap\"");
  }
  // One path per style rather than one element per day; the outliers are written after the
  // ordinary days and so lie on top of them.
  PathData bars, used, outliers;
  for (std::size_t d = 0; d < days.size(); ++d) {
    const double x = time(static_cast<double>(days[d].mjd));
    const double y = days[d].offset[c] * MM_PER_M;
    const double bar = finite_or_zero(days[d].standard_error[c]) * MM_PER_M;
    bars.move_to(x, value(y - bar));
    bars.line_to(x, value(y + bar));
    (trend.outlier[d] ? outliers : used).dot(x, value(y));
  }
  if (!bars.empty()) svg.path(bars.data(), " class=\"bar\"");
  if (!used.empty()) svg.path(used.data(), " class=\"day\"");
  if (!outliers.empty()) svg.path(outliers.data(), " class=\"outlier\"");
  PathData line;
  const double first = static_cast<double>(days.front().mjd);
  const double last = static_cast<double>(days.back().mjd);
  // A linear trend needs only its two end points; the seasonal curve is drawn as 400 short
  // segments.
  const int samples = trend.seasonal ? TREND_SAMPLES : 1;
  for (int i = 0; i <= samples; ++i) {
    const double mjd = first + (last - first) * i / samples;
    if (i == 0) {
      line.move_to(time(mjd), value(model(mjd)));
    } else {
      line.line_to(time(mjd), value(model(mjd)));
    }
  }
  svg.path(line.data(), " class=\"trend\"");
  svg.close_group();
}

}  // namespace

// Both branches place ticks on multiples of the step rather than counting from `first`.
std::vector<DateTick> date_ticks(std::int64_t first, std::int64_t last) {
  std::vector<DateTick> ticks;
  const std::int64_t span = last - first;
  if (span < 60) {
    // The step is cut to whole days, and a fraction below one is raised to 1, since a zero step
    // would divide by zero and never end the loop.
    const auto step =
        std::max<std::int64_t>(1, static_cast<std::int64_t>(report::nice_step(
                                      static_cast<double>(std::max<std::int64_t>(span, 1)), 6)));
    // Starts at the first multiple of the step not before `first`: with step 5, 60003 gives 60003
    // + 2 = 60005. The outer remainder keeps 60000 itself instead of moving on to 60005.
    for (std::int64_t mjd = first + (step - first % step) % step; mjd <= last; mjd += step) {
      ticks.push_back({mjd, tools::date_text(tools::date_of_modified_julian_day(mjd))});
    }
    return ticks;
  }
  const std::int64_t first_month = month_index(tools::date_of_modified_julian_day(first));
  const std::int64_t last_month = month_index(tools::date_of_modified_julian_day(last));
  std::int64_t step = 1;
  // Takes the first candidate that passes: 36 months give 36, 18, 12 and then 6 steps, so a tick
  // every 6 months. If none passes, the largest stays.
  for (const std::int64_t candidate : {1, 2, 3, 6, 12, 24, 60, 120, 240, 600, 1200}) {
    step = candidate;
    if ((last_month - first_month) / candidate < MAX_DATE_TICKS) break;
  }
  for (std::int64_t index = first_month; index <= last_month + 1; ++index) {
    // Steps are anchored to the calendar: 6 gives January and July, 60 gives years divisible by
    // five.
    if (index % step != 0) continue;
    const std::int64_t mjd = first_of_month(index);
    // The first month usually begins before the first day, and the month after the last one begins
    // too late; neither may put a tick outside the axis.
    if (mjd < first || mjd > last) continue;
    const tools::CalendarDate date = tools::date_of_modified_julian_day(mjd);
    // From 12 months on every tick is a January, so the year alone identifies it.
    ticks.push_back({mjd, step >= 12 ? fmt::format("{:04d}", date.year)
                                     : fmt::format("{:04d}-{:02d}", date.year, date.month)});
  }
  return ticks;
}

std::string svg_text(const StationSeries& series) {
  SvgWriter svg;
  draw_page(svg, series);
  const std::int64_t first = series.days.front().mjd;
  const std::int64_t last = series.days.back().mjd;
  // Half a day of padding on both sides keeps the outer days off the frame and gives a series of
  // one day an axis of nonzero width.
  const Axis time{static_cast<double>(first) - 0.5, static_cast<double>(last) + 0.5, PLOT_LEFT,
                  PLOT_RIGHT};
  const std::vector<DateTick> date_axis = date_ticks(first, last);
  for (int c = 0; c < 3; ++c) {
    draw_panel(svg, series, c, time, date_axis, FIRST_PANEL_TOP + c * PANEL_PITCH);
  }
  svg.add("</svg>\n");
  return svg.text();
}

}  // namespace dovra::series
