// The report's picture: one self-contained SVG (no scripts, fonts or linked files) with north,
// east and up against time in three panels of one scale, the double-difference count against
// time, and the horizontal scatter with its 95 % circle. Drawing is decimated to the pixel
// columns (minimum and maximum per column keep the envelope); the statistics are not.
#pragma once

#include <string>
#include <vector>

#include "analysis.hpp"

namespace dovra::report {

std::string svg_text(const ReportContext& context, const std::vector<ResultEpoch>& epochs,
                     const Analysis& analysis);

}  // namespace dovra::report
