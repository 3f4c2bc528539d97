// Preparation of one epoch: its records read, both stations' code ranges moved onto the epoch
// grid, the geometry of every satellite from both stations, and the reference satellite.
#pragma once

#include <array>
#include <cstdint>

#include "driver/station_setup.hpp"
#include "geodesy/satellite_geometry.hpp"
#include "orbit/orbit_table.hpp"
#include "records/record_files.hpp"

namespace dovra {

constexpr std::int32_t MAX_SATELLITES = 32;     // satellite records of one epoch at most
constexpr double REFERENCE_START = 99999999.999;  // m, start of the reference choice's minimum
constexpr std::int32_t NO_REFERENCE = 0;          // reference_slot of an epoch without one

// One station's observations of an epoch.
struct StationObservations {
  double epoch_time = 0.0;   // s, TimeTag; as read, after alignment the grid time
  double time_offset = 0.0;  // s, epoch time as read minus the grid time
  std::array<double, MAX_SATELLITES> l1_code{};  // m, first-frequency code range per slot
};

// What an epoch's records give, before any geometry: the part of an epoch that the epoch
// pipeline hands from the reading thread to a solver. Slots count from 1 in the program's terms
// and are stored from index 0; slots above satellite_count hold what an earlier epoch left and
// are never read.
struct EpochObservations {
  bool times_supplied = true;  // the epoch record gave both epoch times (no null, no slash)
  std::int32_t satellite_count = 0;
  std::array<std::int32_t, MAX_SATELLITES> prn{};  // satellite number of each slot
  std::array<StationObservations, 2> stations{};
};

// Copies what the reading of an epoch filled: the epoch record's values and the first
// satellite_count slots (the ones above it are never read), so that handing an epoch on costs
// what it holds rather than the whole record.
void copy_read_part(const EpochObservations& from, EpochObservations& to);

// The geometry of every slot from one station.
struct StationGeometry {
  // Range and line of sight per slot; a failed computation has range 0.0.
  std::array<SatelliteGeometry, MAX_SATELLITES> satellites{};
  std::array<bool, MAX_SATELLITES> found{};  // the computation of the slot succeeded
};

// The epoch being processed: its observations, the geometry from both stations and the
// reference satellite.
struct EpochData : EpochObservations {
  std::int32_t reference_slot = NO_REFERENCE;  // 1..satellite_count, or NO_REFERENCE
  std::array<StationGeometry, 2> geometry{};
};

// The reference satellite of a prepared epoch: the slot, among those whose geometry from
// station 1 was computed, with the smallest station-1 code range below REFERENCE_START (after
// the clock term); of equal ranges the earlier slot. NO_REFERENCE when there is none.
std::int32_t choose_reference_satellite(const EpochData& epoch);

// Reads the next epoch block of `observations` into `epoch` and prepares it on the grid of
// `epoch_interval` (s, anchored at TimeTag 0). Returns false when the file ends before the
// epoch record's three values are complete. A code value at or above MISSING_VALUE_LIMIT is
// absent and left as read. Stops the run with 84343 for a satellite count outside 1..32 (and
// with 88998 from the interpolation); an unreadable record, or the end of the file inside the
// block, is a fatal READ error. An interval of zero ends the run with a floating-point error.
// Targets of values the file leaves null keep what `epoch` held; an epoch record that leaves an
// epoch time null has no geometry, and so no solution.
bool prepare_epoch(InputFile& observations, const StationSetup& setup, const OrbitTable& table,
                   double epoch_interval, EpochData& epoch);

// The steps of prepare_epoch, in the order it takes them, for a reader that runs ahead of the
// geometry. read_epoch_record reads the epoch record into `times` (both stations' epoch times
// as read; a null time reads as 0) and the satellite count, and checks the count (false at the
// end of the file); align_epoch moves both stations onto the grid; read_satellite_record reads
// the record of slot k (from 0); apply_clock_term moves slot k's code ranges to the grid time;
// compute_satellite_geometry computes slot k's geometry from both stations (none, in an epoch
// whose times were not supplied).
bool read_epoch_record(InputFile& observations, std::array<double, 2>& times,
                       EpochObservations& epoch);
void align_epoch(const std::array<double, 2>& times, double epoch_interval,
                 EpochObservations& epoch);
void read_satellite_record(InputFile& observations, std::size_t k, EpochObservations& epoch);
void apply_clock_term(std::size_t k, EpochObservations& epoch);
void compute_satellite_geometry(const StationSetup& setup, const OrbitTable& table, std::size_t k,
                                EpochData& epoch);

}  // namespace dovra
