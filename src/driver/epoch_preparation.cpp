// Epoch preparation: reading, grid alignment, clock term, geometry and the reference choice.
#include "driver/epoch_preparation.hpp"

#include "common/constants.hpp"
#include "records/record_reader.hpp"
#include "records/run_end.hpp"

namespace dovra {
namespace {

constexpr int SATELLITE_COUNT_STOP = 84343;

// Moves a station's epoch time onto the grid: n = t / interval rounded half away from zero.
void align_to_grid(double epoch_time, double epoch_interval, StationEpoch& station) {
  std::int32_t n = round_to_nearest(epoch_time / epoch_interval);
  double grid_time = n * epoch_interval;
  station.time_offset = epoch_time - grid_time;
  station.epoch_time = grid_time;
}

Vec3 position_of(const StationPosition& point) { return {point.x, point.y, point.z}; }

}  // namespace

bool prepare_epoch(InputFile& observations, const StationSetup& setup, const OrbitTable& table,
                   double epoch_interval, EpochData& epoch) {
  double time_1 = 0.0;
  double time_2 = 0.0;
  if (!read_free_values(observations, {&time_1, &time_2, &epoch.satellite_count}, true)) {
    return false;
  }
  if (epoch.satellite_count < 1 || epoch.satellite_count > MAX_SATELLITES) {
    stop_with_code(SATELLITE_COUNT_STOP);
  }
  StationEpoch& station_1 = epoch.stations[0];
  StationEpoch& station_2 = epoch.stations[1];
  align_to_grid(time_1, epoch_interval, station_1);
  align_to_grid(time_2, epoch_interval, station_2);
  const Vec3 point_1 = position_of(geometry_point(setup.stations[0]));
  const Vec3 point_2 = position_of(geometry_point(setup.stations[1]));

  double minimum = REFERENCE_START;
  epoch.reference_slot = NO_REFERENCE;
  // The six values that are not first-frequency code ranges are read and take part in nothing.
  double phase_1 = 0.0, phase_2 = 0.0, code2_1 = 0.0, code2_2 = 0.0, phase2_1 = 0.0,
         phase2_2 = 0.0;
  for (std::int32_t slot = 1; slot <= epoch.satellite_count; ++slot) {
    const std::size_t k = static_cast<std::size_t>(slot - 1);
    double& code_1 = station_1.l1_code[k];
    double& code_2 = station_2.l1_code[k];
    read_free_values(observations, {&epoch.prn[k], &code_1, &code_2, &phase_1, &phase_2,
                                    &code2_1, &code2_2, &phase2_1, &phase2_2});
    // Clock term: a present code range is moved to the grid time with the station's offset.
    if (code_1 < MISSING_VALUE_LIMIT) code_1 = code_1 - SPEED_OF_LIGHT * station_1.time_offset;
    if (code_2 < MISSING_VALUE_LIMIT) code_2 = code_2 - SPEED_OF_LIGHT * station_2.time_offset;

    SatelliteGeometry& geometry_1 = station_1.geometry[k];
    if (satellite_geometry(epoch.prn[k], table, station_1.epoch_time, point_1, code_1,
                           geometry_1)) {
      if (code_1 < minimum) {  // strictly: of equal values the earlier record stays
        minimum = code_1;
        epoch.reference_slot = slot;
      }
    } else {
      geometry_1.range = 0.0;
    }
    SatelliteGeometry& geometry_2 = station_2.geometry[k];
    if (!satellite_geometry(epoch.prn[k], table, station_2.epoch_time, point_2, code_2,
                            geometry_2)) {
      geometry_2.range = 0.0;
    }
  }
  return true;
}

}  // namespace dovra
