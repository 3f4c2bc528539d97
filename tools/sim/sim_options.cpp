// Parsing of dovra-sim's command line: CLI11 for the words, the program's own checks for the
// values.
#include "sim_options.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <map>
#include <string_view>
#include <utility>

namespace dovra::sim {

namespace {

// A real number written in full, nothing after it; no infinities or NaNs.
bool parse_real(std::string_view text, double& value) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = first + text.size();
  if (*first == '+') ++first;
  const auto [end, status] = std::from_chars(first, last, value);
  return status == std::errc() && end == last && std::isfinite(value);
}

// A duration: a real number of seconds, or of minutes or hours with the suffix m or h (s is
// accepted for seconds).
bool parse_duration(std::string_view text, double& value) {
  double unit = 1.0;
  if (!text.empty()) {
    switch (text.back()) {
      case 's':
        text.remove_suffix(1);
        break;
      case 'm':
        unit = 60.0;
        text.remove_suffix(1);
        break;
      case 'h':
        unit = 3600.0;
        text.remove_suffix(1);
        break;
      default:
        break;
    }
  }
  if (!parse_real(text, value)) return false;
  value = value * unit;
  return true;
}

template <typename Integer>
bool parse_integer(std::string_view text, Integer& value) {
  if (text.empty()) return false;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  return status == std::errc() && end == text.data() + text.size();
}

// Three reals separated by commas.
bool parse_triple(std::string_view text, double values[3]) {
  for (int i = 0; i < 3; ++i) {
    const std::size_t comma = text.find(',');
    const bool last = i == 2;
    if (last != (comma == std::string_view::npos)) return false;
    if (!parse_real(text.substr(0, comma), values[i])) return false;
    if (!last) text.remove_prefix(comma + 1);
  }
  return true;
}

// YYYY-MM-DD.
bool parse_date(std::string_view text, CalendarDate& date) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  return parse_integer(text.substr(0, 4), date.year) &&
         parse_integer(text.substr(5, 2), date.month) &&
         parse_integer(text.substr(8, 2), date.day) && is_valid_date(date);
}

bool in_range(double value, double low, double high) { return value >= low && value <= high; }

// The text between single quotes. Built by appending: GCC 12 warns falsely (-Wrestrict) about
// "'" + std::string at -O2.
std::string in_quotes(std::string_view text) {
  std::string result(1, '\'');
  result.append(text);
  result.push_back('\'');
  return result;
}

// One option that takes a value: its name as written on the command line and the conversion
// and range check of its value into the options. `bad_value` is the start of the message for a
// value that does not convert ("invalid value 'x' for --name").
struct ValueOption {
  const char* name;
  const char* value_name;  // as in the usage text, also in CLI11's message for a missing value
  bool (*apply)(const std::string& value, const std::string& bad_value, SimOptions& options,
                std::string& error);
};

bool fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

bool apply_station_geodetic(int station_index, const std::string& value,
                            const std::string& bad_value, SimOptions& options, std::string& error) {
  PositionOption& station = options.stations[station_index];
  station.form = PositionForm::GEODETIC;
  if (!parse_triple(value, station.values)) {
    return fail(error, bad_value + ": expected LAT,LON,HEIGHT (degrees, degrees, metres)");
  }
  if (!in_range(station.values[0], -89.9, 89.9) || !in_range(station.values[1], -180.0, 360.0) ||
      !in_range(station.values[2], -1000.0, 10000.0)) {
    return fail(error, bad_value +
                           ": latitude must lie within ±89.9°, longitude within -180..360°, "
                           "height within -1000..10000 m");
  }
  return true;
}

bool apply_station_cartesian(int station_index, const std::string& value,
                             const std::string& bad_value, SimOptions& options,
                             std::string& error) {
  PositionOption& station = options.stations[station_index];
  station.form = PositionForm::CARTESIAN;
  if (!parse_triple(value, station.values)) {
    return fail(error, bad_value + ": expected X,Y,Z in metres");
  }
  return true;
}

bool apply_name(int station_index, const std::string& value, const std::string& bad_value,
                SimOptions& options, std::string& error) {
  bool printable = !value.empty() && value.size() <= 4;
  for (char c : value) printable = printable && c >= ' ' && c <= '~';
  if (!printable) return fail(error, bad_value + ": expected one to four printable characters");
  options.names[station_index] = value;
  return true;
}

