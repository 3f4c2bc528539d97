// The horizontal scatter of the report's picture: grid, epochs or shaded cells, markers.
#include "scatter_panel.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "plot_scales.hpp"

namespace dovra::report {

namespace {

constexpr double SCATTER_CELL = 2.0;  // px, the side of a cell of a long file's scatter

// Every epoch as a translucent dot.
void draw_epochs(SvgWriter& svg, const Analysis& analysis, const Axis& x_axis, const Axis& y_axis) {
  PathData dots;
  for (const Enu& offset : analysis.offsets) dots.dot(x_axis(offset.east), y_axis(offset.north));
  svg.path(dots.data(),
           " stroke=\"#1f5fa8\" stroke-opacity=\"0.55\" stroke-width=\"4\" "
           "stroke-linecap=\"round\"");
}

// Occupied cells shaded by how many epochs fall in them: four levels.
void draw_cells(SvgWriter& svg, const Analysis& analysis, const Axis& x_axis, const Axis& y_axis) {
  const double left = x_axis.pixel_low;
  const double top = y_axis.pixel_high;
  std::map<std::pair<int, int>, std::size_t> cells;
  for (const Enu& offset : analysis.offsets) {
    const auto column = static_cast<int>(std::floor((x_axis(offset.east) - left) / SCATTER_CELL));
    const auto row = static_cast<int>(std::floor((y_axis(offset.north) - top) / SCATTER_CELL));
    ++cells[{column, row}];
  }
  // Four shades on a logarithmic scale of the epochs per cell, up to the fullest cell, so
  // the core of a long session does not drown in one colour.
  std::size_t fullest = 1;
  for (const auto& cell : cells) fullest = std::max(fullest, cell.second);
  static const char* const LEVEL_COLOURS[4] = {"#b8cfec", "#7aa3d6", "#3a71b8", "#0e3a7a"};
  PathData data[4];
  for (const auto& [cell, count] : cells) {
    const double share =
        std::log(static_cast<double>(count)) / std::log(static_cast<double>(fullest) + 1.0);
    const int level = std::clamp(static_cast<int>(share * 4.0), 0, 3);
    data[level].cell(left + cell.first * SCATTER_CELL, top + cell.second * SCATTER_CELL);
  }
  for (int level = 0; level < 4; ++level) {
    if (!data[level].empty()) {
      svg.path(data[level].data(), std::string(" fill=\"") + LEVEL_COLOURS[level] + "\"");
    }
  }
}

}  // namespace

void draw_scatter(SvgWriter& svg, const Analysis& analysis, double left, double top, double size) {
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
  const Axis x_axis{east_middle - half, east_middle + half, left, left + size};
  const Axis y_axis{north_middle - half, north_middle + half, top + size, top};
  const double step = nice_step(2.0 * half, 6);
  svg.clip_rect("scatter-clip", left, top, size, size);
  for (const double east : ticks(x_axis.low, x_axis.high, step)) {
    const double x = x_axis(east);
    svg.line(x, top, x, top + size, east == 0.0 ? " class=\"zero\"" : " class=\"grid\"");
    svg.text(x, top + size + 16.0, " text-anchor=\"middle\"", tick_label(east, step));
  }
  for (const double north : ticks(y_axis.low, y_axis.high, step)) {
    const double y = y_axis(north);
    svg.line(left, y, left + size, y, north == 0.0 ? " class=\"zero\"" : " class=\"grid\"");
    svg.text(left - 6.0, y + 4.0, " text-anchor=\"end\"", tick_label(north, step));
  }
  svg.open_clipped_group("scatter-clip");
  if (analysis.offsets.size() <= SCATTER_POINTS) {
    draw_epochs(svg, analysis, x_axis, y_axis);
  } else {
    draw_cells(svg, analysis, x_axis, y_axis);
  }
  svg.close_group();
  // The reference (cross), the mean (diamond) and the 95 % circle about the reference.
  const double x0 = x_axis(0.0);
  const double y0 = y_axis(0.0);
  const double radius_pixels = radius / (x_axis.high - x_axis.low) * size;
  svg.circle(x0, y0, radius_pixels, " fill=\"none\" stroke=\"#fff\" stroke-width=\"4\"");
  svg.circle(x0, y0, radius_pixels,
             " fill=\"none\" stroke=\"#c0392b\" stroke-width=\"2\" stroke-dasharray=\"6 4\"");
  svg.add("<path d=\"M{:.1f},{:.1f}l6,6l-6,6l-6,-6z\" fill=\"#f1c40f\" stroke=\"#000\"/>\n",
          x_axis(analysis.east.mean), y_axis(analysis.north.mean) - 6.0);
  svg.add(
      "<path d=\"M{:.1f},{:.1f}h16M{:.1f},{:.1f}v16\" stroke=\"#c0392b\" stroke-width=\"2\"/>\n",
      x0 - 8.0, y0, x0, y0 - 8.0);
  svg.rect(left, top, size, size, " fill=\"none\" stroke=\"#333\"");
  svg.text(left, top - 10.0, " class=\"panel\"",
           "Horizontal offsets (equal scales, grid every " + tick_label(step, step) + " m)");
  svg.text(left + size / 2.0, top + size + 36.0, " text-anchor=\"middle\" class=\"label\"",
           "East (m)");
  svg.vertical_label(left - 62.0, top + size / 2.0, "North (m)");
}

}  // namespace dovra::report
