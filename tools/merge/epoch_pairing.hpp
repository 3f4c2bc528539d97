// Pairing the two stations' epochs on the epoch grid, and choosing each epoch's satellites.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "elevation_mask.hpp"
#include "gps_time.hpp"
#include "observation_file.hpp"

namespace dovra::merge {

// The spacing of a file's epochs: the most frequent difference between consecutive epoch times,
// to the nearest 10 ms (receiver clock offsets move single tags by milliseconds); the header's
// INTERVAL when the file has fewer than two epochs; 0 when neither is known.
std::int64_t data_interval(const ObservationFile& file);

struct PairedEpoch {
  std::size_t base = 0;   // index into the base file's epochs
  std::size_t rover = 0;  // index into the rover file's epochs
  GpsTime grid = 0;       // the grid time both belong to
};

struct PairingRules {
  std::int64_t interval = 0;   // ns, spacing of the grid
  std::int64_t tolerance = 0;  // ns, the largest |time tag - grid time| paired
  GpsTime anchor = 0;          // the grid holds anchor + n * interval (0h of the reference date)
  std::optional<GpsTime> start, end;  // grid times outside [start, end] are left out
};

struct PairingCounts {
  std::int64_t off_grid[2] = {0, 0};     // epochs farther than the tolerance from the grid
  std::int64_t duplicate[2] = {0, 0};    // a second epoch of one station on the same grid time
  std::int64_t unpaired[2] = {0, 0};     // no epoch of the other station at that grid time
  std::int64_t outside_window = 0;       // common epochs before --start or after --end
  GpsTime first_common = 0;              // grid times of the first and last common epoch,
  GpsTime last_common = 0;               // inside the window or not (when there is one)
};

// The common epochs in time order: each station's epoch nearest its grid time within the
// tolerance, where both stations have one. Station 0 is the base, 1 the rover.
std::vector<PairedEpoch> pair_epochs(const ObservationFile& base, const ObservationFile& rover,
                                     const PairingRules& rules, PairingCounts& counts);

struct SatelliteRules {
  std::vector<int> excluded;                // satellite numbers left out
  int max_satellites = 13;                  // most satellites per epoch
  std::optional<double> mask_radians;       // elevation mask at the base (apply_mask)
  // The lowest signal strength (thousandths of dB-Hz) kept at either station (--snr-mask); a
  // record without a strength is kept and counted.
  std::optional<std::int64_t> min_strength;
  // Elevation of a satellite at the base (elevation_at); empty when no orbits are given.
  ElevationFunction elevation;
  // Whether the orbits give a satellite's position at a time (has_orbit); empty when no orbits
  // are given. A satellite without is left out of the epoch.
  std::function<bool(int prn, GpsTime t)> has_orbit;
};

struct SatelliteCounts {
  std::int64_t excluded = 0;       // by --exclude
  std::int64_t code_missing = 0;   // the chosen code absent at one station or both
  std::int64_t one_station = 0;    // tracked at one station only
  std::int64_t number_above_32 = 0;
  std::int64_t below_mask = 0;
  std::int64_t below_snr = 0;       // a signal strength below --snr-mask at one station or both
  std::int64_t without_strength = 0;  // kept by --snr-mask for want of a signal strength
  std::int64_t no_orbit_for_mask = 0;
  std::int64_t no_orbit = 0;        // records of satellites the orbits do not give at the epoch
  std::uint64_t no_orbit_satellites = 0;  // bit n: satellite n was left out for want of orbits
  std::int64_t capped = 0;         // over the per-epoch limit
  std::int64_t capped_epochs = 0;
};

// One satellite of a written epoch: its record at each station.
struct CommonSatellite {
  int prn = 0;
  const SatelliteObservation* at[2] = {nullptr, nullptr};
};

// The satellites of one common epoch that go into tarsel.out, in increasing number: GPS 1-32
// with the chosen code at both stations, not excluded, above the mask; when more than
// `max_satellites` remain, the highest at the base (with orbits) or else the lowest numbers.
std::vector<CommonSatellite> choose_satellites(const ObservationFile& base,
                                               const ObservationFile& rover,
                                               const PairedEpoch& epoch,
                                               const SatelliteRules& rules,
                                               SatelliteCounts& counts);

}  // namespace dovra::merge
