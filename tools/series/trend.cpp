// Least squares of the trend model, its outlier rule and its evaluation.
#include "trend.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace dovra::series {

namespace {

// Fits offset and velocity, with seasonal terms on request, to three components at once and sets
// outlying days aside. fit_trend repeats two steps: fit_used_days solves the normal equations for
// the days in use and stores all residuals, then days_within_thresholds judges every day by them.
// The loop ends when the set of days no longer changes, when too few would remain, or at the
// iteration limit. All three components share one set of days, hence one normal matrix and one
// factor. Dates must ascend, since the first is the time origin.
constexpr std::size_t LINEAR_PARAMETERS = 2;
constexpr std::size_t SEASONAL_PARAMETERS = 6;

// The model's partial derivatives at `days` after the first day.
std::vector<double> design_row(double days, std::size_t parameters) {
  // The column order defines the parameters: offset, velocity, annual cosine and sine, semi-annual
  // cosine and sine. Other code reads them by these indexes.
  std::vector<double> row(parameters);
  row[0] = 1.0;
  // Time in years makes the second parameter a rate per year.
  row[1] = days / DAYS_PER_YEAR;
  if (parameters == SEASONAL_PARAMETERS) {
    const double omega = 2.0 * std::numbers::pi / DAYS_PER_YEAR;  // rad/day
    row[2] = std::cos(omega * days);
    row[3] = std::sin(omega * days);
    row[4] = std::cos(2.0 * omega * days);
    row[5] = std::sin(2.0 * omega * days);
  }
  return row;
}

// The lower Cholesky factor of the symmetric positive definite `matrix` (n x n, row-major), in
// place; false when it is not positive definite (the days do not determine the parameters).
bool cholesky(std::vector<double>& matrix, std::size_t n) {
  for (std::size_t j = 0; j < n; ++j) {
    double diagonal = matrix[j * n + j];
    for (std::size_t k = 0; k < j; ++k) diagonal -= matrix[j * n + k] * matrix[j * n + k];
    // Written as a negation so that a NaN is refused too.
    if (!(diagonal > 0.0)) return false;
    const double root = std::sqrt(diagonal);
    matrix[j * n + j] = root;
    for (std::size_t i = j + 1; i < n; ++i) {
      double value = matrix[i * n + j];
      for (std::size_t k = 0; k < j; ++k) value -= matrix[i * n + k] * matrix[j * n + k];
      // Only the lower triangle is replaced; the upper one keeps its old values, and
      // cholesky_solve does not read it.
      matrix[i * n + j] = value / root;
    }
  }
  return true;
}

// Solves L L^T x = b with the factor of cholesky().
std::vector<double> cholesky_solve(const std::vector<double>& factor, std::size_t n,
                                   std::vector<double> b) {
  // Forward substitution with L, then backward with its transpose, read from the lower triangle by
  // swapping the indexes.
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = 0; k < i; ++k) b[i] -= factor[i * n + k] * b[k];
    b[i] /= factor[i * n + i];
  }
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t k = i + 1; k < n; ++k) b[i] -= factor[k * n + i] * b[k];
    b[i] /= factor[i * n + i];
  }
  return b;
}

// Works on its own copy, as nth_element reorders the values; they must not be empty.
double median(std::vector<double> values) {
  const std::size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle),
                   values.end());
  const double upper = values[middle];
  if (values.size() % 2 == 1) return upper;
  // Everything before `middle` is now no larger than `upper`, so its maximum is the other middle
  // value: 4, 1, 3, 2 gives 3 and 2, hence 2.5.
  const double lower =
      *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle));
  return 0.5 * (lower + upper);
}

// One least-squares fit of all three components to the days marked in `used`.
bool fit_used_days(std::span<const std::int64_t> mjd, std::span<const std::array<double, 3>> values,
                   const std::vector<bool>& used, Trend& trend) {
  const std::size_t p = trend.seasonal ? SEASONAL_PARAMETERS : LINEAR_PARAMETERS;
  std::vector<double> normal(p * p, 0.0);
  std::array<std::vector<double>, 3> right;
  right.fill(std::vector<double>(p, 0.0));
  int n = 0;
  for (std::size_t d = 0; d < mjd.size(); ++d) {
    if (!used[d]) continue;
    ++n;
    const auto row = design_row(static_cast<double>(mjd[d] - trend.first_day), p);
    for (std::size_t i = 0; i < p; ++i) {
      for (std::size_t j = 0; j < p; ++j) normal[i * p + j] += row[i] * row[j];
      for (int c = 0; c < 3; ++c) right[c][i] += row[i] * values[d][c];
    }
  }
  // From here on `normal` holds the factor, which serves the velocity's cofactor and all three
  // components.
  if (!cholesky(normal, p)) return false;
  // The velocity's element of the inverse normal matrix: the second component of N^-1 e_1.
  std::vector<double> unit(p, 0.0);
  unit[1] = 1.0;
  const double velocity_cofactor = cholesky_solve(normal, p, unit)[1];
  trend.used_days = n;
  for (int c = 0; c < 3; ++c) {
    ComponentFit& fit = trend.components[c];
    // Must precede the residuals, because trend_value reads these parameters.
    fit.parameters = cholesky_solve(normal, p, right[c]);
    double squares = 0.0;
    for (std::size_t d = 0; d < mjd.size(); ++d) {
      const double r = values[d][c] - trend_value(trend, c, static_cast<double>(mjd[d]));
      // Days not in use get residuals too, so that a later round can take them back; only the used
      // ones count in the sum.
      trend.residuals[d][c] = r;
      if (used[d]) squares += r * r;
    }
    // The RMS divides by the number of days, the sigma below by the days beyond the parameters.
    // Two days and a linear trend leave none, so the sigma is NaN.
    fit.rms = std::sqrt(squares / n);
    // Without redundancy (as many days as parameters) the scatter says nothing.
    const std::size_t redundancy = static_cast<std::size_t>(n) - p;
    fit.velocity_sigma =
        redundancy > 0 ? std::sqrt(squares / static_cast<double>(redundancy) * velocity_cofactor)
                       : std::numeric_limits<double>::quiet_NaN();
    if (trend.seasonal) {
      // A cosine term of 3 mm and a sine term of 4 mm make one wave of amplitude 5 mm.
      fit.annual_amplitude = std::hypot(fit.parameters[2], fit.parameters[3]);
      fit.semiannual_amplitude = std::hypot(fit.parameters[4], fit.parameters[5]);
    }
  }
  return true;
}