// Every option with a value, in the order of the usage text.
const ValueOption VALUE_OPTIONS[] = {
    {"--date", "YYYY-MM-DD",
     [](const std::string& value, const std::string& bad_value, SimOptions& options,
        std::string& error) {
       if (!parse_date(value, options.date)) {
         return fail(error, bad_value + ": expected a date YYYY-MM-DD");
       }
       if (options.date.year < 1901 || options.date.year > 2099) {
         return fail(error, "--date must lie in the years 1901 to 2099, got " + value);
       }
       return true;
     }},
    {"--start", "DURATION",
     [](const std::string& value, const std::string& bad_value, SimOptions& options,
        std::string& error) {
       if (!parse_duration(value, options.start)) {
         return fail(error, bad_value + ": expected seconds (or a number with m or h)");
       }
       if (!(options.start >= 0.0 && options.start < 86400.0)) {
         return fail(error,
                     "--start must lie within the reference day, 0 to 86400 s, got " + value);
       }
       return true;
     }},
    {"--span", "DURATION",
     [](const std::string& value, const std::string& bad_value, SimOptions& options,
        std::string& error) {
       if (!parse_duration(value, options.span)) {
         return fail(error, bad_value + ": expected seconds (or a number with m or h)");
       }
       if (options.span < 0.0) return fail(error, "--span must not be negative, got " + value);
       if (options.span > 864000.0) {
         return fail(error, "--span must not exceed 10 days (864000 s), got " + value);
       }
       return true;
     }},
    {"--interval", "SECONDS",
     [](const std::string& value, const std::string& bad_value, SimOptions& options,
        std::string& error) {
       if (!parse_duration(value, options.interval)) {
         return fail(error, bad_value + ": expected seconds");
       }
       if (options.interval <= 0.0) {
         return fail(error, "--interval must be positive, got " + value);
       }
       if (!in_range(options.interval, 0.05, 3600.0)) {
         return fail(error, "--interval must lie between 0.05 and 3600 s, got " + value);
       }
       return true;
     }},
    {"--station1", "LAT,LON,H",
     [](const std::string& value, const std::string& bad_value, SimOptions& options,
        std::string& error) {
       return apply_station_geodetic(0, value, bad_value, options, error);
     }},
    {"--station1-xyz", "X,Y,Z",
     [](const std::string& value, const std::string& bad_value, SimOptions& options,
        std::string& error) {
       return apply_station_cartesian(0, value, bad_value, options, error);
     }},
    {"--station2", "LAT,LON,H",
     [](const std::string& value, const std::string& bad_value, SimOptions& options,
        std::string& error) {
       return apply_station_geodetic(1, value, bad_value, options, error);
     }},
    {"--station2-xyz", "X,Y,Z",
     [](const std::string& value, const std::string& bad_value, SimOptions& options,
        std::string& error) {
       return apply_station_cartesian(1, value, bad_value, options, error);
     }},
    {"--apriori-error", "DX,DY,DZ",
     [](const std::string& value, const std::string& bad_value, SimOptions& options,
        std::string& error) {
       double values[3];
       if (!parse_triple(value, values) || !in_range(values[0], -1000.0, 1000.0) ||
           !in_range(values[1], -1000.0, 1000.0) || !in_range(values[2], -1000.0, 1000.0)) {
         return fail(error, bad_value + ": expected DX,DY,DZ in metres, each within ±1000");
       }
       options.apriori_error = {values[0], values[1], values[2]};
       return true;
     }},
    {"--name1", "NAME",
     [](const std::string& value, const std::string& bad_value, SimOptions& options,
        std::string& error) { return apply_name(0, value, bad_value, options, error); }},
    {"--name2", "NAME",
     [](const std::string& value, const std::string& bad_value, SimOptions& options,
        std::string& error) { return apply_name(1, value, bad_value, options, error); }},
    {"--seed", "N",
     [](const std::string& value, const std::string& bad_value, SimOptions& options,
        std::string& error) {
       if (!parse_integer(value, options.seed)) {
         return fail(error, bad_value + ": expected a whole number from 0 to 18446744073709551615");
       }
       return true;
     }},
    {"--sigma", "METRES",
     [](const std::string& value, const std::string& bad_value, SimOptions& options,
        std::string& error) {
       if (!parse_real(value, options.code_sigma) || !in_range(options.code_sigma, 0.0, 1000.0)) {
         return fail(error, bad_value + ": expected metres from 0 to 1000");
       }
       return true;
     }},
    {"--absent", "FRACTION",
     [](const std::string& value, const std::string& bad_value, SimOptions& options,
        std::string& error) {
       if (!parse_real(value, options.absent_fraction) ||
           !in_range(options.absent_fraction, 0.0, 1.0)) {
         return fail(error, bad_value + ": expected a fraction from 0 to 1");
       }
       return true;
     }},
    {"--mask", "DEGREES",
     [](const std::string& value, const std::string& bad_value, SimOptions& options,
        std::string& error) {
       if (!parse_real(value, options.mask_degrees) || !in_range(options.mask_degrees, 0.0, 90.0)) {
         return fail(error, bad_value + ": expected degrees from 0 to 90");
       }
       return true;
     }},
    {"--max-satellites", "N",
     [](const std::string& value, const std::string& bad_value, SimOptions& options,
        std::string& error) {
       if (!parse_integer(value, options.max_satellites) || options.max_satellites < 1 ||
           options.max_satellites > 32) {
         return fail(error, bad_value + ": expected a whole number from 1 to 32");
       }
       return true;
     }},
    {"--satellites", "N",
     [](const std::string& value, const std::string& bad_value, SimOptions& options,
        std::string& error) {
       if (!parse_integer(value, options.constellation_size) || options.constellation_size < 24 ||
           options.constellation_size > 32) {
         return fail(error, bad_value + ": expected a whole number from 24 to 32");
       }
       return true;
     }},
    {"--orbit-interval", "SECONDS",
     [](const std::string& value, const std::string& bad_value, SimOptions& options,
        std::string& error) {
       if (!parse_integer(value, options.orbit_interval) || options.orbit_interval < 1 ||
           options.orbit_interval > 86400) {
         return fail(error, bad_value + ": expected whole seconds from 1 to 86400");
       }
       return true;
     }},
    {"--orbit-epochs", "N",
     [](const std::string& value, const std::string& bad_value, SimOptions& options,
        std::string& error) {
       if (!parse_integer(value, options.orbit_epochs) || options.orbit_epochs < 9 ||
           options.orbit_epochs > 192) {
         return fail(error, bad_value + ": expected a whole number from 9 to 192");
       }
       return true;
     }},
    {"--rinex", "2|3",
     [](const std::string& value, const std::string& bad_value, SimOptions& options,
        std::string& error) {
       if (value != "2" && value != "3") return fail(error, bad_value + ": expected 2 or 3");
       options.rinex_version = value == "2" ? 2 : 3;
       return true;
     }},
};

}  // namespace

