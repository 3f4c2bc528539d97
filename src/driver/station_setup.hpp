// The station set-up read from the observation file's header: reference date, both stations and
// the processing span.
#pragma once

#include <array>
#include <cstdint>

#include "common/vec3.hpp"
#include "orbit/time_tag.hpp"
#include "records/record_files.hpp"

namespace dovra {

// One position of a station as the header gives it.
struct StationPosition {
  Vec3 cartesian;  // m, Earth-fixed
  double latitude_degrees = 0.0;
  double longitude_degrees = 0.0;
  double height = 0.0;  // m, ellipsoidal
};

struct StationRecord {
  std::array<char, 4> name{' ', ' ', ' ', ' '};  // as the header gives it, blanks included
  std::array<StationPosition, 4> positions{};    // in file order; the third is the geometry point
  std::array<std::array<double, 19>, 2> value_tables{};  // read and kept, used by nothing
};

// The position from which a station's satellite geometry is computed (its third position); for
// station 2 also the a-priori position that every epoch solution corrects.
inline const StationPosition& geometry_point(const StationRecord& station) {
  return station.positions[2];
}

// Whether station 2's a-priori position has a geodetic conversion, found once before the epochs
// (UNKNOWN until then, or when finding it raised a floating-point exception: each epoch then
// converts it again, and meets the exception where it belongs).
enum class APrioriConversion { UNKNOWN, CONVERTS, FAILS };

struct StationSetup {
  std::array<std::int32_t, 3> reference_date{};  // year (four digits), month, day
  ReferenceMjd reference_mjd;                    // of reference_date: the origin of TimeTags
  std::array<StationRecord, 2> stations{};       // station 1 (held fixed), station 2
  double span_start = 0.0;      // s, TimeTag scale; only end - start is used
  double span_end = 0.0;        // s
  double epoch_interval = 0.0;  // s, spacing of the epoch grid anchored at TimeTag 0
  APrioriConversion a_priori_conversion = APrioriConversion::UNKNOWN;
};

// Reads the observation header from `observations` into `setup`, with the reference MJD of its
// date (stop 34587 for a year before 1900), and writes the date line to `listing`. Leaves `observations` at
// the first epoch record. A header that ends early or cannot be read is a fatal READ error.
void read_station_setup(InputFile& observations, OutputFile& listing, StationSetup& setup);

}  // namespace dovra
