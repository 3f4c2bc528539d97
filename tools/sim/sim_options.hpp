// The command line of dovra-sim: the scenario's options, their defaults and their parsing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "earth_model.hpp"
#include "sim_vector.hpp"

namespace dovra::sim {

// How a station's true position was given on the command line.
enum class PositionForm {
  DEFAULT,    // station 1: DEFAULT_STATION1; station 2: DEFAULT_BASELINE from station 1
  GEODETIC,   // latitude and longitude in degrees, ellipsoidal height in metres
  CARTESIAN,  // Earth-fixed x, y, z in metres
};

struct PositionOption {
  PositionForm form = PositionForm::DEFAULT;
  double values[3] = {0.0, 0.0, 0.0};
};

// Station 1's default position: latitude 47°, longitude 8°, height 500 m.
constexpr double DEFAULT_STATION1[3] = {47.0, 8.0, 500.0};
// Station 2's default offset from station 1 in station 1's local east, north and up axes
// (metres): a 6.8 km baseline.
constexpr double DEFAULT_BASELINE[3] = {5500.0, 4000.0, 35.0};

// How the white code noise depends on the elevation E.
enum class NoiseElevation {
  CONSTANT,      // --sigma at every elevation
  INVERSE_SINE,  // --sigma / sin E, sin E held at 0.1 or more (5.7°)
};

// The error model beyond the white code noise. Every part is off by default, so that a
// scenario without these options keeps its bytes; --errors realistic turns every part on
// (REALISTIC_ERRORS), each still adjustable by its own option.
struct ErrorOptions {
  NoiseElevation noise_elevation = NoiseElevation::CONSTANT;
  double phase_sigma = -1.0;      // m, white phase noise; negative: a hundredth of the code noise
  double code_multipath = 0.0;    // m, standard deviation of each code's Gauss-Markov multipath
  double phase_multipath = 0.0;   // m, the same of each phase
  double multipath_time = 120.0;  // s, correlation time of the multipath
  double ionosphere = 0.0;        // m, L1 zenith delay at station 1 at the 14h local peak; 0: none
  double ionosphere_difference = 0.0;  // m, station 2 minus station 1 at the peak, zenith
  double slip_rate = 0.0;        // expected cycle slips per station, satellite and hour observed
  double slip_lli_share = 0.5;   // share of the slips whose epoch has the loss-of-lock bit set
  double signal_strength = 0.0;  // dB-Hz, S1 at the zenith; 0: no S1 values
};

// The values --errors realistic gives every part.
constexpr double REALISTIC_CODE_SIGMA = 0.3;  // m, at the zenith, divided by sin E
constexpr ErrorOptions REALISTIC_ERRORS{
    NoiseElevation::INVERSE_SINE, 0.003, 0.2, 0.005, 120.0, 3.0, 0.03, 0.1, 0.5, 50.0};

// Station 2's motion between simulated days: its position given on the command line is the
// one at `reference_epoch`; on the reference date of the scenario it is displaced, in its own
// east, north and up axes, by velocity × Δt + annual × sin(2π Δt) + semiannual × sin(4π Δt)
// (Δt in years of 365.25 days from the reference epoch to the reference date), plus `step` on
// and after `step_date`. Millimetres and millimetres per year.
struct MotionOptions {
  Vector velocity;                   // mm/yr east, north, up
  Vector annual;                     // mm east, north, up
  Vector semiannual;                 // mm east, north, up
  bool has_reference_epoch = false;  // false: the reference date itself
  CalendarDate reference_epoch{2024, 3, 10};
  bool has_step = false;
  CalendarDate step_date{2024, 3, 10};
  Vector step;  // mm east, north, up
};

// Everything the command line decides. Times are seconds; angles degrees as given. The usage
// text shows these defaults from the table of options (sim_options.cpp).
struct SimOptions {
  std::string directory;
  CalendarDate date{2024, 3, 10};  // the observation file's reference date
  double start = 7200.0;           // first epoch, seconds since 0h of the reference date
  double span = 3600.0;            // last epoch minus first epoch
  double interval = 30.0;          // epoch spacing
  std::uint64_t seed = 1;
  double code_sigma = 0.5;       // m, standard deviation of the code noise
  double mask_degrees = 10.0;    // elevation mask, at both stations
  int max_satellites = 13;       // most satellite records per epoch, highest first
  int constellation_size = 30;   // satellites in orbit, 24..32
  double absent_fraction = 0.0;  // chance that a station's observations of a satellite are
                                 // written as absent
  PositionOption stations[2];
  Vector apriori_error{3.0, -2.0, 4.0};  // m, station 2's header position minus its truth
  std::string names[2] = {"STA1", "STA2"};
  int orbit_interval = 0;  // s; 0 chooses automatically
  int orbit_epochs = 0;    // 0 chooses automatically
  int rinex_version = 0;   // 2 or 3: also write RINEX observation files; 0: none
  bool rinex_navigation = false;  // also write a RINEX navigation file
  ErrorOptions errors;
  MotionOptions motion;
};

// Whether any part of the error model beyond the defaults is on.
bool has_error_model(const ErrorOptions& errors);
// Whether station 2 moves at all (a velocity, a seasonal term or a step).
bool has_motion(const MotionOptions& motion);

enum class CommandLineAction { RUN, HELP, VERSION };

// Parses the arguments after the program name into `options` (which keeps its defaults for
// options not given). Returns false with a one-line `error` for an unknown option, a missing or
// malformed value, a value out of its range, or a missing or second directory.
bool parse_command_line(const std::vector<std::string>& arguments, SimOptions& options,
                        CommandLineAction& action, std::string& error);

// The text printed by --help, made from the program's table of options.
std::string usage_text();

// An option's default as the usage text shows it ("--start", "2h").
struct OptionDefault {
  std::string name;
  std::string text;
};
// Every default the usage text shows, in its order; each but the automatic orbit choices
// (--orbit-interval, --orbit-epochs) is a value of its option that gives SimOptions' default.
std::vector<OptionDefault> shown_defaults();

}  // namespace dovra::sim
