// The page layout of the report's picture: header, the time panels, the scatter and the block
// of numbers beside it, in that order down the page.
#include "svg_plot.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "common/constants.hpp"
#include "scatter_panel.hpp"
#include "svg_writer.hpp"
#include "time_panel.hpp"

namespace dovra::report {

namespace {

// Page layout in pixels (the SVG user unit); A4-like proportions, readable at laptop size.
constexpr double PAGE_WIDTH = 1000.0;
// The page has to end below the scatter: its square runs from 872 to 1392, with tick labels at
// 1408 and "East (m)" at 1428.
constexpr double PAGE_HEIGHT = 1450.0;
// The 90 px to the left hold the value labels and, 62 px out at x = 28, the turned axis label.
constexpr double PLOT_LEFT = 90.0;
constexpr double PLOT_RIGHT = 945.0;
constexpr double PANEL_HEIGHT = 170.0;
// Leaves room for the next panel's title, 7 px above its top. The component panels start at 92,
// 286 and 480, the count panel at 674.
constexpr double PANEL_SPACING = 24.0;
constexpr double FIRST_PANEL_TOP = 92.0;
constexpr double COUNT_PANEL_HEIGHT = 100.0;
constexpr double SCATTER_LEFT = 90.0;
constexpr double SCATTER_SIZE = 520.0;
// Clears the count panel, which ends at 774 with its time title at 810; the scatter's own title
// stands at 862.
constexpr double SCATTER_TOP = 872.0;
// Up to this many epochs every one gets a dot; beyond, lines alone show the series.
constexpr std::size_t DOTTED_EPOCHS = 400;

// Colours, names, statistics and series are indexed by the same number and must all keep the order
// north, east, up.
const char* const COMPONENT_COLOURS[3] = {"#1f5fa8", "#2a8a3c", "#c0392b"};
const char* const COMPONENT_NAMES[3] = {"North", "East", "Up"};

// "2024-03-10 02:00:00", with the tenth of a second only when it is not zero.
std::string readable_time(const tools::CalendarDate& date, double seconds) {
  std::string text = format_calendar_time(date, seconds);
  // The date fills indices 0 to 9, so index 10 is its separator from the time. The text must be
  // longer than ten characters for this write.
  text[10] = ' ';
  // "02:00:00.0" loses its last two characters; "02:00:00.5" keeps them.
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

// Appends the parts in turn and leaves out those with nothing to tell: the interval of a single
// epoch and unsolved ends with a count of zero. The gaps are stated even when there are none, as
// "0 gaps".
std::string span_text(const ReportContext& context, const std::vector<ResultEpoch>& epochs,
                      const Analysis& analysis) {
  const TimeLine& line = analysis.time_line;
  std::string text;
  if (context.date) {
    text = readable_time(*context.date, line.first) + " to " +
           readable_time(*context.date, line.last) + " GPS time";
  } else {
    text =
        fmt::format("{:.1f} s to {:.1f} s after 0h of the reference date", line.first, line.last);
  }
  const auto plural = [](std::size_t count) { return count == 1 ? "" : "s"; };
  text += fmt::format(" ({}), {} epoch{}", format_duration(line.last - line.first), epochs.size(),
                      plural(epochs.size()));
  if (line.has_interval) text += fmt::format(" at {:.1f} s", line.interval);
  text += fmt::format(", {} gap{}", line.gaps.size(), plural(line.gaps.size()));
  const UnsolvedEnds ends = unsolved_ends(context, line);
  if (ends.before_first > 0) text += fmt::format(", {} unsolved at the start", ends.before_first);
  if (ends.after_last > 0) text += fmt::format(", {} unsolved at the end", ends.after_last);
  return text;
}

// Opens the svg element that svg_text closes. It has to run first, since an XML declaration may
// stand only at the very start of a document. xml:space keeps runs of blanks, on which the columns
// of the mono rows depend.
void draw_page(SvgWriter& svg) {
  svg.add(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0:.0f}\" height=\"{1:.0f}\" "
      "viewBox=\"0 0 {0:.0f} {1:.0f}\" font-family=\"DejaVu Sans, Helvetica, Arial, sans-serif\" "
      "font-size=\"12\" xml:space=\"preserve\">\n",
      PAGE_WIDTH, PAGE_HEIGHT);
  // Braces are doubled because this is a format string even without arguments. The panel class
  // paints a white outline under its letters, so that a title stays readable over whatever it
  // crosses.
  svg.add(
      "<style>.grid{{stroke:#d9d9d9;stroke-width:1}}.zero{{stroke:#888;stroke-width:1}}"
      ".gap{{fill:#f4b6b6;fill-opacity:0.6}}.label{{font-size:13px}}"
      ".panel{{font-size:13px;font-weight:bold;stroke:#fff;stroke-width:4;stroke-linejoin:round;"
      "paint-order:stroke}}.small{{font-size:12px}}"
      ".mono{{font-family:'DejaVu Sans Mono',Menlo,Consolas,monospace;font-size:12px}}</style>\n");
  // SVG paints in document order, so the background must precede everything visible.
  svg.add("<rect width=\"{:.0f}\" height=\"{:.0f}\" fill=\"#ffffff\"/>\n", PAGE_WIDTH, PAGE_HEIGHT);
}

void draw_header(SvgWriter& svg, const ReportContext& context,
                 const std::vector<ResultEpoch>& epochs, const Analysis& analysis) {
  // Unlike SvgWriter::text, add does not escape its values, so both lines are escaped here: a
  // station or file name may hold & or <.
  svg.add("<text x=\"{:.1f}\" y=\"30\" font-size=\"18\" font-weight=\"bold\">{}</text>\n",
          PLOT_LEFT, escape_xml(title_text(context)));
  svg.add("<text x=\"{:.1f}\" y=\"52\" font-size=\"13\">{}</text>\n", PLOT_LEFT,
          escape_xml(span_text(context, epochs, analysis)));
}

// The clock pattern follows with_seconds, the flag that also shapes the tick labels in
// draw_time_grid, so title and labels agree.
std::string time_title(const ReportContext& context, const TimeAxis& time) {
  const std::string clock = time.with_seconds ? "hh:mm:ss" : "hh:mm";
  if (context.date) {
    return "GPS time of day (" + clock + "), day 0 = " + tools::date_text(*context.date);
  }
  return "Time since 0h of the reference date (" + clock + ")";
}

// North, east and up: one metres-per-pixel scale for all three, each panel centred on its own
// series so that an offset component does not push the others out of sight.
void draw_component_panels(SvgWriter& svg, const ReportContext& context,
                           const std::vector<double>& times, const Analysis& analysis,
                           const TimeAxis& time, bool dotted) {
  const ComponentStatistics* stats[3] = {&analysis.north, &analysis.east, &analysis.up};
  double half = 0.0;
  // Half the widest range of the three sets the common scale. Ranges of 0.040, 0.030 and 0.100 m
  // give 0.050, with the margin below 0.054, so each panel spans 0.108 m.
  for (const auto* s : stats) half = std::max(half, (s->maximum - s->minimum) / 2.0);
  half *= 1.08;
  if (half < 0.005) half = 0.005;  // constant series: a 1-cm window
  std::vector<double> series[3];
  for (auto& s : series) s.reserve(analysis.offsets.size());
  // Keeps the order of the epochs, because draw_time_panel pairs each series with `times` by
  // index.
  for (const Enu& offset : analysis.offsets) {
    series[0].push_back(offset.north);
    series[1].push_back(offset.east);
    series[2].push_back(offset.up);
  }
  for (int k = 0; k < 3; ++k) {
    TimePanel panel;
    // Clip ids are shared by the whole document. Two panels with one id would leave a series
    // clipped to the wrong rectangle.
    panel.clip_id = fmt::format("panel-{}", k);
    panel.top = FIRST_PANEL_TOP + k * (PANEL_HEIGHT + PANEL_SPACING);
    panel.height = PANEL_HEIGHT;
    // The middle of the extremes, not the mean: centred on its mean, a skewed series could run
    // past the shared half range.
    const double middle = (stats[k]->maximum + stats[k]->minimum) / 2.0;
    // The low value goes to the bottom pixel and the high one to the top, since y grows downwards
    // in SVG.
    panel.values = {middle - half, middle + half, panel.top + PANEL_HEIGHT, panel.top};
    panel.value_step = nice_step(2.0 * half, 5);
    panel.marks_zero = true;
    panel.axis_label = std::string(COMPONENT_NAMES[k]) + " (m)";
    panel.title = fmt::format("{}  mean {:.3f} m, std {:.3f} m", COMPONENT_NAMES[k],
                              for_millimetres(stats[k]->mean), stats[k]->standard_deviation);
    panel.colour = COMPONENT_COLOURS[k];
    panel.dotted = dotted;
    draw_time_panel(svg, context, analysis, time, times, series[k], panel);
  }
}

// The double-difference count, as steps between whole-number grid lines, with the time labels.
void draw_count_panel(SvgWriter& svg, const ReportContext& context,
                      const std::vector<ResultEpoch>& epochs, const std::vector<double>& times,
                      const Analysis& analysis, const TimeAxis& time, bool dotted) {
  TimePanel panel;
  panel.clip_id = "panel-count";
  panel.top = FIRST_PANEL_TOP + 3 * (PANEL_HEIGHT + PANEL_SPACING);
  panel.height = COUNT_PANEL_HEIGHT;
  // One count of room on either side also gives a constant series a window: 7 throughout makes an
  // axis from 6 to 8.
  panel.values = {analysis.fewest_double_differences - 1.0, analysis.most_double_differences + 1.0,
                  panel.top + COUNT_PANEL_HEIGHT, panel.top};
  // Counts from 5 to 12 make an axis from 4 to 13, 9 wide, with a grid line every 2; up to a width
  // of 8 every whole number gets one.
  panel.value_step = panel.values.high - panel.values.low > 8.0 ? 2.0 : 1.0;
  panel.value_label = count_label;
  // Set for this panel alone: the component panels above it share the time axis and go without
  // labels.
  panel.time_labels = true;
  panel.time_title = time_title(context, time);
  panel.axis_label = "count";
  panel.title = "Double differences per epoch";
  panel.colour = "#444";
  panel.stepped = true;
  panel.dotted = dotted;
  std::vector<double> counts;
  counts.reserve(epochs.size());
  for (const ResultEpoch& epoch : epochs) counts.push_back(epoch.double_differences);
  draw_time_panel(svg, context, analysis, time, times, counts, panel);
}

// The block of numbers beside the scatter and the key of its markers.
void draw_numbers_and_key(SvgWriter& svg, const std::vector<ResultEpoch>& epochs,
                          const Analysis& analysis) {
  const double left = SCATTER_LEFT + SCATTER_SIZE + 40.0;
  double y = SCATTER_TOP + 8.0;
  // Writes at the current baseline, then moves y down by 19 px, so the order of the calls is the
  // order on the page. Additions to y between calls leave extra space.
  const auto line = [&](const std::string& text, const char* css_class) {
    svg.text(left, y, fmt::format(" class=\"{}\"", css_class), text);
    y += 19.0;
  };
  line("Offsets from the reference (m)", "panel");
  // The widths 6, 8, 8 and 8 must match those of the rows below, or the headings leave their
  // columns.
  line(fmt::format("{:<6} {:>8} {:>8} {:>8}", "", "mean", "std", "rms"), "mono");
  const ComponentStatistics* rows[3] = {&analysis.north, &analysis.east, &analysis.up};
  for (int k = 0; k < 3; ++k) {
    line(fmt::format("{:<6} {:>8.3f} {:>8.3f} {:>8.3f}", COMPONENT_NAMES[k],
                     for_millimetres(rows[k]->mean), rows[k]->standard_deviation, rows[k]->rms),
         "mono");
  }
  y += 6.0;
  // Both labels are padded to 17 characters, so that the two figures line up in the monospaced
  // font.
  line(fmt::format("95 % horizontal  {:.3f} m", analysis.horizontal_95), "mono");
  line(fmt::format("95 % 3-D         {:.3f} m", analysis.spatial_95), "mono");
  y += 6.0;
  line(fmt::format("Epochs {}, gaps {} ({} missing)", epochs.size(), analysis.time_line.gaps.size(),
                   analysis.time_line.missing),
       "small");
  line(fmt::format("Double differences {} / {} / {} (min/median/max)",
                   analysis.fewest_double_differences, analysis.median_double_differences,
                   analysis.most_double_differences),
       "small");
  // The angles arrive in radians. Nine decimals of a degree are about 0.1 mm on the ground, finer
  // than the height's millimetres.
  const auto position = [](const Geodetic& at) {
    return fmt::format("  {:.9f}, {:.9f}, {:.3f} m", at.latitude * DEGREES_PER_RADIAN,
                       at.longitude * DEGREES_PER_RADIAN, at.height);
  };
  line("Reference: " + analysis.reference.source, "small");
  line(position(analysis.reference.geodetic), "small");
  line("Mean position:", "small");
  line(position(analysis.mean_geodetic), "small");
  // From here y is the baseline of an entry's text, and its symbol is centred 4 or 5 px higher,
  // level with the letters. The symbols repeat the shapes of draw_scatter and draw_gaps and must
  // change with them.
  y += 10.0;
  // The key of the markers.
  svg.add(
      "<path d=\"M{:.1f},{:.1f}h16M{:.1f},{:.1f}v16\" stroke=\"#c0392b\" stroke-width=\"2\"/>\n",
      left, y - 4.0, left + 8.0, y - 12.0);
  svg.text(left + 26.0, y, " class=\"small\"", "reference");
  y += 22.0;
  svg.add("<path d=\"M{:.1f},{:.1f}l6,6l-6,6l-6,-6z\" fill=\"#f1c40f\" stroke=\"#000\"/>\n",
          left + 8.0, y - 10.0);
  svg.text(left + 26.0, y, " class=\"small\"", "mean position");
  y += 22.0;
  svg.line(left, y - 4.0, left + 18.0, y - 4.0,
           " stroke=\"#c0392b\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"");
  svg.text(left + 26.0, y, " class=\"small\"", "95 % of horizontal offsets");
  y += 22.0;
  svg.add("<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"18\" height=\"12\" class=\"gap\"/>\n", left,
          y - 11.0);
  svg.text(left + 26.0, y, " class=\"small\"", "no solution (gap)");
  // Matches the choice in draw_scatter: 3000 epochs are still drawn as dots, 3001 as cells. With
  // these two lines the block ends at y = 1256, above the scatter's bottom edge.
  if (epochs.size() > SCATTER_POINTS) {
    y += 22.0;
    line("Scatter: 2-px cells shaded by the epochs", "small");
    line("in them, on a logarithmic scale", "small");
  }
}

}  // namespace

std::string svg_text(const ReportContext& context, const std::vector<ResultEpoch>& epochs,
                     const Analysis& analysis) {
  // One time per epoch, shared by the four time panels; offsets and counts must have the same
  // length and order.
  std::vector<double> times;
  times.reserve(epochs.size());
  for (const ResultEpoch& epoch : epochs) times.push_back(epoch.time);
  const TimeAxis time = make_time_axis(context, analysis, PLOT_LEFT, PLOT_RIGHT);
  const bool dotted = epochs.size() <= DOTTED_EPOCHS;

  // Each call appends to the same text, so later parts paint over earlier ones where they overlap.
  SvgWriter svg;
  draw_page(svg);
  draw_header(svg, context, epochs, analysis);
  draw_component_panels(svg, context, times, analysis, time, dotted);
  draw_count_panel(svg, context, epochs, times, analysis, time, dotted);
  draw_scatter(svg, analysis, SCATTER_LEFT, SCATTER_TOP, SCATTER_SIZE);
  draw_numbers_and_key(svg, epochs, analysis);
  svg.add("</svg>\n");
  return svg.text();
}

}  // namespace dovra::report
