// The horizontal scatter of the report's picture: east against north on equal scales, with the
// reference, the mean and the circle holding 95 % of the horizontal offsets.
#pragma once

#include <cstddef>

#include "analysis.hpp"
#include "svg_writer.hpp"

namespace dovra::report {

// Up to this many epochs the scatter draws every epoch; beyond, it draws occupied 2-px cells.
constexpr std::size_t SCATTER_POINTS = 3000;

// Draws the scatter into the square of `size` px with its top left corner at (left, top).
void draw_scatter(SvgWriter& svg, const Analysis& analysis, double left, double top, double size);

}  // namespace dovra::report
