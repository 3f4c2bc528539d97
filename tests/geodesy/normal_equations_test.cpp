// Tests of the least-squares kit: accumulation of the normal equations, Gauss-Jordan inversion in
// place, the matrix product, and the division by a zero pivot that ends the run.
#include "geodesy/normal_equations.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ending/process_setup.hpp"
#include "ending/run_end.hpp"

namespace dovra {
namespace {

// Column-major storage of a matrix written row by row.
std::vector<double> column_major(const std::vector<std::vector<double>>& rows) {
  const std::size_t row_count = rows.size();
  // The first row sets the column count, so the other rows must be at least as long. No rows give
  // an empty vector.
  const std::size_t column_count = rows.empty() ? 0 : rows[0].size();
  std::vector<double> stored(row_count * column_count);
  for (std::size_t r = 0; r < row_count; ++r) {
    // Entry (r, c), counted from 0, goes to c * row_count + r: the rows {1, 2, 3} and {4, 5, 6}
    // are stored as 1, 4, 2, 5, 3, 6.
    for (std::size_t c = 0; c < column_count; ++c) stored[c * row_count + r] = rows[r][c];
  }
  return stored;
}

// Parameter numbers count from 1, unlike the vector positions they lead to.
const std::vector<std::int32_t> DENSE_INDICES = {1, 2, 3};

// Four dense rows of weight 1 whose normal matrix has 3 on the diagonal and 2 elsewhere.
void add_example_rows(NormalEquations& equations) {
  // Arguments are the coefficients, the observed value l, the weight p and the parameter numbers.
  // Parameter 1 occurs in the rows with l = 3, 4 and 7, so its right-hand side is 14; likewise 3 +
  // 5 + 7 = 15 and 5 + 4 + 7 = 16. The square sum is 9 + 25 + 16 + 49 = 99.
  normal_equations_add(equations, std::vector<double>{1, 1, 0}, 3.0, 1.0, DENSE_INDICES);
  normal_equations_add(equations, std::vector<double>{0, 1, 1}, 5.0, 1.0, DENSE_INDICES);
  normal_equations_add(equations, std::vector<double>{1, 0, 1}, 4.0, 1.0, DENSE_INDICES);
  normal_equations_add(equations, std::vector<double>{1, 1, 1}, 7.0, 1.0, DENSE_INDICES);
}

// The size check keeps the loop inside both vectors. A failed ASSERT returns from this helper
// only, and the calling test goes on.
void expect_near_all(const std::vector<double>& actual, const std::vector<double>& expected,
                     double tolerance) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t k = 0; k < actual.size(); ++k) {
    EXPECT_NEAR(actual[k], expected[k], tolerance) << "at array position " << k;
  }
}

TEST(NormalEquations, SolvesDenseExample) {
  NormalEquations equations = make_normal_equations(3);
  normal_equations_reset(equations);
  add_example_rows(equations);
  // Adding rows fills the upper triangle only; the inversion below needs the full matrix, so this
  // step must come first.
  normal_equations_symmetrize(equations);
  // Small whole numbers are exact in double, so these sums are compared with EXPECT_EQ, while the
  // sevenths below need a tolerance.
  EXPECT_EQ(equations.normal_matrix, column_major({{3, 2, 2}, {2, 3, 2}, {2, 2, 3}}));
  EXPECT_EQ(equations.right_hand_side, (std::vector<double>{14, 15, 16}));
  EXPECT_EQ(equations.weighted_square_sum, 99.0);

  // The matrix is I + 2J, J being all ones, so its inverse is I - (2/7)J: 5/7 on the diagonal and
  // -2/7 elsewhere.
  invert_in_place(equations.normal_matrix, 3);
  expect_near_all(equations.normal_matrix,
                  column_major({{5.0 / 7, -2.0 / 7, -2.0 / 7},
                                {-2.0 / 7, 5.0 / 7, -2.0 / 7},
                                {-2.0 / 7, -2.0 / 7, 5.0 / 7}}),
                  1e-15);

  // The -1 filling would show in the result if the product added to its output instead of
  // replacing it. First entry: (5 * 14 - 2 * 15 - 2 * 16) / 7 = 8/7.
  std::vector<double> solution(3, -1.0);
  matrix_multiply(equations.normal_matrix, equations.right_hand_side, solution, 3, 3, 1);
  expect_near_all(solution, {8.0 / 7, 15.0 / 7, 22.0 / 7}, 4e-15);
  EXPECT_EQ(equations.right_hand_side, (std::vector<double>{14, 15, 16}));
}

