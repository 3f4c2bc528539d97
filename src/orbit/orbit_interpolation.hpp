// Nine-point Lagrange interpolation of tabulated satellite positions and clocks.
#pragma once

#include <array>
#include <cstdint>

#include "common/vec3.hpp"
#include "orbit/orbit_table.hpp"

namespace dovra {

// Rows of the window before its middle row: a window starts four rows before the row nearest to
// the abscissa, where the table allows.
constexpr std::int32_t ORBIT_WINDOW_OFFSET = 4;

// Nine-point Lagrange denominators in node order 0..8: the product of (i - j) over the nodes
// j != i, divided by 24 (the common factor 1/24 is applied once at the end of an evaluation).
constexpr std::array<double, ORBIT_WINDOW_SIZE> LAGRANGE_DENOMINATORS = {
    1680.0, -210.0, 60.0, -30.0, 24.0, -30.0, 60.0, -210.0, 1680.0};

// Half-width of the node shortcut, in units of the row spacing: an abscissa this close to a node
// takes the node's tabulated value unchanged.
constexpr double NODE_TOLERANCE = 1e-13;

// Position (metres, frame of the SP3 file) and clock offset (seconds) of `satellite` at TimeTag
// `t`, by the nine-point Lagrange polynomial through the window of nine rows around t. Returns
// false, leaving both outputs untouched, when the satellite is outside 1..32, when
// its row-1 position lies within 0.1 m of the geocentre (x1^2 + y1^2 + z1^2 <= 0.01 m^2: no
// data), when t lies outside [first_time, last_time], or when the position of a row of the
// window lies there too (an absent entry, or a position line of zeros, whatever its clock). Nothing outside the table is read.
// Stops the run with 88998 when the abscissa falls on a node outside the window, which only a
// table spanning more than its rows' spacing allows.
bool interpolate_orbit(std::int32_t satellite, double t, const OrbitTable& table, Vec3& position,
                       double& clock);

// The Lagrange polynomial of degree 8 through (i, f[i]), i = 0..8, evaluated at `xi` in the
// product form P(xi) x sum f[i] / (DEN[i] x (xi - i)) / 24. Within NODE_TOLERANCE of a node n
// the result is f[n] itself; stops the run with 88998 when that node is outside 0..8.
double lagrange_nine_point(double xi, const double* f);

}  // namespace dovra
