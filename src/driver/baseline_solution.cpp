// The double-difference baseline solution of one epoch.
#include "driver/baseline_solution.hpp"

#include <cfenv>

#include "common/constants.hpp"
#include "geodesy/geodetic.hpp"
#include "records/fixed_writer.hpp"
#include "records/output_layouts.hpp"
#include "ending/run_end.hpp"

namespace dovra {
namespace {

// These numbers count from 1, unlike the zero-based arrays around them.
constexpr std::array<std::int32_t, 3> PARAMETERS = {1, 2, 3};  // station 2's x, y, z

// Absent is at or above the limit here as in the alignment and the file: a value of exactly
// MISSING_VALUE_LIMIT is the file's marker for a missing observation, never a code range.
bool is_absent(double code) { return code >= MISSING_VALUE_LIMIT; }
// The lower bound also protects the division by range in unit_line_of_sight; a NaN range fails the
// comparison and is rejected as well.
bool is_usable(double range) { return range >= MIN_RANGE; }

// Station 2's line of sight to the satellite of `slot` as a unit vector.
Vec3 unit_line_of_sight(const StationGeometry& station_2, std::size_t slot) {
  // Divides without a check of its own, so callers must have passed the slot through usable_slot
  // first.
  const SatelliteGeometry& geometry = station_2.satellites[slot];
  return {geometry.line_of_sight.x / geometry.range, geometry.line_of_sight.y / geometry.range,
          geometry.line_of_sight.z / geometry.range};
}

}  // namespace

void solve_epoch(const EpochData& epoch, const StationSetup& setup, NormalEquations& equations,
                 OutputFile& results) {
  std::string line;
  // When no line is produced, `line` is not written and the results file stays as it was.
  if (solve_epoch_line(epoch, setup, equations, line)) results.write_record(line);
}

APrioriConversion find_a_priori_conversion(const StationSetup& setup) {
  const Vec3& a_priori = geometry_point(setup.stations[1]).cartesian;
  double latitude = 0.0, longitude = 0.0, height = 0.0;
  std::fenv_t environment;
  // Saves the caller's environment, clears the exception flags and turns trapping off, so the
  // flags tested below can come only from this conversion.
  feholdexcept(&environment);
  const bool converts =
      cartesian_to_geodetic(a_priori.x, a_priori.y, a_priori.z, latitude, longitude, height);
  // The flags must be read before fesetenv, which puts the caller's own flags back and discards
  // those raised here.
  const bool raised = fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID) != 0;
  fesetenv(&environment);
  // A raised flag outranks the returned value. UNKNOWN makes solve_epoch_line repeat the
  // conversion in each epoch that gets that far, under the floating-point environment in force
  // there.
  if (raised) return APrioriConversion::UNKNOWN;
  return converts ? APrioriConversion::CONVERTS : APrioriConversion::FAILS;
}