TEST(NormalEquations, SparseRowTouchesOnlyItsParametersInUpperTriangle) {
  NormalEquations equations = make_normal_equations(3);
  normal_equations_reset(equations);
  // Coefficient k belongs to the parameter named by index k, so -1 is for parameter 3. With w =
  // 0.5 * 1, the right-hand side gets 2 * 0.5 = 1 and -1 * 0.5 = -0.5, and the square sum 0.5 * 1
  // = 0.5.
  normal_equations_add(equations, std::vector<double>{2, -1}, 1.0, 0.5,
                       std::vector<std::int32_t>{1, 3});
  // N(1, 1) = 2, N(1, 3) = -1 at array position 6, N(3, 3) = 0.5; N(3, 1) stays 0.
  EXPECT_EQ(equations.normal_matrix, (std::vector<double>{2, 0, 0, 0, 0, 0, -1, 0, 0.5}));
  EXPECT_EQ(equations.right_hand_side, (std::vector<double>{1, 0, -0.5}));
  EXPECT_EQ(equations.weighted_square_sum, 0.5);

  normal_equations_symmetrize(equations);
  EXPECT_EQ(equations.normal_matrix, column_major({{2, 0, -1}, {0, 0, 0}, {-1, 0, 0.5}}));
}

TEST(NormalEquations, EmptyRowChangesOnlyTheSquareSum) {
  NormalEquations equations = make_normal_equations(3);
  normal_equations_reset(equations);
  add_example_rows(equations);
  const NormalEquations before = equations;
  // No coefficients means nothing to add to the matrix or right-hand side, but the square sum
  // still grows by 2 * 3 * 3 = 18.
  normal_equations_add(equations, std::vector<double>{}, 3.0, 2.0, std::vector<std::int32_t>{});
  EXPECT_EQ(equations.normal_matrix, before.normal_matrix);
  EXPECT_EQ(equations.right_hand_side, before.right_hand_side);
  EXPECT_EQ(equations.weighted_square_sum, 99.0 + 18.0);
}

// Results are compared bit for bit, so the products must be formed in the order w = p l,
// Omega += w l, U(k_i) += a_i w, N(k_i, k_j) += p a_j a_i. These values make every other order
// round differently.
TEST(NormalEquations, FormsProductsInTheirFixedOrder) {
  const double p = 0.1, l = 3.0, a_1 = 0.3, a_2 = 0.1;
  // These guards check that the chosen values do tell the orders apart; if two orders rounded
  // alike, the comparisons below would pass for either.
  ASSERT_NE((p * a_2) * a_1, (p * a_1) * a_2);
  ASSERT_NE((p * a_2) * a_1, p * (a_2 * a_1));
  ASSERT_NE(a_1 * (p * l), (a_1 * p) * l);
  ASSERT_NE((p * l) * l, p * (l * l));

  NormalEquations equations = make_normal_equations(2);
  normal_equations_reset(equations);
  normal_equations_add(equations, std::vector<double>{a_1, a_2}, l, p,
                       std::vector<std::int32_t>{1, 2});
  EXPECT_EQ(equations.weighted_square_sum, (p * l) * l);
  EXPECT_EQ(equations.right_hand_side[0], a_1 * (p * l));
  // In a 2 x 2 column-major matrix, position 2 is row 1 of column 2.
  EXPECT_EQ(equations.normal_matrix[2], (p * a_2) * a_1);  // N(1, 2)
}

