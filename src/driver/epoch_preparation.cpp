// Epoch preparation: reading, grid alignment, clock term, geometry and the reference choice.
#include "driver/epoch_preparation.hpp"

#include "common/constants.hpp"
#include "records/record_reader.hpp"
#include "records/real_to_integer.hpp"
#include "records/run_end.hpp"

namespace dovra {
namespace {

// Moves a station's epoch time onto the grid: n = t / interval rounded half away from zero.
void align_to_grid(double epoch_time, double epoch_interval, StationEpoch& station) {
  std::int32_t n = round_to_nearest(epoch_time / epoch_interval);
  double grid_time = n * epoch_interval;
  station.time_offset = epoch_time - grid_time;
  station.epoch_time = grid_time;
}

}  // namespace

std::int32_t choose_reference_satellite(const EpochData& epoch) {
  const StationEpoch& station_1 = epoch.stations[0];
  double minimum = REFERENCE_START;
  std::int32_t reference = NO_REFERENCE;
  for (std::int32_t slot = 1; slot <= epoch.satellite_count; ++slot) {
    const std::size_t k = static_cast<std::size_t>(slot - 1);
    if (!station_1.geometry_found[k]) continue;
    if (station_1.l1_code[k] < minimum) {  // strictly: of equal values the earlier slot stays
      minimum = station_1.l1_code[k];
      reference = slot;
    }
  }
  return reference;
}

bool read_epoch_head(InputFile& observations, double epoch_interval, EpochData& epoch) {
  double time_1 = 0.0;
  double time_2 = 0.0;
  if (!read_free_values(observations, {&time_1, &time_2, &epoch.satellite_count}, true)) {
    return false;
  }
  if (epoch.satellite_count < 1 || epoch.satellite_count > MAX_SATELLITES) {
    stop_with_code(StopCode::SATELLITE_COUNT);
  }
  align_to_grid(time_1, epoch_interval, epoch.stations[0]);
  align_to_grid(time_2, epoch_interval, epoch.stations[1]);
  return true;
}

void read_satellite_record(InputFile& observations, std::size_t k, EpochData& epoch) {
  StationEpoch& station_1 = epoch.stations[0];
  StationEpoch& station_2 = epoch.stations[1];
  double& code_1 = station_1.l1_code[k];
  double& code_2 = station_2.l1_code[k];
  // The six values that are not first-frequency code ranges are read and take part in nothing.
  double phase_1 = 0.0, phase_2 = 0.0, code2_1 = 0.0, code2_2 = 0.0, phase2_1 = 0.0,
         phase2_2 = 0.0;
  read_free_values(observations, {&epoch.prn[k], &code_1, &code_2, &phase_1, &phase_2, &code2_1,
                                  &code2_2, &phase2_1, &phase2_2});
  // Clock term: a present code range is moved to the grid time with the station's offset.
  if (code_1 < MISSING_VALUE_LIMIT) code_1 = code_1 - SPEED_OF_LIGHT * station_1.time_offset;
  if (code_2 < MISSING_VALUE_LIMIT) code_2 = code_2 - SPEED_OF_LIGHT * station_2.time_offset;
}

void compute_satellite_geometry(const StationSetup& setup, const OrbitTable& table, std::size_t k,
                                EpochData& epoch) {
  // Geometry from station 1, then from station 2.
  for (std::size_t s = 0; s < 2; ++s) {
    StationEpoch& station = epoch.stations[s];
    station.geometry_found[k] =
        satellite_geometry(epoch.prn[k], table, station.epoch_time,
                           geometry_point(setup.stations[s]).cartesian, station.l1_code[k],
                           station.geometry[k]);
    if (!station.geometry_found[k]) station.geometry[k].range = 0.0;
  }
}

bool prepare_epoch(InputFile& observations, const StationSetup& setup, const OrbitTable& table,
                   double epoch_interval, EpochData& epoch) {
  if (!read_epoch_head(observations, epoch_interval, epoch)) return false;
  for (std::size_t k = 0; k < static_cast<std::size_t>(epoch.satellite_count); ++k) {
    read_satellite_record(observations, k, epoch);
    compute_satellite_geometry(setup, table, k, epoch);
  }
  epoch.reference_slot = choose_reference_satellite(epoch);
  return true;
}

}  // namespace dovra