// The days within the outlier rule's thresholds of the residuals of `trend`; sets each
// component's threshold.
std::vector<bool> days_within_thresholds(const std::vector<bool>& used, Trend& trend) {
  // One component beyond its threshold is enough to drop the day from all three.
  std::vector<bool> within(used.size(), true);
  for (int c = 0; c < 3; ++c) {
    std::vector<double> residuals;
    for (std::size_t d = 0; d < used.size(); ++d) {
      // Centre and spread come from the used days alone, so days already set aside cannot widen
      // the threshold, though they are tested against it below.
      if (used[d]) residuals.push_back(trend.residuals[d][c]);
    }
    const double centre = median(residuals);
    for (double& r : residuals) r = std::fabs(r - centre);
    // The floor matters when the fit is almost exact: the median deviation nears zero, and tiny
    // residuals would otherwise count as outliers.
    const double threshold =
        std::max(OUTLIER_LIMIT * MAD_SCALE * median(residuals), OUTLIER_THRESHOLD_FLOOR);
    trend.components[c].outlier_threshold = threshold;
    for (std::size_t d = 0; d < used.size(); ++d) {
      if (std::fabs(trend.residuals[d][c] - centre) > threshold) within[d] = false;
    }
  }
  return within;
}

}  // namespace

// The number of stored parameters selects the linear or the seasonal model. `mjd` may be
// fractional, as when the curve is drawn between days.
double trend_value(const Trend& trend, int component, double mjd) {
  const auto& parameters = trend.components[component].parameters;
  const auto row = design_row(mjd - static_cast<double>(trend.first_day), parameters.size());
  double value = 0.0;
  for (std::size_t i = 0; i < parameters.size(); ++i) value += row[i] * parameters[i];
  return value;
}

std::optional<Trend> fit_trend(std::span<const std::int64_t> mjd,
                               std::span<const std::array<double, 3>> values, bool seasonal,
                               std::string& why) {
  const std::size_t p = seasonal ? SEASONAL_PARAMETERS : LINEAR_PARAMETERS;
  if (mjd.size() < 2) {
    why = "a trend needs at least two days";
    return std::nullopt;
  }
  // Six parameters plus one day, so that the scatter can still be estimated.
  if (seasonal && mjd.size() < SEASONAL_PARAMETERS + 1) {
    why = "a trend with annual and semi-annual terms needs at least seven days";
    return std::nullopt;
  }
  if (seasonal && mjd.back() - mjd.front() < SEASONAL_MIN_SPAN) {
    why = "a trend with annual and semi-annual terms needs days spanning at least a year";
    return std::nullopt;
  }
  Trend trend;
  trend.first_day = mjd.front();
  trend.seasonal = seasonal;
  trend.residuals.assign(mjd.size(), {0.0, 0.0, 0.0});
  std::vector<bool> used(mjd.size(), true);
  for (;;) {
    if (!fit_used_days(mjd, values, used, trend)) {
      why = "the days do not determine the trend's parameters";
      return std::nullopt;
    }
    ++trend.iterations;
    const std::vector<bool> within = days_within_thresholds(used, trend);
    // The fit already rests on exactly these days, so another round would change nothing.
    if (within == used) break;
    // Refuses a set without redundancy, fewer than three days for a linear trend, and keeps the
    // current fit.
    if (static_cast<std::size_t>(std::count(within.begin(), within.end(), true)) < p + 1) break;
    // Stops before `used` is replaced, so the parameters still belong to the set of days that is
    // reported.
    if (trend.iterations == MAX_OUTLIER_ITERATIONS) {
      trend.converged = false;
      break;
    }
    used = within;
  }
  trend.outlier.resize(used.size());
  // Taken from `used`, not from the last `within`: a day is flagged exactly when the final fit
  // left it out.
  for (std::size_t d = 0; d < used.size(); ++d) trend.outlier[d] = !used[d];
  return trend;
}

}  // namespace dovra::series
