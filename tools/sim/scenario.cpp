// Planning of a scenario: positions, epoch grid, clocks and orbit epochs.
#include "scenario.hpp"

#include <fmt/format.h>

#include <cmath>

#include "random_stream.hpp"
#include "rinex_format.hpp"
#include "station_motion.hpp"

namespace dovra::sim {

namespace {

// Turns the options into a checked Scenario in stages that build on each other: the epoch grid,
// the two stations, station 2's motion and a-priori position, the orbit epochs, then satellites,
// clocks and file names. Station 1 comes before station 2, whose default position is laid out in
// station 1's local axes, and the orbit epochs need the grid's first and last time. The first
// check that fails puts its reason into `error` and ends the planning, which leaves the scenario
// partly filled and not fit for use.
constexpr std::uint64_t RECEIVER_CLOCK_STREAM = 2;
constexpr std::int64_t MAX_EPOCHS = 20000000;
constexpr double MIN_HEIGHT = -1000.0;  // m
constexpr double MAX_HEIGHT = 10000.0;  // m

// The nearest multiple of 0.1 mm, as a reader gets it back from four decimals.
double on_tenth_millimetre_grid(double value) { return std::round(value * 1e4) / 1e4; }

// Each component is rounded separately and so moves by at most 0.05 mm.
Vector on_tenth_millimetre_grid(const Vector& v) {
  return {on_tenth_millimetre_grid(v.x), on_tenth_millimetre_grid(v.y),
          on_tenth_millimetre_grid(v.z)};
}

// Seconds in ten significant digits for messages ("7215", "0.05", "1e-05").
std::string seconds_text(double seconds) { return fmt::format("{:.10g}", seconds); }

// The whole number n with n × step = value, if there is one (to 1e-9 relative).
bool whole_multiple(double value, double step, std::int64_t& n) {
  // The quotient need not come out whole: 0.3 / 0.1 gives 2.9999999999999996, which rounds to 3,
  // and 3 × 0.1 is within the tolerance of 0.3. A value of 7215 with step 30 gives 240.5, rounds
  // to 241 and fails, as 7230 is 15 away.
  const double quotient = value / step;
  // The negated comparison also turns away NaN and infinity, as from a zero step. The limit lies
  // just below 2^53, so `n` fits its type and converts back to double exactly.
  if (!(std::fabs(quotient) < 9.0e15)) return false;
  n = std::llround(quotient);
  // Below 1 the tolerance is an absolute 1e-9; above, it grows with the value, to 8.64e-5 for
  // 86400.
  return std::fabs(static_cast<double>(n) * step - value) <=
         1e-9 * std::fmax(1.0, std::fabs(value));
}

// `origin` is null for station 1 and the resolved station 1 for station 2; only the default form
// uses it.
bool resolve_station(const PositionOption& option, const StationTruth* origin, int number,
                     StationTruth& station, std::string& error) {
  const std::string label = "station " + std::to_string(number);
  Vector position;
  switch (option.form) {
    case PositionForm::DEFAULT:
      if (origin == nullptr) {
        position =
            geodetic_to_cartesian({DEFAULT_STATION1[0] * RADIANS_PER_DEGREE,
                                   DEFAULT_STATION1[1] * RADIANS_PER_DEGREE, DEFAULT_STATION1[2]});
      } else {
        position = origin->position + DEFAULT_BASELINE[0] * origin->axes.east +
                   DEFAULT_BASELINE[1] * origin->axes.north + DEFAULT_BASELINE[2] * origin->axes.up;
      }
      break;
    case PositionForm::GEODETIC:
      position = geodetic_to_cartesian({option.values[0] * RADIANS_PER_DEGREE,
                                        option.values[1] * RADIANS_PER_DEGREE, option.values[2]});
      break;
    case PositionForm::CARTESIAN:
      position = {option.values[0], option.values[1], option.values[2]};
      break;
  }
  // Rounded before the geodetic coordinates and axes are derived, so that these belong to the
  // position that is stored.
  station.position = on_tenth_millimetre_grid(position);
  // Written as a negated range so that a NaN height is refused too.
  if (!cartesian_to_geodetic(station.position, station.geodetic) ||
      !(station.geodetic.height >= MIN_HEIGHT && station.geodetic.height <= MAX_HEIGHT) ||
      std::fabs(station.geodetic.latitude) > 89.9 * RADIANS_PER_DEGREE) {
    error = label + " must lie on the Earth: latitude within ±89.9°, height -1000 to 10000 m";
    return false;
  }
  station.axes = local_axes(station.geodetic);
  return true;
}

// Moves station 2 from its position at the motion's reference epoch to the one of the
// reference date (on the 0.1 mm grid).
bool move_station(const MotionOptions& motion, std::int64_t mjd, StationTruth& station,
                  Vector& displacement, std::string& error) {
  // The displacement is in the axes of the position before the move, so `moved` must be formed
  // before the axes are replaced at the end.
  displacement = motion_displacement(motion, mjd);
  const Vector moved = station.position + displacement.x * station.axes.east +
                       displacement.y * station.axes.north + displacement.z * station.axes.up;
  station.position = on_tenth_millimetre_grid(moved);
  if (!cartesian_to_geodetic(station.position, station.geodetic) ||
      !(station.geodetic.height >= MIN_HEIGHT && station.geodetic.height <= MAX_HEIGHT)) {
    error = "station 2's motion takes it off the Earth (height -1000 to 10000 m)";
    return false;
  }
  station.axes = local_axes(station.geodetic);
  return true;
}

// Whether `plan` reaches from `before` to `after` (seconds).
bool covers(const OrbitPlan& plan, double before, double after) {
  const double first = static_cast<double>(plan.first_time);
  // The last row is `epochs` - 1 intervals after the first: 96 rows at 900 s from 0h end at 85500
  // s, not at 86400.
  const double last = static_cast<double>(plan.first_time + (plan.epochs - 1) * plan.interval);
  return first <= before && last >= after;
}

// The orbit epochs for an observation span [first, last]. With `interval` and `epochs` zero the
// simulator chooses: the day's file from 0h at 900 s when it covers, else 96 or 192 epochs at
// the shortest whole-second interval from 900 s up to MAX_AUTOMATIC_ORBIT_INTERVAL; a given
// interval or epoch count is kept as given.
bool choose_orbit_plan(double first, double last, int interval, int epochs, OrbitPlan& plan) {
  const bool automatic = interval == 0 && epochs == 0;
  // A given interval is the only step tried. A given epoch count alone fixes the step at 900 s;
  // only with neither given does the search go on to longer steps.
  const std::int64_t low = interval != 0 ? interval : 900;
  const std::int64_t high = interval != 0 ? interval
                            : automatic   ? MAX_AUTOMATIC_ORBIT_INTERVAL
                                          : 900;
  for (std::int64_t step = low; step <= high; ++step) {
    // For a span starting at 0 and a step of 900, `before` is -3601. A file from 0h then starts
    // too late, and the floor below gives -5 × 900 = -4500. Integer division would round towards
    // zero and start at -3600, after `before`.
    const double before = first - static_cast<double>(ORBIT_MARGIN_EPOCHS * step) - 1.0;
    const double after = last + static_cast<double>(ORBIT_MARGIN_EPOCHS * step);
    // The shorter file is tried first, so 192 epochs are used only when 96 do not reach at this
    // step. With a given count both candidates are the same.
    const int candidates[2] = {epochs != 0 ? epochs : 96, epochs != 0 ? epochs : 192};
    for (int count : candidates) {
      // The day's file first, then one that starts on the step's grid just before the span.
      const std::int64_t aligned =
          static_cast<std::int64_t>(std::floor(before / static_cast<double>(step))) * step;
      for (std::int64_t start : {std::int64_t{0}, aligned}) {
        plan = {count, step, start, automatic};
        if (covers(plan, before, after)) return true;
      }
    }
  }
  return false;
}

}  // namespace

double epoch_grid_time(const Scenario& scenario, std::int64_t k) {
  // Multiplying from the index keeps rounding errors from adding up over the epochs. With index
  // 240 and 30 s, `k` = 2 gives 7260 s.
  return static_cast<double>(scenario.first_grid_index + k) * scenario.options.interval;
}

bool plan_scenario(const SimOptions& options, Scenario& scenario, std::string& error) {
  // Clears what an earlier plan left, so that fields set only on some paths, such as the
  // displacement and the RINEX names, start out empty or zero.
  scenario = Scenario{};
  scenario.options = options;
  scenario.reference_mjd = modified_julian_day(options.date);

  if (!whole_multiple(options.start, options.interval, scenario.first_grid_index)) {
    error = "--start (" + seconds_text(options.start) +
            " s) must be a whole multiple of --interval (" + seconds_text(options.interval) + " s)";
    return false;
  }
  std::int64_t steps = 0;
  if (!whole_multiple(options.span, options.interval, steps)) {
    error = "--span (" + seconds_text(options.span) +
            " s) must be a whole multiple of --interval (" + seconds_text(options.interval) + " s)";
    return false;
  }
  // Both ends of the span are epochs: 3600 s at 30 s are 120 steps and 121 epochs.
  scenario.epoch_count = steps + 1;
  if (scenario.epoch_count > MAX_EPOCHS) {
    error = "--span / --interval gives " + std::to_string(scenario.epoch_count) +
            " epochs; at most " + std::to_string(MAX_EPOCHS) + " are written";
    return false;
  }
  scenario.first_time = epoch_grid_time(scenario, 0);
  scenario.last_time = epoch_grid_time(scenario, steps);

  // The || evaluates left to right, so station 1 is complete before station 2 reads its position
  // and axes.
  if (!resolve_station(options.stations[0], nullptr, 1, scenario.stations[0], error) ||
      !resolve_station(options.stations[1], &scenario.stations[0], 2, scenario.stations[1],
                       error)) {
    return false;
  }
  for (int i = 0; i < 2; ++i) scenario.stations[i].name = options.names[i];
  // Station 2's delay is the sum of the two options; a sum of exactly zero is accepted.
  if (options.errors.ionosphere + options.errors.ionosphere_difference < 0.0) {
    error =
        "--iono-difference takes station 2's ionospheric delay below zero: it must be at "
        "least -(--iono)";
    return false;
  }
  // Saved here because move_station overwrites the position.
  scenario.station2_epoch_position = scenario.stations[1].position;
  if (has_motion(options.motion) &&
      !move_station(options.motion, scenario.reference_mjd, scenario.stations[1],
                    scenario.station2_displacement, error)) {
    return false;
  }
  // The error is added to the position after the motion, component by component in the Earth-fixed
  // frame.
  scenario.apriori_position =
      on_tenth_millimetre_grid(scenario.stations[1].position + options.apriori_error);
  if (!cartesian_to_geodetic(scenario.apriori_position, scenario.apriori_geodetic)) {
    error = "station 2's a-priori position lies off the Earth";
    return false;
  }

  if (!choose_orbit_plan(scenario.first_time, scenario.last_time, options.orbit_interval,
                         options.orbit_epochs, scenario.orbit)) {
    // The two messages follow the cases in choose_orbit_plan; the 192 and 900 filled in below are
    // the defaults it uses and must change with them.
    if (options.orbit_interval == 0 && options.orbit_epochs == 0) {
      error = "the span of " + seconds_text(options.span) +
              " s is beyond the reach of one orbit file (192 epochs at most " +
              std::to_string(MAX_AUTOMATIC_ORBIT_INTERVAL) +
              " s apart, with four to spare at either end); choose --orbit-interval for more";
    } else {
      error =
          "the span is beyond the orbit file's reach: " +
          (options.orbit_epochs != 0 ? std::to_string(options.orbit_epochs) : std::string("192")) +
          " epochs at " +
          std::to_string(options.orbit_interval != 0 ? options.orbit_interval : 900) +
          " s cannot cover it with four epochs to spare at either end";
    }
    return false;
  }

  scenario.satellites = make_constellation(options.constellation_size, options.seed);
  // Both clocks draw from this one stream in turn: sign, offset, drift. Adding or reordering a
  // draw changes the values that follow for the same seed.
  RandomStream clocks(options.seed, RECEIVER_CLOCK_STREAM);
  for (ReceiverClock& clock : scenario.clocks) {
    // A few milliseconds off true time, drifting by less than 2 ms over two days.
    const double sign = clocks.uniform() < 0.5 ? -1.0 : 1.0;
    // The magnitude is between 1 and 4 ms, so neither clock starts close to true time.
    clock.offset = sign * clocks.uniform(1e-3, 4e-3);
    clock.drift = clocks.uniform(-1e-8, 1e-8);
    clock.jitter = 20e-9;
  }

  if (options.rinex_version != 0) {
    for (int s = 0; s < 2; ++s) {
      scenario.rinex_names[s] = rinex_observation_name(scenario, s, options.rinex_version);
    }
    // Equal names would send both stations' output to the same target.
    if (scenario.rinex_names[0] == scenario.rinex_names[1]) {
      error = "both stations' RINEX files would be named " + scenario.rinex_names[0] +
              ": give the stations names that differ in letters or digits (--name1, --name2)";
      return false;
    }
  }
  if (options.rinex_navigation) {
    // Without observation files there is no version to follow, so the navigation file is named as
    // version 3.
    scenario.navigation_name =
        rinex_navigation_name(scenario, options.rinex_version != 0 ? options.rinex_version : 3);
  }
  return true;
}

}  // namespace dovra::sim