bool solve_epoch_line(const EpochData& epoch, const StationSetup& setup,
                      NormalEquations& equations, std::string& line) {
  if (epoch.reference_slot == NO_REFERENCE) return false;
  const StationObservations& station_1 = epoch.stations[0];
  const StationObservations& station_2 = epoch.stations[1];
  const StationGeometry& geometry_1 = epoch.geometry[0];
  const StationGeometry& geometry_2 = epoch.geometry[1];
  // A satellite counts only if both stations have its code and a usable range, since a double
  // difference needs all four numbers.
  auto usable_slot = [&](std::size_t k) {
    return !is_absent(station_1.l1_code[k]) && !is_absent(station_2.l1_code[k]) &&
           is_usable(geometry_1.satellites[k].range) && is_usable(geometry_2.satellites[k].range);
  };
  // reference_slot counts from 1, so slot 1 is array index 0; NO_REFERENCE has already been turned
  // away above.
  const std::size_t r = static_cast<std::size_t>(epoch.reference_slot - 1);
  if (!usable_slot(r)) return false;

  // The reference satellite's single differences, station 2 minus station 1, are formed once and
  // subtracted from those of every other satellite.
  const double observed_single = station_2.l1_code[r] - station_1.l1_code[r];
  const double computed_single = geometry_2.satellites[r].range - geometry_1.satellites[r].range;
  const Vec3 u_reference = unit_line_of_sight(geometry_2, r);

  std::array<DoubleDifference, MAX_DOUBLE_DIFFERENCES> differences;
  std::int32_t n = 0;
  for (std::size_t j = 0; j < static_cast<std::size_t>(epoch.satellite_count); ++j) {
    // The reference satellite paired with itself would give a row of zeros and add no information.
    if (j == r || !usable_slot(j)) continue;
    n = n + 1;
    // Tested before the entry is stored: a thirteenth difference would have index 12, one past the
    // end of the array.
    if (n > MAX_DOUBLE_DIFFERENCES) stop_with_code(StopCode::TOO_MANY_DOUBLE_DIFFERENCES);
    const double observed = (station_2.l1_code[j] - station_1.l1_code[j]) - observed_single;
    const double computed =
        (geometry_2.satellites[j].range - geometry_1.satellites[j].range) - computed_single;
    const Vec3 u = unit_line_of_sight(geometry_2, j);
    DoubleDifference& entry = differences[static_cast<std::size_t>(n - 1)];
    // For example, single differences of 105 m for the satellite and 100 m for the reference give
    // 5 m observed; if the ranges give 7 m, the misclosure is +2 m.
    entry.misclosure = computed - observed;
    // Moving station 2 toward a satellite shortens the range, so a range's derivative is minus the
    // unit vector. Station 1 is held fixed and contributes nothing; subtracting the reference's
    // derivative leaves the negated difference of the two unit vectors.
    entry.design_row = {-(u.x - u_reference.x), -(u.y - u_reference.y), -(u.z - u_reference.z)};
  }
  // Three unknown coordinates need at least three differences, that is four usable satellites
  // including the reference.
  if (n < MIN_DOUBLE_DIFFERENCES) return false;

  // `equations` is reused from epoch to epoch, so sums left by the previous one must be cleared
  // first.
  normal_equations_reset(equations);
  for (std::int32_t i = 0; i < n; ++i) {
    const DoubleDifference& entry = differences[static_cast<std::size_t>(i)];
    const std::array<double, 3> coefficients = {entry.design_row.x, entry.design_row.y,
                                                entry.design_row.z};
    normal_equations_add(equations, coefficients, entry.misclosure, 1.0, PARAMETERS);
  }
  normal_equations_symmetrize(equations);
  // The inverse takes the place of the normal matrix, so the product below, inverse times
  // right-hand side, is the least-squares correction.
  invert_in_place(equations.normal_matrix, 3);
  std::array<double, 3> correction{};
  matrix_multiply(equations.normal_matrix, equations.right_hand_side, correction, 3, 3, 1);

  const Vec3& a_priori = geometry_point(setup.stations[1]).cartesian;
  double latitude = 0.0, longitude = 0.0, height = 0.0;
  // The a-priori point must convert: the same for every epoch, so found once where it can be.
  switch (setup.a_priori_conversion) {
    case APrioriConversion::CONVERTS: break;
    case APrioriConversion::FAILS: stop_with_code(StopCode::A_PRIORI_CONVERSION);
    // The coordinates found here serve only as a test; the conversion of the corrected position
    // overwrites them.
    case APrioriConversion::UNKNOWN:
      if (!cartesian_to_geodetic(a_priori.x, a_priori.y, a_priori.z, latitude, longitude,
                                 height)) {
        stop_with_code(StopCode::A_PRIORI_CONVERSION);
      }
  }
  // The misclosures are computed minus observed, so the correction is the a-priori error.
  const double x = a_priori.x - correction[0];
  const double y = a_priori.y - correction[1];
  const double z = a_priori.z - correction[2];
  if (!cartesian_to_geodetic(x, y, z, latitude, longitude, height)) {
    stop_with_code(StopCode::CORRECTED_CONVERSION);
  }
  // Angles leave the conversion in radians and are scaled here, so 0.5 becomes about 28.648
  // degrees. The last field is the number of differences, one less than the usable satellites:
  // seven satellites print as 6.
  line = format_fixed_record(RESULT_LINE_LAYOUT, {station_1.epoch_time,
                                                 latitude * DEGREES_PER_RADIAN,
                                                 longitude * DEGREES_PER_RADIAN, height, n});
  return true;
}

}  // namespace dovra
