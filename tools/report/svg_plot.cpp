// The SVG picture of a report, written as text: a handful of element kinds need no library.
#include "svg_plot.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "common/constants.hpp"

namespace dovra::report {

namespace {

// Page layout in pixels (the SVG user unit); A4-like proportions, readable at laptop size.
constexpr double PAGE_WIDTH = 1000.0;
constexpr double PAGE_HEIGHT = 1450.0;
constexpr double PLOT_LEFT = 90.0;
constexpr double PLOT_RIGHT = 945.0;
constexpr double PANEL_HEIGHT = 170.0;
constexpr double PANEL_SPACING = 24.0;
constexpr double FIRST_PANEL_TOP = 92.0;
constexpr double COUNT_PANEL_HEIGHT = 100.0;
constexpr double SCATTER_LEFT = 90.0;
constexpr double SCATTER_SIZE = 520.0;
constexpr double SCATTER_TOP = 872.0;
// Up to this many epochs every one gets a dot; beyond, lines alone show the series.
constexpr std::size_t DOTTED_EPOCHS = 400;
// Up to this many epochs the scatter draws every epoch; beyond, it draws occupied 2-px cells.
constexpr std::size_t SCATTER_POINTS = 3000;
constexpr double SCATTER_CELL = 2.0;

const char* const COMPONENT_COLOURS[3] = {"#1f5fa8", "#2a8a3c", "#c0392b"};
const char* const COMPONENT_NAMES[3] = {"North", "East", "Up"};

void append(std::string& text, const char* format, auto... values) {
  char buffer[512];
  const int length = std::snprintf(buffer, sizeof buffer, format, values...);
  text.append(buffer, static_cast<std::size_t>(std::min<int>(length, sizeof buffer - 1)));
}

std::string escape_xml(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

int decimals_for(double step) {
  return std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
}

std::string tick_label(double value, double step) {
  if (std::fabs(value) < step * 1e-6) value = 0.0;  // no "-0.0"
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals_for(step), value);
  return text;
}

// A linear map from data to pixels.
struct Axis {
  double low = 0.0;
  double high = 1.0;
  double pixel_low = 0.0;
  double pixel_high = 1.0;
  double operator()(double value) const {
    return pixel_low + (value - low) / (high - low) * (pixel_high - pixel_low);
  }
};

// Multiples of `step` within [low, high].
std::vector<double> ticks(double low, double high, double step) {
  std::vector<double> values;
  for (double k = std::ceil(low / step - 1e-9); k * step <= high + step * 1e-9; k += 1.0) {
    values.push_back(k * step);
  }
  return values;
}

// The points of one series decimated to pixel columns: per column and unbroken segment, the
// minimum and the maximum in the order they occur (one point if the column holds one epoch).
// Segments end at the time line's gaps; `pen_up` marks the first point of each segment.
struct PlotPoint {
  double x;
  double y;
  bool pen_up;
};
std::vector<PlotPoint> decimate(const std::vector<double>& times, const std::vector<double>& values,
                                const TimeLine& time_line, const Axis& x_axis, const Axis& y_axis) {
  std::vector<PlotPoint> points;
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
      if (time_line.has_interval && times[j] - times[j - 1] > gap_step) break;
      if (values[j] < values[low]) low = j;
      if (values[j] > values[high]) high = j;
    }
    const std::size_t first = std::min(low, high);
    const std::size_t second = std::max(low, high);
    points.push_back({x_axis(times[first]), y_axis(values[first]), pen_up});
    if (second != first) points.push_back({x_axis(times[second]), y_axis(values[second]), false});
    i = j;
  }
  return points;
}

// An SVG path through the points; `stepped` draws horizontal-then-vertical steps.
std::string path_data(const std::vector<PlotPoint>& points, bool stepped) {
  std::string data;
  data.reserve(points.size() * 14);
  for (const PlotPoint& point : points) {
    if (point.pen_up) {
      append(data, "M%.1f,%.1f", point.x, point.y);
    } else if (stepped) {
      append(data, "H%.1fV%.1f", point.x, point.y);
    } else {
      append(data, "L%.1f,%.1f", point.x, point.y);
    }
  }
  return data;
}

