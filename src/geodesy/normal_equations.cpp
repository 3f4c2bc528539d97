// Normal-equation accumulation, Gauss-Jordan inversion in place and matrix product, column-major.
#include "geodesy/normal_equations.hpp"

#include <cstddef>

namespace dovra {
namespace {

// Array position of element (row, column), both counted from 1, of a column-major matrix with
// leading dimension `leading`.
std::size_t at(std::int32_t row, std::int32_t column, std::int32_t leading) {
  return static_cast<std::size_t>(column - 1) * static_cast<std::size_t>(leading) +
         static_cast<std::size_t>(row - 1);
}

}  // namespace

NormalEquations make_normal_equations(std::int32_t parameter_count) {
  NormalEquations equations;
  const std::size_t n = parameter_count > 0 ? static_cast<std::size_t>(parameter_count) : 0;
  equations.normal_matrix.assign(n * n, 0.0);
  equations.right_hand_side.assign(n, 0.0);
  equations.parameter_count = parameter_count;
  return equations;
}

void normal_equations_reset(NormalEquations& equations) {
  const std::int32_t n = equations.parameter_count;
  double* normal = equations.normal_matrix.data();
  for (std::int32_t c = 1; c <= n; ++c) {
    for (std::int32_t r = 1; r <= c; ++r) normal[at(r, c, n)] = 0.0;
  }
  for (std::int32_t r = 1; r <= n; ++r) equations.right_hand_side[at(r, 1, n)] = 0.0;
  equations.weighted_square_sum = 0.0;
}

void normal_equations_add(NormalEquations& equations, std::span<const double> coefficients,
                          double observation, double weight,
                          std::span<const std::int32_t> indices) {
  const std::int32_t n = equations.parameter_count;
  const auto m = static_cast<std::int32_t>(coefficients.size());
  double* normal = equations.normal_matrix.data();
  double* rhs = equations.right_hand_side.data();
  const double w = weight * observation;
  equations.weighted_square_sum = equations.weighted_square_sum + w * observation;
  for (std::int32_t i = 1; i <= m; ++i) {
    const double a_i = coefficients[static_cast<std::size_t>(i - 1)];
    const std::int32_t k_i = indices[static_cast<std::size_t>(i - 1)];
    rhs[k_i - 1] = rhs[k_i - 1] + a_i * w;
    for (std::int32_t j = i; j <= m; ++j) {
      const double a_j = coefficients[static_cast<std::size_t>(j - 1)];
      const std::int32_t k_j = indices[static_cast<std::size_t>(j - 1)];
      // p * a_j * a_i, left to right: the weight meets the later coefficient first.
      normal[at(k_i, k_j, n)] = normal[at(k_i, k_j, n)] + weight * a_j * a_i;
    }
  }
}

void normal_equations_symmetrize(NormalEquations& equations) {
  const std::int32_t n = equations.parameter_count;
  double* normal = equations.normal_matrix.data();
  for (std::int32_t c = 1; c <= n; ++c) {
    for (std::int32_t r = c; r <= n; ++r) normal[at(r, c, n)] = normal[at(c, r, n)];
  }
}

void invert_in_place(std::span<double> matrix, std::int32_t n) {
  double* a = matrix.data();
  for (std::int32_t k = 1; k <= n; ++k) {
    // No pivot search and no test: an exactly zero pivot ends the run as a division by zero.
    const double p = 1.0 / a[at(k, k, n)];
    a[at(k, k, n)] = p;
    // Rows other than k change only their own elements, so the pivot row is still as it was
    // before this pivot when every row reads it.
    for (std::int32_t i = 1; i <= n; ++i) {
      if (i == k) continue;
      const double f = a[at(i, k, n)] * p;
      a[at(i, k, n)] = f;
      for (std::int32_t j = 1; j <= n; ++j) {
        if (j == k) continue;
        a[at(i, j, n)] = a[at(i, j, n)] - a[at(k, j, n)] * f;
      }
    }
    for (std::int32_t j = 1; j <= n; ++j) {
      if (j == k) continue;
      a[at(k, j, n)] = -a[at(k, j, n)] * p;
    }
  }
}

void matrix_multiply(std::span<const double> a, std::span<const double> b, std::span<double> c,
                     std::int32_t l, std::int32_t m, std::int32_t q) {
  for (std::int32_t i = 1; i <= l; ++i) {
    for (std::int32_t j = 1; j <= q; ++j) {
      double sum = 0.0;
      for (std::int32_t s = 1; s <= m; ++s) sum = sum + a[at(i, s, l)] * b[at(s, j, m)];
      c[at(i, j, l)] = sum;
    }
  }
}

}  // namespace dovra