bool parse_command_line(const std::vector<std::string>& arguments, SimOptions& options,
                        CommandLineAction& action, std::string& error) {
  action = CommandLineAction::RUN;
  // CLI11 splits the words (--name value, --name=value, flags, the directory) and reports a
  // missing value; the values are then converted and checked here in command-line order, so that
  // a later option overrides an earlier one (--station1 after --station1-xyz) and every message
  // names the value as given. The usage text is the program's own, so CLI11's help flag is
  // replaced by a plain one; unknown options and a second directory are kept as extras and
  // reported in the program's words.
  CLI::App app("", "dovra-sim");
  app.set_help_flag();
  app.allow_extras();
  const CLI::Option* help = app.add_flag("-h,--help");
  const CLI::Option* version = app.add_flag("--version");
  const CLI::Option* rinex_navigation = app.add_flag("--rinex-nav");
  std::map<const CLI::Option*, const ValueOption*> value_options;
  for (const ValueOption& option : VALUE_OPTIONS) {
    value_options[app.add_option(option.name)->type_name(option.value_name)->take_all()] = &option;
  }
  const CLI::Option* directory = app.add_option("DIR", options.directory);
  try {
    // CLI11 takes the words last first.
    app.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
  } catch (const CLI::ParseError& failure) {
    error = failure.what();
    return false;
  }
  if (help->count() > 0) {
    action = CommandLineAction::HELP;
    return true;
  }
  if (version->count() > 0) {
    action = CommandLineAction::VERSION;
    return true;
  }
  for (const std::string& extra : app.remaining()) {
    if (extra == "--") continue;
    if (extra.size() > 1 && extra[0] == '-') {
      error = "unknown option " + in_quotes(extra) + " (see --help)";
      return false;
    }
  }
  // Each occurrence of an option, in command-line order, with its own value.
  std::map<const CLI::Option*, std::size_t> occurrences;
  for (const CLI::Option* option : app.parse_order()) {
    const auto found = value_options.find(option);
    if (found == value_options.end()) continue;
    const std::string& value = option->results().at(occurrences[option]++);
    const std::string bad_value =
        "invalid value " + in_quotes(value) + " for " + found->second->name;
    if (!found->second->apply(value, bad_value, options, error)) return false;
  }
  options.rinex_navigation = rinex_navigation->count() > 0;
  if (directory->count() == 0) {
    error = "no output directory given (usage: dovra-sim [options] DIR; see --help)";
    return false;
  }
  for (const std::string& extra : app.remaining()) {
    if (extra == "--") continue;
    error = "more than one directory given: " + in_quotes(options.directory) + " and " +
            in_quotes(extra);
    return false;
  }
  return true;
}

