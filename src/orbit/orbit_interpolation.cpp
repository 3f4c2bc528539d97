// Nine-point Lagrange interpolation in the orbit table.
#include "orbit/orbit_interpolation.hpp"

#include <cmath>
#include <cstddef>

#if defined(__x86_64__)
#include <immintrin.h>
#define DOVRA_X86_VECTORS 1
#endif

#include "records/real_to_integer.hpp"
#include "ending/run_end.hpp"

namespace dovra {
namespace {

// The double nearest to 1/24; the common factor of the denominators, applied once at the end.
constexpr double ONE_TWENTY_FOURTH = 0.041666666666666664;
static_assert(ONE_TWENTY_FOURTH == 1.0 / 24.0);

bool is_at_geocentre(double x, double y, double z) {
  return x * x + y * y + z * z <= ABSENT_POSITION_SQUARED;
}

// The node index `xi` falls on, or -1 when it lies between nodes. Stops for a node outside 0..8.
std::int32_t node_at(double xi) {
  std::int32_t n = round_to_nearest(xi);
  if (std::fabs(xi - static_cast<double>(n)) > NODE_TOLERANCE) return -1;
  if (n < 0 || n > ORBIT_WINDOW_SIZE - 1) stop_with_code(StopCode::NODE_OUTSIDE_WINDOW);
  return n;
}

// What one evaluation shares between the quantities of a window: the product P of the
// differences and the nine divisors DEN[i] x (xi - i). Formed exactly as a single evaluation
// forms them, so every quantity gets the same bits as lagrange_nine_point would give it.
struct LagrangeTerms {
  double product = 1.0;
  double divisors[ORBIT_WINDOW_SIZE];

  explicit LagrangeTerms(double xi) {
    for (std::int32_t i = 0; i < ORBIT_WINDOW_SIZE; ++i) {
      double d = xi - static_cast<double>(i);
      product = product * d;
      divisors[i] = LAGRANGE_DENOMINATORS[static_cast<std::size_t>(i)] * d;
    }
  }

  double evaluate(const double* f) const {
    double sum = 0.0;
    for (std::int32_t i = 0; i < ORBIT_WINDOW_SIZE; ++i) sum = sum + f[i] / divisors[i];
    return (sum * product) * ONE_TWENTY_FOURTH;
  }

  // The four quantities of a window at once, each with exactly the operations of evaluate, in
  // its order: one quantity per vector lane, and every lane rounds as the scalar operation does
  // (IEEE division, addition and multiplication; nothing fused). With AVX all four share one
  // register, otherwise two SSE2 registers hold two each.
  void evaluate_window(const OrbitTable& table, std::size_t window, Vec3& position,
                       double& clock) const {
#if defined(DOVRA_X86_VECTORS)
    static const bool has_avx = __builtin_cpu_supports("avx");
    if (has_avx) {
      evaluate_window_avx(table, window, position, clock);
      return;
    }
    const double* x = &table.x[window];
    const double* y = &table.y[window];
    const double* z = &table.z[window];
    const double* c = &table.clock[window];
    __m128d sum_xy = _mm_setzero_pd();
    __m128d sum_zc = _mm_setzero_pd();
    for (std::int32_t i = 0; i < ORBIT_WINDOW_SIZE; ++i) {
      const __m128d divisor = _mm_set1_pd(divisors[i]);
      sum_xy = _mm_add_pd(sum_xy, _mm_div_pd(_mm_set_pd(y[i], x[i]), divisor));
      sum_zc = _mm_add_pd(sum_zc, _mm_div_pd(_mm_set_pd(c[i], z[i]), divisor));
    }
    const __m128d p = _mm_set1_pd(product);
    const __m128d k = _mm_set1_pd(ONE_TWENTY_FOURTH);
    alignas(16) double xy[2];
    alignas(16) double zc[2];
    _mm_store_pd(xy, _mm_mul_pd(_mm_mul_pd(sum_xy, p), k));
    _mm_store_pd(zc, _mm_mul_pd(_mm_mul_pd(sum_zc, p), k));
    position = {xy[0], xy[1], zc[0]};
    clock = zc[1];
#else
    position.x = evaluate(&table.x[window]);
    position.y = evaluate(&table.y[window]);
    position.z = evaluate(&table.z[window]);
    clock = evaluate(&table.clock[window]);
#endif
  }

#if defined(DOVRA_X86_VECTORS)
  __attribute__((target("avx"))) void evaluate_window_avx(const OrbitTable& table,
                                                          std::size_t window, Vec3& position,
                                                          double& clock) const {
    const double* x = &table.x[window];
    const double* y = &table.y[window];
    const double* z = &table.z[window];
    const double* c = &table.clock[window];
    __m256d sum = _mm256_setzero_pd();
    for (std::int32_t i = 0; i < ORBIT_WINDOW_SIZE; ++i) {
      const __m256d f = _mm256_set_pd(c[i], z[i], y[i], x[i]);
      sum = _mm256_add_pd(sum, _mm256_div_pd(f, _mm256_set1_pd(divisors[i])));
    }
    alignas(32) double result[4];
    _mm256_store_pd(result, _mm256_mul_pd(_mm256_mul_pd(sum, _mm256_set1_pd(product)),
                                          _mm256_set1_pd(ONE_TWENTY_FOURTH)));
    position = {result[0], result[1], result[2]};
    clock = result[3];
  }
#endif
};


}  // namespace

double lagrange_nine_point(double xi, const double* f) {
  std::int32_t node = node_at(xi);
  if (node >= 0) return f[node];
  return LagrangeTerms(xi).evaluate(f);
}

bool interpolate_orbit(std::int32_t satellite, double t, const OrbitTable& table, Vec3& position,
                       double& clock) {
  // Satellite numbers come from the observation file unchecked; one without a column has no data.
  // A table with fewer rows than a window has never been loaded.
  if (satellite < 1 || satellite > ORBIT_MAX_SATELLITES) return false;
  if (table.row_stride < ORBIT_WINDOW_SIZE) return false;

  const std::size_t column = orbit_cell(table, 1, satellite);
  if (is_at_geocentre(table.x[column], table.y[column], table.z[column])) return false;
  if (t < table.first_time || t > table.last_time) return false;

  const std::int32_t nearest_row = round_to_nearest((t - table.first_time) / table.interval) + 1;
  std::int32_t k0 = nearest_row - ORBIT_WINDOW_OFFSET;
  double t0 = 0.0;
  if (k0 < 1) {
    k0 = 1;
    t0 = table.first_time;
  } else if (k0 > table.last_window_row) {
    k0 = table.last_window_row;
    t0 = table.last_window_time;
  } else {
    t0 = table.first_time + static_cast<double>(k0 - 1) * table.interval;
  }

  const std::size_t window = column + static_cast<std::size_t>(k0 - 1);
  // A row without a position (no position line filled it, or its line gave x, y and z as zero,
  // whatever its clock) would put the satellite at the geocentre in the polynomial, thousands of
  // kilometres off; the satellite is left out instead.
  for (std::int32_t i = 0; i < ORBIT_WINDOW_SIZE; ++i) {
    if (table.has_position[window + static_cast<std::size_t>(i)] == 0) return false;
  }

  const double xi = (t - t0) / table.interval;
  if (std::int32_t node = node_at(xi); node >= 0) {
    const std::size_t cell = window + static_cast<std::size_t>(node);
    position = {table.x[cell], table.y[cell], table.z[cell]};
    clock = table.clock[cell];
    return true;
  }
  LagrangeTerms(xi).evaluate_window(table, window, position, clock);
  return true;
}

}  // namespace dovra