// Dots at points as zero-length round-capped strokes: a single path, any number of dots.
std::string dots_data(const std::vector<PlotPoint>& points, bool isolated_only) {
  std::string data;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const bool isolated = points[i].pen_up && (i + 1 == points.size() || points[i + 1].pen_up);
    if (!isolated_only || isolated) append(data, "M%.1f,%.1fl0.01,0", points[i].x, points[i].y);
  }
  return data;
}

struct TimeAxis {
  Axis axis;
  double step = 0.0;
  bool with_seconds = false;
};

TimeAxis make_time_axis(const ReportContext& context, const Analysis& analysis) {
  TimeAxis time;
  double first = analysis.time_line.first;
  double last = analysis.time_line.last;
  // The axis covers the processing span of the observation file, so that unsolved epochs at
  // either end show as the gaps they are.
  const UnsolvedEnds ends = unsolved_ends(context, analysis.time_line);
  if (ends.before_first > 0) first = context.header->span_start;
  if (ends.after_last > 0) last = context.header->span_end;
  if (last - first < 1.0) {  // a single epoch: a minute either side
    first -= 60.0;
    last += 60.0;
  }
  time.axis = {first, last, PLOT_LEFT, PLOT_RIGHT};
  static const double STEPS[] = {1,     2,     5,     10,    15,     30,     60,
                                 120,   300,   600,   900,   1800,   3600,   7200,
                                 10800, 21600, 43200, 86400, 172800, 432000, 864000};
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

void draw_frame(std::string& svg, double top, double height) {
  append(svg,
         "<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"none\" "
         "stroke=\"#333\" stroke-width=\"1\"/>\n",
         PLOT_LEFT, top, PLOT_RIGHT - PLOT_LEFT, height);
}

void draw_time_grid(std::string& svg, const TimeAxis& time, double top, double height, bool labels,
                    const std::string& axis_title) {
  for (const double t : ticks(time.axis.low, time.axis.high, time.step)) {
    const double x = time.axis(t);
    append(svg, "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" class=\"grid\"/>\n", x, top,
           x, top + height);
    if (labels) {
      append(svg, "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">%s</text>\n", x,
             top + height + 16.0, format_time_of_day(t, time.with_seconds).c_str());
    }
  }
  if (labels) {
    append(svg, "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\" class=\"label\">%s</text>\n",
           (PLOT_LEFT + PLOT_RIGHT) / 2.0, top + height + 36.0, escape_xml(axis_title).c_str());
  }
}

// Shaded bands where the time line has no solutions, merged per pixel column, at least a pixel
// wide so a one-epoch gap in a two-day file still shows.
void draw_gaps(std::string& svg, const ReportContext& context, const TimeLine& time_line,
               const Axis& x_axis, double top, double height) {
  std::vector<Gap> gaps;
  const UnsolvedEnds ends = unsolved_ends(context, time_line);
  const double interval = time_line.has_interval ? time_line.interval
                          : context.header       ? context.header->interval
                                                 : 0.0;
  if (ends.before_first > 0) {
    gaps.push_back({context.header->span_start - interval, time_line.first, ends.before_first});
  }
  gaps.insert(gaps.end(), time_line.gaps.begin(), time_line.gaps.end());
  if (ends.after_last > 0) {
    gaps.push_back({time_line.last, context.header->span_end + interval, ends.after_last});
  }
  std::vector<std::pair<double, double>> bands;
  for (const Gap& gap : gaps) {
    double left = std::max(x_axis.pixel_low, x_axis(gap.after + interval / 2.0));
    double right = std::min(x_axis.pixel_high, x_axis(gap.before - interval / 2.0));
    if (right - left < 1.0) {
      const double middle = (left + right) / 2.0;
      left = middle - 0.5;
      right = middle + 0.5;
    }
    if (!bands.empty() && left <= bands.back().second + 0.5) {
      bands.back().second = std::max(bands.back().second, right);
    } else {
      bands.emplace_back(left, right);
    }
  }
  for (const auto& [left, right] : bands) {
    append(svg, "<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" class=\"gap\"/>\n",
           left, top, right - left, height);
  }
}

void draw_series(std::string& svg, const std::vector<PlotPoint>& points, const char* colour,
                 bool stepped, bool dotted) {
  svg += "<path d=\"";
  svg += path_data(points, stepped);
  append(svg, "\" fill=\"none\" stroke=\"%s\" stroke-width=\"1\" stroke-linejoin=\"round\"/>\n",
         colour);
  const std::string dots = dots_data(points, !dotted);
  if (!dots.empty()) {
    svg += "<path d=\"" + dots;
    // Dots of a sparse series are small; an isolated epoch among lines is drawn larger so it
    // is not lost.
    append(svg, "\" stroke=\"%s\" stroke-width=\"%s\" stroke-linecap=\"round\"/>\n", colour,
           dotted && points.size() > 1 ? "3.5" : "6");
  }
}

// "2024-03-10 02:00:00", with the tenth of a second only when it is not zero.
std::string readable_time(const CalendarDate& date, double seconds) {
  std::string text = format_calendar_time(date, seconds);
  text[10] = ' ';
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  return text;
}

std::string title_text(const ReportContext& context) {
  // A long path would run off the page: its file name then stands for it.
  std::string file = context.result_path;
  if (file.size() > 40) file = std::filesystem::path(file).filename().string();
  if (context.header) {
    return context.header->station1 + " to " + context.header->station2 + ": positions of " +
           context.header->station2 + " from " + file;
  }
  return "Positions from " + file;
}

std::string span_text(const ReportContext& context, const std::vector<ResultEpoch>& epochs,
                      const Analysis& analysis) {
  const TimeLine& line = analysis.time_line;
  std::string text;
  if (context.date) {
    text = readable_time(*context.date, line.first) + " to " +
           readable_time(*context.date, line.last) + " GPS time";
  } else {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%.1f s to %.1f s after 0h of the reference date",
                  line.first, line.last);
    text = buffer;
  }
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, " (%s), %zu epoch%s",
                format_duration(line.last - line.first).c_str(), epochs.size(),
                epochs.size() == 1 ? "" : "s");
  text += buffer;
  if (line.has_interval) {
    std::snprintf(buffer, sizeof buffer, " at %.1f s", line.interval);
    text += buffer;
  }
  std::snprintf(buffer, sizeof buffer, ", %zu gap%s", line.gaps.size(),
                line.gaps.size() == 1 ? "" : "s");
  text += buffer;
  const UnsolvedEnds ends = unsolved_ends(context, line);
  if (ends.before_first > 0) {
    std::snprintf(buffer, sizeof buffer, ", %zu unsolved at the start", ends.before_first);
    text += buffer;
  }
  if (ends.after_last > 0) {
    std::snprintf(buffer, sizeof buffer, ", %zu unsolved at the end", ends.after_last);
    text += buffer;
  }
  return text;
}

