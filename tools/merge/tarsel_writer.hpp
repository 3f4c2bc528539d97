// Texts of tarsel.out, dovra's observation file: the header records and the epoch blocks, each
// number written so that dovra's reading rules give back exactly the value meant.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/constants.hpp"
#include "common/vec3.hpp"
#include "epoch_pairing.hpp"
#include "gps_time.hpp"
#include "observation_file.hpp"

namespace dovra::merge {

// A real in `width` columns for an F`width`.4 field: four decimals, or more where they are
// needed to give the value back exactly and still fit; fewer, down to none, where the value
// would not fit otherwise.
std::string position_field(double value, int width);

// An observation value in thousandths as decimal text ("-41706426.668"), or ABSENT_VALUE_TEXT
// (src/common: dovra takes any value at or above MISSING_VALUE_LIMIT as absent).
std::string observation_text(Thousandths value);

// Seconds as exact decimal text with at least `min_decimals` decimals ("3510.005", "30.0").
std::string exact_seconds(std::int64_t nanoseconds, int min_decimals);

struct StationHeader {
  std::string name;  // four characters
  Vec3 position;     // m, Earth-fixed: position 3, the point dovra computes with
};

// The header: date record, two station blocks (name record and three position records, all
// holding `position` with its WGS 84 latitude, longitude and height, then two tables of
// zeros), span record. Times are seconds since 0h of `reference_mjd`.
std::string tarsel_header(std::int64_t reference_mjd, const StationHeader stations[2],
                          GpsTime span_first, GpsTime span_last, std::int64_t interval);

// One epoch block: the two stations' time tags (as their files give them), the count and one
// satellite record per satellite: number, then code, first-frequency phase, second-frequency
// code and phase, each for station 1 then station 2.
void append_epoch_block(std::string& text, std::int64_t reference_mjd, GpsTime base_time,
                        GpsTime rover_time, const std::vector<CommonSatellite>& satellites);

}  // namespace dovra::merge