std::string usage_text() {
  return R"(Usage: dovra-sim [options] DIR

Writes a two-station GPS scenario with known truth into the directory DIR (created if it
does not exist; files of the same names are replaced):
  tarsel.out  the merged code observations of both stations, ready for dovra
  orbit.sp3   the satellite orbits and clocks (SP3-c)
  truth.txt   station 2's true position and every parameter of the scenario (key = value)
Run dovra in DIR and compare its positions of station 2 with truth.txt. Defaults are in
brackets; durations are seconds, or minutes or hours with m or h (90m, 48h).

Time and sampling:
  --date YYYY-MM-DD         reference date of the observation file         [2024-03-10]
  --start DURATION          first epoch, after 0h of the reference date    [2h]
  --span DURATION           last epoch minus first epoch                   [1h]
  --interval SECONDS        epoch spacing; start and span are multiples    [30]
Stations (degrees, metres, WGS 84; station 2 by default 5500 m east, 4000 m north and
35 m above station 1):
  --station1 LAT,LON,H      station 1, which dovra holds fixed             [47,8,500]
  --station1-xyz X,Y,Z      station 1 as Earth-fixed coordinates
  --station2 LAT,LON,H      station 2, whose position dovra solves
  --station2-xyz X,Y,Z      station 2 as Earth-fixed coordinates
  --apriori-error DX,DY,DZ  station 2's header position minus its truth    [3,-2,4]
  --name1 NAME              station 1's name, up to four characters        [STA1]
  --name2 NAME              station 2's name                               [STA2]
Observations:
  --seed N                  seed of every random draw (same seed, same files)  [1]
  --sigma METRES            standard deviation of the code noise, 0 for none  [0.5]
  --absent FRACTION         chance that a station's observations of a satellite are
                            written as absent (99999999.999)               [0]
  --mask DEGREES            elevation mask, at both stations               [10]
  --max-satellites N        most satellites per epoch, the highest first; dovra stops
                            on more than 13 usable satellites              [13]
Orbits:
  --satellites N            satellites in orbit, 24 to 32, in six planes   [30]
  --orbit-interval SECONDS  SP3 epoch spacing, whole seconds               [900 or more]
  --orbit-epochs N          SP3 epochs, 9 to 192                           [96 or 192]
RINEX:
  --rinex 2|3               also write each station's RINEX observation file, version
                            2.11 or 3.04; time tags are then put on the 0.1-us grid and
                            code ranges on the 1-mm grid in tarsel.out too, as RINEX
                            holds them
  --rinex-nav               also write a RINEX navigation file (version of --rinex,
                            else 3.04) whose ephemerides give the orbits and clocks
Other:
  --help                    this text
  --version                 the program's version

The orbit file covers the span with four SP3 epochs to spare at either end: by default the
day's file (96 epochs at 900 s from 0h) when that covers it, else 96 or 192 epochs at 900 s,
and for spans longer than those reach (about 45 hours), 192 epochs at the shortest
whole-second interval that covers them, up to 1100 s. A bad command line is reported on one
line with exit status 2, before any file is written.
)";
}

}  // namespace dovra::sim
