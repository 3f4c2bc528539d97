// What one run of dovra-merge works out, step by step (merge_run.cpp), and what its summary
// reports (merge_summary.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "carrier_smoothing.hpp"
#include "common/vec3.hpp"
#include "epoch_pairing.hpp"
#include "gps_time.hpp"
#include "observation_file.hpp"
#include "orbit_product.hpp"

namespace dovra::merge {

// A station's observation file and the position tarsel.out gives it.
struct Station {
  ObservationFile file;
  // m, Earth-fixed: the marker, from the option, else the header's APPROX POSITION XYZ.
  Vec3 marker;
  std::string position_source;  // "--base-position", "APPROX POSITION XYZ of FILE", ...
  // The point tarsel.out gives the station: for the base its antenna reference point, the
  // marker moved by the file's ANTENNA: DELTA H/E/N (unless --base-at-marker); for the rover
  // the marker, dovra's a-priori point (dovra solves the rover's antenna reference point).
  Vec3 position;
  bool at_antenna = false;  // position is marker + a non-zero antenna offset
};

// One epoch block of tarsel.out: the common epoch and the satellites chosen for it.
struct EpochBlock {
  const PairedEpoch* epoch = nullptr;
  std::vector<CommonSatellite> satellites;
};

struct MergePlan {
  // Read stations: station 0 is the base, 1 the rover.
  Station stations[2];
  bool same_file_twice = false;  // base and rover are one file (or links to one)
  // Pair on the grid.
  PairingRules rules;
  PairingCounts pairing_counts;
  std::vector<PairedEpoch> pairs;
  // Smooth the codes (--smooth): the filter's length in grid intervals (0: the window is
  // shorter than two, nothing changed), the records smoothed and the arcs' restarts by cause.
  std::int64_t smoothing_length = 0;
  std::int64_t smoothed_records = 0;
  RestartCounts smoothing_restarts{};
  // Load orbits (none when neither --orbit nor --nav is given).
  bool have_orbits = false;
  OrbitProduct orbits;
  std::string orbit_source;  // "precise orbits" or "broadcast ephemerides (N records)"
  // Choose epoch blocks.
  SatelliteCounts satellite_counts;
  std::vector<EpochBlock> blocks;
  std::int64_t empty_epochs = 0;  // common epochs without a satellite to write
  std::int64_t epochs_without_orbits = 0;  // ... because the orbits give none of them
  // Written epochs with fewer than 4 satellites with orbits: dovra cannot solve them.
  std::int64_t unsolvable_epochs = 0;
  GpsTime first_written = 0;
  GpsTime last_written = 0;
  std::int64_t reference_mjd = 0;  // the day of the first block: tarsel.out's date record
  // Without orbits: what the folder's orbit.sp3 is to the new tarsel.out (the summary's line).
  std::string orbit_left_note;
  // The orbit table to write.
  OrbitSelection selection;
  std::vector<int> orbit_satellites;

  const ObservationFile& base() const { return stations[0].file; }
  const ObservationFile& rover() const { return stations[1].file; }
  // First and last epoch of the selected orbit table.
  GpsTime table_first() const { return orbits.rows[selection.first].time; }
  GpsTime table_last() const {
    return orbits.rows[selection.first + (selection.count - 1) * selection.step].time;
  }
};

}  // namespace dovra::merge