void draw_scatter(std::string& svg, const Analysis& analysis) {
  // Extent: every epoch, the reference and its 95 % circle; equal metres per pixel both ways.
  const double radius = analysis.horizontal_95;
  double east_low = -radius;
  double east_high = radius;
  double north_low = -radius;
  double north_high = radius;
  for (const Enu& offset : analysis.offsets) {
    east_low = std::min(east_low, offset.east);
    east_high = std::max(east_high, offset.east);
    north_low = std::min(north_low, offset.north);
    north_high = std::max(north_high, offset.north);
  }
  double half = std::max(east_high - east_low, north_high - north_low) / 2.0 * 1.08;
  if (half < 0.005) half = 0.005;  // a single epoch at the reference: a 1-cm window
  const double east_middle = (east_low + east_high) / 2.0;
  const double north_middle = (north_low + north_high) / 2.0;
  const Axis x_axis{east_middle - half, east_middle + half, SCATTER_LEFT,
                    SCATTER_LEFT + SCATTER_SIZE};
  const Axis y_axis{north_middle - half, north_middle + half, SCATTER_TOP + SCATTER_SIZE,
                    SCATTER_TOP};
  const double step = nice_step(2.0 * half, 6);
  append(svg,
         "<clipPath id=\"scatter-clip\"><rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" "
         "height=\"%.1f\"/></clipPath>\n",
         SCATTER_LEFT, SCATTER_TOP, SCATTER_SIZE, SCATTER_SIZE);
  for (const double east : ticks(x_axis.low, x_axis.high, step)) {
    const double x = x_axis(east);
    append(svg, "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" class=\"%s\"/>\n", x,
           SCATTER_TOP, x, SCATTER_TOP + SCATTER_SIZE, east == 0.0 ? "zero" : "grid");
    append(svg, "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">%s</text>\n", x,
           SCATTER_TOP + SCATTER_SIZE + 16.0, tick_label(east, step).c_str());
  }
  for (const double north : ticks(y_axis.low, y_axis.high, step)) {
    const double y = y_axis(north);
    append(svg, "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" class=\"%s\"/>\n",
           SCATTER_LEFT, y, SCATTER_LEFT + SCATTER_SIZE, y, north == 0.0 ? "zero" : "grid");
    append(svg, "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"end\">%s</text>\n", SCATTER_LEFT - 6.0,
           y + 4.0, tick_label(north, step).c_str());
  }
  svg += "<g clip-path=\"url(#scatter-clip)\">\n";
  if (analysis.offsets.size() <= SCATTER_POINTS) {
    std::string data;
    for (const Enu& offset : analysis.offsets) {
      append(data, "M%.1f,%.1fl0.01,0", x_axis(offset.east), y_axis(offset.north));
    }
    svg += "<path d=\"" + data +
           "\" stroke=\"#1f5fa8\" stroke-opacity=\"0.55\" stroke-width=\"4\" "
           "stroke-linecap=\"round\"/>\n";
  } else {
    // Occupied cells shaded by how many epochs fall in them: four levels.
    std::map<std::pair<int, int>, std::size_t> cells;
    for (const Enu& offset : analysis.offsets) {
      const auto column =
          static_cast<int>(std::floor((x_axis(offset.east) - SCATTER_LEFT) / SCATTER_CELL));
      const auto row =
          static_cast<int>(std::floor((y_axis(offset.north) - SCATTER_TOP) / SCATTER_CELL));
      ++cells[{column, row}];
    }
    // Four shades on a logarithmic scale of the epochs per cell, up to the fullest cell, so
    // the core of a long session does not drown in one colour.
    std::size_t fullest = 1;
    for (const auto& cell : cells) fullest = std::max(fullest, cell.second);
    static const char* const LEVEL_COLOURS[4] = {"#b8cfec", "#7aa3d6", "#3a71b8", "#0e3a7a"};
    std::string data[4];
    for (const auto& [cell, count] : cells) {
      const double share =
          std::log(static_cast<double>(count)) / std::log(static_cast<double>(fullest) + 1.0);
      const int level = std::clamp(static_cast<int>(share * 4.0), 0, 3);
      append(data[level], "M%.0f,%.0fh2v2h-2z", SCATTER_LEFT + cell.first * SCATTER_CELL,
             SCATTER_TOP + cell.second * SCATTER_CELL);
    }
    for (int level = 0; level < 4; ++level) {
      if (!data[level].empty()) {
        svg += "<path d=\"" + data[level] + "\" fill=\"" + LEVEL_COLOURS[level] + "\"/>\n";
      }
    }
  }
  svg += "</g>\n";
  // The reference (cross), the mean (diamond) and the 95 % circle about the reference.
  const double x0 = x_axis(0.0);
  const double y0 = y_axis(0.0);
  const double radius_pixels = radius / (x_axis.high - x_axis.low) * SCATTER_SIZE;
  append(svg,
         "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"none\" stroke=\"#fff\" "
         "stroke-width=\"4\"/>\n",
         x0, y0, radius_pixels);
  append(svg,
         "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"none\" stroke=\"#c0392b\" "
         "stroke-width=\"2\" stroke-dasharray=\"6 4\"/>\n",
         x0, y0, radius_pixels);
  const double xm = x_axis(analysis.east.mean);
  const double ym = y_axis(analysis.north.mean);
  append(svg, "<path d=\"M%.1f,%.1fl6,6l-6,6l-6,-6z\" fill=\"#f1c40f\" stroke=\"#000\"/>\n", xm,
         ym - 6.0);
  append(svg, "<path d=\"M%.1f,%.1fh16M%.1f,%.1fv16\" stroke=\"#c0392b\" stroke-width=\"2\"/>\n",
         x0 - 8.0, y0, x0, y0 - 8.0);
  append(svg,
         "<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"none\" "
         "stroke=\"#333\"/>\n",
         SCATTER_LEFT, SCATTER_TOP, SCATTER_SIZE, SCATTER_SIZE);
  append(svg,
         "<text x=\"%.1f\" y=\"%.1f\" class=\"panel\">Horizontal offsets "
         "(equal scales, grid every %s m)</text>\n",
         SCATTER_LEFT, SCATTER_TOP - 10.0, tick_label(step, step).c_str());
  append(svg,
         "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\" class=\"label\">East (m)</text>\n",
         SCATTER_LEFT + SCATTER_SIZE / 2.0, SCATTER_TOP + SCATTER_SIZE + 36.0);
  append(svg,
         "<text transform=\"translate(%.1f,%.1f) rotate(-90)\" text-anchor=\"middle\" "
         "class=\"label\">North (m)</text>\n",
         SCATTER_LEFT - 62.0, SCATTER_TOP + SCATTER_SIZE / 2.0);
}

