// Least squares for small dense problems: normal equations accumulated from weighted observation
// rows, Gauss-Jordan inversion in place, and a general matrix product. Every matrix is stored
// column-major: element (r, c), counted from 1, of a matrix with leading dimension L lies at
// array position (c - 1) * L + (r - 1).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace dovra {

// The normal equations N x = U of observations l = a . x + noise with weights p:
// N = sum p a a^T, U = sum p a l, and the weighted square sum of the observations.
//
// The record owns its storage, sized once by make_normal_equations and reused for every
// accumulation (no operation below allocates). Between a reset and the symmetrize step only the
// upper triangle of N (row <= column, diagonal included) is maintained; the lower triangle keeps
// whatever was there before (after an inversion: the previous inverse) and is read by nothing
// until symmetrize overwrites it. After symmetrize N is the full symmetric matrix.
struct NormalEquations {
  std::vector<double> normal_matrix;    // N, n x n, column-major, leading dimension n
  std::vector<double> right_hand_side;  // U, n
  double weighted_square_sum = 0.0;     // sum of p * l * l over the rows added since the reset
  std::int32_t parameter_count = 0;     // n, the order of N and its leading dimension
};

// A record for `parameter_count` parameters, N and U sized and zero.
NormalEquations make_normal_equations(std::int32_t parameter_count);

// Empties the accumulator: the upper triangle of N (diagonal included), U and the weighted square
// sum become zero. The lower triangle of N is left as it is. With n <= 0 only the sum is cleared.
void normal_equations_reset(NormalEquations& equations);

// Adds the observation `observation` with weight `weight` and coefficients a(i) for the
// parameters indices(i), i = 1..m, m = coefficients.size(). The indices count from 1, are
// distinct, ascending and within 1..n, and there are at least m of them: nothing is checked.
// Contributions land in the upper triangle of N only. With m = 0 only the square sum changes.
void normal_equations_add(NormalEquations& equations, std::span<const double> coefficients,
                          double observation, double weight, std::span<const std::int32_t> indices);

// Completes N from its upper triangle: N(r, c) = N(c, r) for every r > c.
void normal_equations_symmetrize(NormalEquations& equations);

// Replaces the n x n column-major matrix (leading dimension n) by its inverse, by Gauss-Jordan
// elimination on the diagonal in natural order, with no row or column exchanges and no test of
// the pivots: correct for any matrix whose successive pivots are all non-zero, symmetric or not.
// A pivot that is exactly zero divides by zero, which ends the run with a floating-point error;
// a small pivot is used as it is.
void invert_in_place(std::span<double> matrix, std::int32_t n);

// C = A B with A of l rows and m columns (leading dimension l), B of m rows and q columns
// (leading dimension m) and C of l rows and q columns (leading dimension l), all column-major.
// Each element of C is set to zero and accumulated in ascending order of the summation index;
// with m = 0 C becomes zero, with l = 0 or q = 0 it is not touched. C must not share storage with
// A or B.
void matrix_multiply(std::span<const double> a, std::span<const double> b, std::span<double> c,
                     std::int32_t l, std::int32_t m, std::int32_t q);

}  // namespace dovra