TEST(NormalEquations, ResetAfterInversionKeepsLowerTriangleUntilSymmetrize) {
  NormalEquations equations = make_normal_equations(3);
  normal_equations_reset(equations);
  add_example_rows(equations);
  normal_equations_symmetrize(equations);
  invert_in_place(equations.normal_matrix, 3);
  // A copy, because the next steps overwrite the matrix and both the leftover triangle and the
  // second inverse are compared with it.
  const std::vector<double> first_inverse = equations.normal_matrix;

  normal_equations_reset(equations);
  // Upper triangle zero, lower triangle still the previous inverse: N(2,1), N(3,1), N(3,2).
  const std::vector<double>& n = equations.normal_matrix;
  // Positions 1, 2 and 5 are the entries below the diagonal. The diagonal itself is cleared with
  // the upper triangle, otherwise the next sums would start from the old inverse.
  EXPECT_EQ(n, (std::vector<double>{0, first_inverse[1], first_inverse[2], 0, 0, first_inverse[5],
                                    0, 0, 0}));
  EXPECT_EQ(equations.right_hand_side, (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(equations.weighted_square_sum, 0.0);

  add_example_rows(equations);
  // Copying the upper triangle down replaces the leftover inverse values; without this the second
  // inversion would start from a mixture of two matrices.
  normal_equations_symmetrize(equations);
  EXPECT_EQ(equations.normal_matrix, column_major({{3, 2, 2}, {2, 3, 2}, {2, 2, 3}}));
  invert_in_place(equations.normal_matrix, 3);
  // Equal input bits must give equal output bits, so this comparison needs no tolerance and shows
  // that nothing of the first solution survives.
  EXPECT_EQ(equations.normal_matrix, first_inverse);
}

// The unsymmetric case would expose a transposed result, which symmetric matrices hide. The pivots
// stay away from zero without row exchanges: 4, 2, 1.5 in the first case and 2, 1, 2.5 in the
// second.
TEST(InvertInPlace, InvertsMatricesWithNonZeroPivots) {
  struct Case {
    std::string name;
    std::vector<std::vector<double>> matrix;
    std::vector<std::vector<double>> inverse;
  };
  const std::vector<Case> cases = {
      {"symmetric",
       {{4, 2, 0}, {2, 3, 1}, {0, 1, 2}},
       {{5.0 / 12, -1.0 / 3, 1.0 / 6},
        {-1.0 / 3, 2.0 / 3, -1.0 / 3},
        {1.0 / 6, -1.0 / 3, 2.0 / 3}}},
      {"not symmetric",
       {{2, 1, 0}, {0, 1, 3}, {1, 0, 1}},
       {{1.0 / 5, -1.0 / 5, 3.0 / 5}, {3.0 / 5, 2.0 / 5, -6.0 / 5}, {-1.0 / 5, 1.0 / 5, 2.0 / 5}}},
      {"1 x 1", {{-8}}, {{-0.125}}},
      {"1 x 1, inexact", {{3}}, {{1.0 / 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto n = static_cast<std::int32_t>(c.matrix.size());
    std::vector<double> a = column_major(c.matrix);
    invert_in_place(a, n);
    expect_near_all(a, column_major(c.inverse), 1e-15);

    // The inverse times the original matrix is the identity.
    std::vector<double> product(a.size(), -1.0);
    matrix_multiply(a, column_major(c.matrix), product, n, n, n);
    std::vector<double> identity(a.size(), 0.0);
    // A diagonal entry has equal row and column, so its position k * n + k is the same in either
    // storage order.
    for (std::int32_t k = 0; k < n; ++k) identity[static_cast<std::size_t>(k * n + k)] = 1.0;
    expect_near_all(product, identity, 1e-15);
  }
}

TEST(MatrixMultiply, MultipliesColumnMajorMatricesOfAnyShape) {
  struct Case {
    std::string name;
    std::int32_t l, m, q;
    std::vector<double> a, b, expected;
  };
  const std::vector<Case> cases = {
      {"2x3 times 3x2", 2, 3, 2, column_major({{1, 2, 3}, {4, 5, 6}}),
       column_major({{7, 8}, {9, 10}, {11, 12}}), column_major({{58, 64}, {139, 154}})},
      {"row times column", 1, 3, 1, {1, 2, 3}, {4, 5, 6}, {32}},
      {"column times row", 3, 1, 2, {1, 2, 3}, {4, 5}, column_major({{4, 5}, {8, 10}, {12, 15}})},
      {"empty inner dimension sets C to zero", 2, 0, 2, {}, {}, {0, 0, 0, 0}},
      {"no rows leave C untouched", 0, 2, 2, {}, {1, 2, 3, 4}, {-1, -1, -1, -1}},
      {"no columns leave C untouched", 2, 2, 0, {1, 2, 3, 4}, {}, {-1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The -1 filling separates entries set to zero from entries never written: an empty inner
    // dimension must turn all four into 0, while no rows or no columns must leave them at -1. The
    // size comes from the expected values because l * q would be 0 in those last two cases.
    std::vector<double> product(c.expected.size(), -1.0);
    matrix_multiply(c.a, c.b, product, c.l, c.m, c.q);
    EXPECT_EQ(product, c.expected);
  }
}

// Called only inside EXPECT_EXIT, which runs it in a child process, so the traps do not stay on
// for the other tests. They must be installed before the inversion, since an untrapped division by
// zero merely yields an infinity or NaN and carries on.
void invert_with_traps(std::vector<std::vector<double>> rows) {
  install_floating_point_traps();
  std::vector<double> a = column_major(rows);
  invert_in_place(a, static_cast<std::int32_t>(rows.size()));
}

TEST(InvertInPlaceDeathTest, ZeroPivotEndsTheRunAsDivisionByZero) {
  struct Case {
    std::string name;
    std::vector<std::vector<double>> matrix;
  };
  const std::vector<Case> cases = {
      {"1 x 1 zero", {{0}}},
      // Invertible, but without row exchanges its first pivot is zero.
      {"zero first pivot", {{0, 1}, {1, 0}}},
      // Singular: the second pivot becomes 2 - 2 * 1 = 0 exactly.
      {"zero second pivot", {{1, 2, 0}, {1, 2, 1}, {0, 1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Passes only if the child exits with status 1 and its error output matches the message; an
    // inversion that simply returns fails the test.
    EXPECT_EXIT(invert_with_traps(c.matrix), ::testing::ExitedWithCode(1),
                "floating-point error: divide by zero");
  }
}

}  // namespace
}  // namespace dovra