void draw_key_and_numbers(std::string& svg, const ReportContext& context,
                          const std::vector<ResultEpoch>& epochs, const Analysis& analysis) {
  const double left = SCATTER_LEFT + SCATTER_SIZE + 40.0;
  double y = SCATTER_TOP + 8.0;
  const auto line = [&](const std::string& text, const char* css_class) {
    append(svg, "<text x=\"%.1f\" y=\"%.1f\" class=\"%s\">%s</text>\n", left, y, css_class,
           escape_xml(text).c_str());
    y += 19.0;
  };
  char text[160];
  line("Offsets from the reference (m)", "panel");
  std::snprintf(text, sizeof text, "%-6s %8s %8s %8s", "", "mean", "std", "rms");
  line(text, "mono");
  const ComponentStatistics* rows[3] = {&analysis.north, &analysis.east, &analysis.up};
  for (int k = 0; k < 3; ++k) {
    std::snprintf(text, sizeof text, "%-6s %8.3f %8.3f %8.3f", COMPONENT_NAMES[k],
                  for_millimetres(rows[k]->mean), rows[k]->standard_deviation, rows[k]->rms);
    line(text, "mono");
  }
  y += 6.0;
  std::snprintf(text, sizeof text, "95 %% horizontal  %.3f m", analysis.horizontal_95);
  line(text, "mono");
  std::snprintf(text, sizeof text, "95 %% 3-D         %.3f m", analysis.spatial_95);
  line(text, "mono");
  y += 6.0;
  std::snprintf(text, sizeof text, "Epochs %zu, gaps %zu (%zu missing)", epochs.size(),
                analysis.time_line.gaps.size(), analysis.time_line.missing);
  line(text, "small");
  std::snprintf(text, sizeof text, "Double differences %d / %d / %d (min/median/max)",
                analysis.fewest_double_differences, analysis.median_double_differences,
                analysis.most_double_differences);
  line(text, "small");
  line("Reference: " + analysis.reference.source, "small");
  std::snprintf(text, sizeof text, "  %.9f, %.9f, %.3f m",
                analysis.reference.geodetic.latitude * DEGREES_PER_RADIAN,
                analysis.reference.geodetic.longitude * DEGREES_PER_RADIAN,
                analysis.reference.geodetic.height);
  line(text, "small");
  line("Mean position:", "small");
  std::snprintf(text, sizeof text, "  %.9f, %.9f, %.3f m",
                analysis.mean_geodetic.latitude * DEGREES_PER_RADIAN,
                analysis.mean_geodetic.longitude * DEGREES_PER_RADIAN,
                analysis.mean_geodetic.height);
  line(text, "small");
  y += 10.0;
  // The key of the markers.
  append(svg, "<path d=\"M%.1f,%.1fh16M%.1f,%.1fv16\" stroke=\"#c0392b\" stroke-width=\"2\"/>\n",
         left, y - 4.0, left + 8.0, y - 12.0);
  append(svg, "<text x=\"%.1f\" y=\"%.1f\" class=\"small\">reference</text>\n", left + 26.0, y);
  y += 22.0;
  append(svg, "<path d=\"M%.1f,%.1fl6,6l-6,6l-6,-6z\" fill=\"#f1c40f\" stroke=\"#000\"/>\n",
         left + 8.0, y - 10.0);
  append(svg, "<text x=\"%.1f\" y=\"%.1f\" class=\"small\">mean position</text>\n", left + 26.0, y);
  y += 22.0;
  append(svg,
         "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#c0392b\" "
         "stroke-width=\"1.5\" stroke-dasharray=\"6 4\"/>\n",
         left, y - 4.0, left + 18.0, y - 4.0);
  append(svg, "<text x=\"%.1f\" y=\"%.1f\" class=\"small\">95 %% of horizontal offsets</text>\n",
         left + 26.0, y);
  y += 22.0;
  append(svg, "<rect x=\"%.1f\" y=\"%.1f\" width=\"18\" height=\"12\" class=\"gap\"/>\n", left,
         y - 11.0);
  append(svg, "<text x=\"%.1f\" y=\"%.1f\" class=\"small\">no solution (gap)</text>\n", left + 26.0,
         y);
  if (epochs.size() > SCATTER_POINTS) {
    y += 22.0;
    line("Scatter: 2-px cells shaded by the epochs", "small");
    line("in them, on a logarithmic scale", "small");
  }
  (void)context;
}

}  // namespace

