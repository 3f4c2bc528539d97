// The double-difference solution of one prepared epoch: station 2's position, written as one
// result line.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/vec3.hpp"
#include "driver/epoch_preparation.hpp"
#include "driver/station_setup.hpp"
#include "geodesy/normal_equations.hpp"
#include "records/record_files.hpp"

namespace dovra {

constexpr std::int32_t MAX_DOUBLE_DIFFERENCES = 12;
constexpr std::int32_t MIN_DOUBLE_DIFFERENCES = 3;
constexpr double MIN_RANGE = 0.01;  // m; a geometry range below it is not usable

// One double difference: station 2 minus station 1, satellite minus reference satellite.
struct DoubleDifference {
  double misclosure = 0.0;  // m, computed minus observed
  Vec3 design_row;          // derivatives by station 2's x, y, z
};

// Solves `epoch` for station 2's position by one least-squares step from its a-priori position
// (the geometry point of `setup`'s station 2) and writes the result line to `results`: station
// 1's grid time, latitude and longitude in degrees, height in metres, the number of double
// differences. Writes nothing for an epoch without a usable reference satellite or with fewer
// than three double differences. A code value at or above MISSING_VALUE_LIMIT is absent; a
// range below MIN_RANGE is not usable. `equations` (three parameters) is scratch storage.
// Stops: 39483 for more than twelve double differences, 90430 and 90431 when the a-priori or the
// corrected position has no geodetic conversion. A singular normal matrix ends the run with the
// floating-point error.
void solve_epoch(const EpochData& epoch, const StationSetup& setup, NormalEquations& equations,
                 OutputFile& results);

// Finds once whether station 2's a-priori position converts, for every epoch's solution: with
// the floating-point traps held and the caller's floating-point environment restored after, so
// that nothing ends here; UNKNOWN when the conversion raised an exception.
APrioriConversion find_a_priori_conversion(const StationSetup& setup);

// solve_epoch without the file: the result line's text into `line` and true, or false when the
// epoch gives no line. Stops as solve_epoch.
bool solve_epoch_line(const EpochData& epoch, const StationSetup& setup,
                      NormalEquations& equations, std::string& line);

}  // namespace dovra
