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
};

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