double nice_step(double span, int target_ticks) {
  const double raw = span / target_ticks;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (factor * magnitude >= raw * (1.0 - 1e-9)) return factor * magnitude;
  }
  return 10.0 * magnitude;
}

std::string svg_text(const ReportContext& context, const std::vector<ResultEpoch>& epochs,
                     const Analysis& analysis) {
  std::string svg;
  append(svg,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
         "viewBox=\"0 0 %.0f %.0f\" font-family=\"DejaVu Sans, Helvetica, Arial, sans-serif\" "
         "font-size=\"12\" xml:space=\"preserve\">\n",
         PAGE_WIDTH, PAGE_HEIGHT, PAGE_WIDTH, PAGE_HEIGHT);
  svg +=
      "<style>.grid{stroke:#d9d9d9;stroke-width:1}.zero{stroke:#888;stroke-width:1}"
      ".gap{fill:#f4b6b6;fill-opacity:0.6}.label{font-size:13px}"
      ".panel{font-size:13px;font-weight:bold;stroke:#fff;stroke-width:4;stroke-linejoin:round;"
      "paint-order:stroke}.small{font-size:12px}"
      ".mono{font-family:'DejaVu Sans Mono',Menlo,Consolas,monospace;font-size:12px}</style>\n";
  append(svg, "<rect width=\"%.0f\" height=\"%.0f\" fill=\"#ffffff\"/>\n", PAGE_WIDTH, PAGE_HEIGHT);
  append(svg, "<text x=\"%.1f\" y=\"30\" font-size=\"18\" font-weight=\"bold\">%s</text>\n",
         PLOT_LEFT, escape_xml(title_text(context)).c_str());
  append(svg, "<text x=\"%.1f\" y=\"52\" font-size=\"13\">%s</text>\n", PLOT_LEFT,
         escape_xml(span_text(context, epochs, analysis)).c_str());

  // North, east and up: one metres-per-pixel scale for all three, each panel centred on its
  // own series so that an offset component does not push the others out of sight.
  std::vector<double> times;
  std::vector<double> series[3];
  times.reserve(epochs.size());
  for (auto& s : series) s.reserve(epochs.size());
  for (std::size_t i = 0; i < epochs.size(); ++i) {
    times.push_back(epochs[i].time);
    series[0].push_back(analysis.offsets[i].north);
    series[1].push_back(analysis.offsets[i].east);
    series[2].push_back(analysis.offsets[i].up);
  }
  const ComponentStatistics* stats[3] = {&analysis.north, &analysis.east, &analysis.up};
  double half = 0.0;
  for (const auto* s : stats) half = std::max(half, (s->maximum - s->minimum) / 2.0);
  half *= 1.08;
  if (half < 0.005) half = 0.005;  // constant series: a 1-cm window
  const double value_step = nice_step(2.0 * half, 5);
  const TimeAxis time = make_time_axis(context, analysis);
  const bool dotted = epochs.size() <= DOTTED_EPOCHS;
  const std::string time_title =
      context.date ? "GPS time of day (hh:mm" + std::string(time.with_seconds ? ":ss" : "") +
                         "), day 0 = " + format_date(*context.date)
                   : "Time since 0h of the reference date (hh:mm" +
                         std::string(time.with_seconds ? ":ss" : "") + ")";
  for (int k = 0; k < 3; ++k) {
    const double top = FIRST_PANEL_TOP + k * (PANEL_HEIGHT + PANEL_SPACING);
    const double middle = (stats[k]->maximum + stats[k]->minimum) / 2.0;
    const Axis y_axis{middle - half, middle + half, top + PANEL_HEIGHT, top};
    append(svg,
           "<clipPath id=\"panel-%d\"><rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" "
           "height=\"%.1f\"/></clipPath>\n",
           k, PLOT_LEFT, top, PLOT_RIGHT - PLOT_LEFT, PANEL_HEIGHT);
    draw_gaps(svg, context, analysis.time_line, time.axis, top, PANEL_HEIGHT);
    draw_time_grid(svg, time, top, PANEL_HEIGHT, false, "");
    for (const double value : ticks(y_axis.low, y_axis.high, value_step)) {
      const double y = y_axis(value);
      append(svg, "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" class=\"%s\"/>\n",
             PLOT_LEFT, y, PLOT_RIGHT, y, value == 0.0 ? "zero" : "grid");
      append(svg, "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"end\">%s</text>\n", PLOT_LEFT - 6.0,
             y + 4.0, tick_label(value, value_step).c_str());
    }
    append(svg, "<g clip-path=\"url(#panel-%d)\">\n", k);
    draw_series(svg, decimate(times, series[k], analysis.time_line, time.axis, y_axis),
                COMPONENT_COLOURS[k], false, dotted);
    svg += "</g>\n";
    draw_frame(svg, top, PANEL_HEIGHT);
    append(svg,
           "<text transform=\"translate(%.1f,%.1f) rotate(-90)\" text-anchor=\"middle\" "
           "class=\"label\">%s (m)</text>\n",
           PLOT_LEFT - 62.0, top + PANEL_HEIGHT / 2.0, COMPONENT_NAMES[k]);
    append(svg,
           "<text x=\"%.1f\" y=\"%.1f\" class=\"panel\" fill=\"%s\">%s  mean %.3f m, "
           "std %.3f m</text>\n",
           PLOT_LEFT, top - 7.0, COMPONENT_COLOURS[k], COMPONENT_NAMES[k],
           for_millimetres(stats[k]->mean), stats[k]->standard_deviation);
  }

  // The double-difference count, as steps between integer grid lines.
  const double count_top = FIRST_PANEL_TOP + 3 * (PANEL_HEIGHT + PANEL_SPACING);
  const Axis count_axis{analysis.fewest_double_differences - 1.0,
                        analysis.most_double_differences + 1.0, count_top + COUNT_PANEL_HEIGHT,
                        count_top};
  append(svg,
         "<clipPath id=\"panel-count\"><rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" "
         "height=\"%.1f\"/></clipPath>\n",
         PLOT_LEFT, count_top, PLOT_RIGHT - PLOT_LEFT, COUNT_PANEL_HEIGHT);
  draw_gaps(svg, context, analysis.time_line, time.axis, count_top, COUNT_PANEL_HEIGHT);
  draw_time_grid(svg, time, count_top, COUNT_PANEL_HEIGHT, true, time_title);
  const double count_step = count_axis.high - count_axis.low > 8.0 ? 2.0 : 1.0;
  for (const double value : ticks(count_axis.low, count_axis.high, count_step)) {
    const double y = count_axis(value);
    append(svg, "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" class=\"grid\"/>\n",
           PLOT_LEFT, y, PLOT_RIGHT, y);
    append(svg, "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"end\">%.0f</text>\n", PLOT_LEFT - 6.0,
           y + 4.0, value);
  }
  std::vector<double> counts;
  counts.reserve(epochs.size());
  for (const ResultEpoch& epoch : epochs) counts.push_back(epoch.double_differences);
  svg += "<g clip-path=\"url(#panel-count)\">\n";
  draw_series(svg, decimate(times, counts, analysis.time_line, time.axis, count_axis), "#444", true,
              dotted);
  svg += "</g>\n";
  draw_frame(svg, count_top, COUNT_PANEL_HEIGHT);
  append(svg,
         "<text transform=\"translate(%.1f,%.1f) rotate(-90)\" text-anchor=\"middle\" "
         "class=\"label\">count</text>\n",
         PLOT_LEFT - 62.0, count_top + COUNT_PANEL_HEIGHT / 2.0);
  append(svg,
         "<text x=\"%.1f\" y=\"%.1f\" class=\"panel\" fill=\"#444\">Double differences "
         "per epoch</text>\n",
         PLOT_LEFT, count_top - 7.0);

  draw_scatter(svg, analysis);
  draw_key_and_numbers(svg, context, epochs, analysis);
  svg += "</svg>\n";
  return svg;
}

}  // namespace dovra::report
