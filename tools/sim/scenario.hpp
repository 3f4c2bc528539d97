// A scenario resolved from the options: stations with their true and a-priori positions, the
// epoch grid, the receiver clocks, the constellation and the orbit file's epochs. Planning
// checks everything that could make a file wrong, so that writing starts only when it can
// finish.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "constellation.hpp"
#include "earth_model.hpp"
#include "sim_options.hpp"
#include "sim_vector.hpp"

namespace dovra::sim {

// A station's name, its true position (metres, Earth-fixed, on a 0.1 mm grid so that the
// file's four decimals hold it exactly), its geodetic coordinates and local axes.
struct StationTruth {
  std::string name;
  Vector position;
  Geodetic geodetic;
  LocalAxes axes;
};

// A receiver clock: offset from true time (seconds) = offset + drift × (t − first epoch) +
// white jitter of standard deviation `jitter` at every epoch.
struct ReceiverClock {
  double offset = 0.0;  // s
  double drift = 0.0;   // s/s
  double jitter = 0.0;  // s
};

// The epochs of the orbit file: `epochs` rows, `interval` whole seconds apart, the first at
// `first_time` (whole seconds since 0h of the reference date; may be negative).
struct OrbitPlan {
  int epochs = 0;
  std::int64_t interval = 0;
  std::int64_t first_time = 0;
  bool automatic = true;  // chosen by the simulator rather than by --orbit-interval/-epochs
};

struct Scenario {
  SimOptions options;
  std::int64_t reference_mjd = 0;
  StationTruth stations[2];
  // Station 2's position at its motion's reference epoch (the command line's) and its
  // displacement on the reference date (metres; x east, y north, z up in its axes at that
  // position): stations[1] holds the displaced position. Zero displacement without motion.
  Vector station2_epoch_position;
  Vector station2_displacement;
  Vector apriori_position;  // station 2's header position (position 3), 0.1 mm grid
  Geodetic apriori_geodetic;
  std::int64_t first_grid_index = 0;  // first epoch time = index × interval
  std::int64_t epoch_count = 0;
  double first_time = 0.0;  // s, first epoch on the grid
  double last_time = 0.0;   // s, last epoch on the grid
  ReceiverClock clocks[2];
  std::vector<SatelliteOrbit> satellites;
  OrbitPlan orbit;
  // With --rinex: each station's RINEX observation file name; with --rinex-nav: the navigation
  // file's name (empty otherwise).
  std::string rinex_names[2];
  std::string navigation_name;
};

// The SP3 epochs needed ahead of the first and after the last observation, so that the
// nine-epoch interpolation windows of a reader stay centred; one second more is added before
// the span for the signal travel time and the receiver clocks.
constexpr int ORBIT_MARGIN_EPOCHS = 4;
// Longest SP3 spacing the simulator chooses on its own (s). Nine-point interpolation of its
// orbits in a centred window is good to 2 mm at 900 s, 3 mm at 948 s (the 48-hour choice) and
// 1.2 cm at 1100 s, growing with the ninth power of the spacing; longer spacings must be asked
// for with --orbit-interval.
constexpr std::int64_t MAX_AUTOMATIC_ORBIT_INTERVAL = 1100;

// The time (seconds since 0h of the reference date) of epoch `k` (0-based) of the grid,
// computed as a whole multiple of the interval exactly as a reader aligning epochs forms it.
double epoch_grid_time(const Scenario& scenario, std::int64_t k);

// Resolves and checks `options`. Returns false with a one-line `error` when the options do not
// make a scenario: start or span not a multiple of the interval, a station off the Earth, a
// span beyond the orbit file's reach, two stations whose RINEX files would have the same name,
// a negative ionosphere at station 2, a motion that takes station 2 off the Earth.
bool plan_scenario(const SimOptions& options, Scenario& scenario, std::string& error);

}  // namespace dovra::sim
