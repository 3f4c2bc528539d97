// Epoch preparation: reading, grid alignment, clock term, geometry and the reference choice.
#include "driver/epoch_preparation.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "common/constants.hpp"
#include "records/record_reader.hpp"
#include "records/real_to_integer.hpp"
#include "ending/run_end.hpp"

namespace dovra {
namespace {

constexpr std::uint64_t NOT_SUPPLIED_BITS = 0x7ff8'0000'd0e5'0001;  // a quiet not-a-number

// Moves a station's epoch time onto the grid: n = t / interval rounded half away from zero.
void align_to_grid(double epoch_time, double epoch_interval, StationObservations& station) {
  std::int32_t n = round_to_nearest(epoch_time / epoch_interval);
  double grid_time = n * epoch_interval;
  station.time_offset = epoch_time - grid_time;
  station.epoch_time = grid_time;
}

}  // namespace

std::int32_t choose_reference_satellite(const EpochData& epoch) {
  const StationObservations& station_1 = epoch.stations[0];
  double minimum = REFERENCE_START;
  std::int32_t reference = NO_REFERENCE;
  for (std::int32_t slot = 1; slot <= epoch.satellite_count; ++slot) {
    const std::size_t k = static_cast<std::size_t>(slot - 1);
    if (!epoch.geometry[0].found[k]) continue;
    if (station_1.l1_code[k] < minimum) {  // strictly: of equal values the earlier slot stays
      minimum = station_1.l1_code[k];
      reference = slot;
    }
  }
  return reference;
}

void copy_read_part(const EpochObservations& from, EpochObservations& to) {
  to.times_supplied = from.times_supplied;
  to.satellite_count = from.satellite_count;
  const auto used = static_cast<std::size_t>(std::clamp(from.satellite_count, 0, MAX_SATELLITES));
  std::copy_n(from.prn.begin(), used, to.prn.begin());
  for (std::size_t s = 0; s < 2; ++s) {
    to.stations[s].epoch_time = from.stations[s].epoch_time;
    to.stations[s].time_offset = from.stations[s].time_offset;
    std::copy_n(from.stations[s].l1_code.begin(), used, to.stations[s].l1_code.begin());
  }
}

bool read_epoch_record(InputFile& observations, std::array<double, 2>& times,
                       EpochObservations& epoch) {
  // A time the record leaves null keeps this value, which no text reads as: a not-a-number with
  // a payload of its own, compared by its bits and never computed with.
  const double not_supplied = std::bit_cast<double>(NOT_SUPPLIED_BITS);
  times = {not_supplied, not_supplied};
  if (!read_free_values(observations, {&times[0], &times[1], &epoch.satellite_count}, true)) {
    return false;
  }
  epoch.times_supplied = true;
  for (double& time : times) {
    if (std::bit_cast<std::uint64_t>(time) == NOT_SUPPLIED_BITS) {
      time = 0.0;
      epoch.times_supplied = false;
    }
  }
  if (epoch.satellite_count < 1 || epoch.satellite_count > MAX_SATELLITES) {
    stop_with_code(StopCode::SATELLITE_COUNT);
  }
  return true;
}

void align_epoch(const std::array<double, 2>& times, double epoch_interval,
                 EpochObservations& epoch) {
  align_to_grid(times[0], epoch_interval, epoch.stations[0]);
  align_to_grid(times[1], epoch_interval, epoch.stations[1]);
}

void read_satellite_record(InputFile& observations, std::size_t k, EpochObservations& epoch) {
  // The six values that are not first-frequency code ranges are read and take part in nothing.
  double phase_1 = 0.0, phase_2 = 0.0, code2_1 = 0.0, code2_2 = 0.0, phase2_1 = 0.0,
         phase2_2 = 0.0;
  read_free_values(observations,
                   {&epoch.prn[k], &epoch.stations[0].l1_code[k], &epoch.stations[1].l1_code[k],
                    &phase_1, &phase_2, &code2_1, &code2_2, &phase2_1, &phase2_2});
}

void apply_clock_term(std::size_t k, EpochObservations& epoch) {
  // A present code range is moved to the grid time with the station's offset, station 1 first.
  for (StationObservations& station : epoch.stations) {
    double& code = station.l1_code[k];
    if (code < MISSING_VALUE_LIMIT) code = code - SPEED_OF_LIGHT * station.time_offset;
  }
}

void compute_satellite_geometry(const StationSetup& setup, const OrbitTable& table, std::size_t k,
                                EpochData& epoch) {
  // Geometry from station 1, then from station 2; none at a time the record did not give (which
  // would otherwise be read as 0.0, a time the orbits may well cover).
  for (std::size_t s = 0; s < 2; ++s) {
    const StationObservations& station = epoch.stations[s];
    StationGeometry& geometry = epoch.geometry[s];
    if (!epoch.times_supplied) {
      geometry.found[k] = false;
      geometry.satellites[k].range = 0.0;
      continue;
    }
    geometry.found[k] = satellite_geometry(epoch.prn[k], table, station.epoch_time,
                                           geometry_point(setup.stations[s]).cartesian,
                                           station.l1_code[k], geometry.satellites[k]);
    if (!geometry.found[k]) geometry.satellites[k].range = 0.0;
  }
}

bool prepare_epoch(InputFile& observations, const StationSetup& setup, const OrbitTable& table,
                   double epoch_interval, EpochData& epoch) {
  std::array<double, 2> times;
  if (!read_epoch_record(observations, times, epoch)) return false;
  align_epoch(times, epoch_interval, epoch);
  for (std::size_t k = 0; k < static_cast<std::size_t>(epoch.satellite_count); ++k) {
    read_satellite_record(observations, k, epoch);
    apply_clock_term(k, epoch);
    compute_satellite_geometry(setup, table, k, epoch);
  }
  epoch.reference_slot = choose_reference_satellite(epoch);
  return true;
}

}  // namespace dovra
