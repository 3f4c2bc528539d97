// dovra-sim's command line: one table of the options (name, value, help, default, check), from
// which CLI11 learns the words and the usage text is printed.
#include "sim_options.hpp"

#include <CLI/CLI.hpp>
#include <cmath>
#include <map>
#include <string_view>
#include <utility>

#include "tools/common/calendar.hpp"
#include "tools/common/text_fields.hpp"

namespace dovra::sim {

namespace {

using tools::parse_integer;
using tools::parse_real;

// A real number written in full into `value`, nothing after it; no infinities or NaNs.
bool read_real(std::string_view text, double& value) {
  const auto parsed = parse_real(text);
  // On failure `value` keeps what it held. On success it is written before the caller tests the
  // range, so a number out of range is already stored when the caller reports it.
  if (parsed) value = *parsed;
  return parsed.has_value();
}

// A whole number of the type of `value`, written in full.
template <typename Integer>
bool read_integer(std::string_view text, Integer& value) {
  const auto parsed = parse_integer<Integer>(text);
  if (parsed) value = *parsed;
  return parsed.has_value();
}

// Three reals separated by commas.
bool read_triple(std::string_view text, double values[3]) {
  const auto parsed = tools::parse_triple(text);
  if (!parsed) return false;
  for (std::size_t i = 0; i < 3; ++i) values[i] = (*parsed)[i];
  return true;
}

// A duration: a real number of seconds, or of minutes or hours with the suffix m or h (s is
// accepted for seconds).
bool parse_duration(std::string_view text, double& value) {
  // The suffix is cut off first because read_real accepts only a number with nothing after it.
  // "90m" becomes "90" with unit 60, giving 5400 s; "1.5h" becomes "1.5" with unit 3600, also 5400
  // s.
  double unit = 1.0;
  // back() on an empty view is undefined, so empty text skips the switch and goes to read_real as
  // it is.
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
  if (!read_real(text, value)) return false;
  // Scaled only after the number has converted, so callers test their limits in seconds whatever
  // the suffix was. A product too large for a double becomes infinite and fails the upper limit
  // that each caller sets.
  value = value * unit;
  return true;
}

// Both ends count as inside. A NaN fails both comparisons and is therefore out of range.
bool in_range(double value, double low, double high) { return value >= low && value <= high; }

// The text between single quotes. Built by appending: GCC 12 warns falsely (-Wrestrict) about
// "'" + std::string at -O2.
std::string in_quotes(std::string_view text) {
  std::string result(1, '\'');
  result.append(text);
  result.push_back('\'');
  return result;
}

// The result is always false, so a check can set its message and leave in one statement: `return
// fail(error, ...)`.
bool fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

// The check and conversion of an option's value into the options. `bad_value` is the start of
// the message for a value that does not convert ("invalid value 'x' for --name").
using Apply = bool (*)(const std::string& value, const std::string& bad_value, SimOptions& options,
                       std::string& error);

// A text that is no date and a year out of range get different messages. The date is stored before
// its year is tested, so options.date holds a usable date only when this returns true. Between
// 1901 and 2099 every fourth year is a leap year, since neither 1900 nor 2100 falls within it.
bool apply_date(const std::string& value, const std::string& bad_value, SimOptions& options,
                std::string& error) {
  const auto date = tools::parse_date(value);
  if (!date) return fail(error, bad_value + ": expected a date YYYY-MM-DD");
  options.date = *date;
  if (options.date.year < 1901 || options.date.year > 2099) {
    return fail(error, "--date must lie in the years 1901 to 2099, got " + value);
  }
  return true;
}

bool apply_start(const std::string& value, const std::string& bad_value, SimOptions& options,
                 std::string& error) {
  if (!parse_duration(value, options.start)) {
    return fail(error, bad_value + ": expected seconds (or a number with m or h)");
  }
  // The upper end is excluded: 24h gives 86400 and is refused, because that instant is 0h of the
  // next day. Writing the test as the negation of the accepted range also refuses a NaN.
  if (!(options.start >= 0.0 && options.start < 86400.0)) {
    return fail(error, "--start must lie within the reference day, 0 to 86400 s, got " + value);
  }
  return true;
}

bool apply_span(const std::string& value, const std::string& bad_value, SimOptions& options,
                std::string& error) {
  if (!parse_duration(value, options.span)) {
    return fail(error, bad_value + ": expected seconds (or a number with m or h)");
  }
  // Zero is accepted and makes the first and last epoch the same. The upper limit is inclusive
  // too: 240h is exactly 864000 s and passes, 241h does not.
  if (options.span < 0.0) return fail(error, "--span must not be negative, got " + value);
  if (options.span > 864000.0) {
    return fail(error, "--span must not exceed 10 days (864000 s), got " + value);
  }
  return true;
}

bool apply_interval(const std::string& value, const std::string& bad_value, SimOptions& options,
                    std::string& error) {
  // The value goes through parse_duration, so a suffix works here as well: "2m" is an interval of
  // 120 s.
  if (!parse_duration(value, options.interval)) {
    return fail(error, bad_value + ": expected seconds");
  }
  // Zero and negative values get a message of their own; without this test they would still be
  // refused below, but with the message about the range.
  if (options.interval <= 0.0) return fail(error, "--interval must be positive, got " + value);
  if (!in_range(options.interval, 0.05, 3600.0)) {
    return fail(error, "--interval must lie between 0.05 and 3600 s, got " + value);
  }
  return true;
}

bool apply_geodetic(int station_index, const std::string& value, const std::string& bad_value,
                    SimOptions& options, std::string& error) {
  // --station1 and --station1-xyz write to the same PositionOption, form and values alike.
  // Whichever stands later on the command line therefore replaces the other completely, and no
  // mixture of the two can remain.
  PositionOption& station = options.stations[station_index];
  station.form = PositionForm::GEODETIC;
  if (!read_triple(value, station.values)) {
    return fail(error, bad_value + ": expected LAT,LON,HEIGHT (degrees, degrees, metres)");
  }
  // Longitude may be given in either convention, so 8° west can be written as -8 or as 352. It is
  // stored as typed, and code that compares longitudes must allow for both.
  if (!in_range(station.values[0], -89.9, 89.9) || !in_range(station.values[1], -180.0, 360.0) ||
      !in_range(station.values[2], -1000.0, 10000.0)) {
    return fail(error, bad_value +
                           ": latitude must lie within ±89.9°, longitude within -180..360°, "
                           "height within -1000..10000 m");
  }
  return true;
}

bool apply_cartesian(int station_index, const std::string& value, const std::string& bad_value,
                     SimOptions& options, std::string& error) {
  PositionOption& station = options.stations[station_index];
  // The form is set together with the values because the three numbers mean nothing without it:
  // the same array holds degrees and a height in the other form.
  station.form = PositionForm::CARTESIAN;
  if (!read_triple(value, station.values)) {
    return fail(error, bad_value + ": expected X,Y,Z in metres");
  }
  return true;
}

bool apply_name(int station_index, const std::string& value, const std::string& bad_value,
                SimOptions& options, std::string& error) {
  // The length is counted in bytes, not in letters. An empty name is refused here, before the
  // characters are looked at.
  bool printable = !value.empty() && value.size() <= 4;
  // Accepts the ASCII characters from blank to tilde, so a name may contain blanks. The bytes of a
  // multi-byte UTF-8 character lie outside this range whether char is signed or not, so an
  // accented letter is refused.
  for (char c : value) printable = printable && c >= ' ' && c <= '~';
  if (!printable) return fail(error, bad_value + ": expected one to four printable characters");
  options.names[station_index] = value;
  return true;
}

// Station `S` (0 or 1) in the form of `apply`: one function per option for the table.
template <int S,
          bool (*apply)(int, const std::string&, const std::string&, SimOptions&, std::string&)>
bool apply_station(const std::string& value, const std::string& bad_value, SimOptions& options,
                   std::string& error) {
  // An Apply pointer has no parameter for the station, so the index is fixed at compile time. The
  // table's entry for --name2 is apply_station<1, apply_name>, which calls apply_name with index
  // 1.
  return apply(S, value, bad_value, options, error);
}

bool apply_apriori_error(const std::string& value, const std::string& bad_value,
                         SimOptions& options, std::string& error) {
  double values[3];
  // The order of the tests matters: `values` is uninitialised until read_triple succeeds, and ||
  // stops before the range tests when it fails. The options are changed only after all three
  // components have passed.
  if (!read_triple(value, values) || !in_range(values[0], -1000.0, 1000.0) ||
      !in_range(values[1], -1000.0, 1000.0) || !in_range(values[2], -1000.0, 1000.0)) {
    return fail(error, bad_value + ": expected DX,DY,DZ in metres, each within ±1000");
  }
  options.apriori_error = {values[0], values[1], values[2]};
  return true;
}

bool apply_seed(const std::string& value, const std::string& bad_value, SimOptions& options,
                std::string& error) {
  // No range test follows the conversion, because the limits are those of the type of
  // options.seed, which read_integer takes from its argument. If that type changes, the message
  // must change with it.
  if (!read_integer(value, options.seed)) {
    return fail(error, bad_value + ": expected a whole number from 0 to 18446744073709551615");
  }
  return true;
}

bool apply_sigma(const std::string& value, const std::string& bad_value, SimOptions& options,
                 std::string& error) {
  // Zero is accepted and means no code noise. As --errors is applied in an earlier pass, "--sigma
  // 0.5 --errors realistic" ends with 0.5 in either order of the two options.
  if (!read_real(value, options.code_sigma) || !in_range(options.code_sigma, 0.0, 1000.0)) {
    return fail(error, bad_value + ": expected metres from 0 to 1000");
  }
  return true;
}

bool apply_absent(const std::string& value, const std::string& bad_value, SimOptions& options,
                  std::string& error) {
  // Both ends are valid: 0 makes no observations absent, and 1 gives each of them the full chance
  // of being so.
  if (!read_real(value, options.absent_fraction) || !in_range(options.absent_fraction, 0.0, 1.0)) {
    return fail(error, bad_value + ": expected a fraction from 0 to 1");
  }
  return true;
}

bool apply_mask(const std::string& value, const std::string& bad_value, SimOptions& options,
                std::string& error) {
  // Both ends are accepted, so a mask of 0 puts the limit at the horizon and 90 at the zenith.
  if (!read_real(value, options.mask_degrees) || !in_range(options.mask_degrees, 0.0, 90.0)) {
    return fail(error, bad_value + ": expected degrees from 0 to 90");
  }
  return true;
}

// A whole number from `LOW` to `HIGH` into the member `field`; `expected` completes the message.
template <int SimOptions::*field, int LOW, int HIGH>
bool apply_whole(const std::string& value, const std::string& bad_value, SimOptions& options,
                 std::string& error, const char* expected) {
  // The member is chosen by a template argument, so one body serves several int options. The
  // number is stored before its limits are tested: "--max-satellites 33" converts, fails 33 > 32
  // and yields "invalid value '33' for --max-satellites: expected a whole number from 1 to 32".
  int& target = options.*field;
  if (!read_integer(value, target) || target < LOW || target > HIGH) {
    return fail(error, bad_value + expected);
  }
  return true;
}

bool apply_max_satellites(const std::string& value, const std::string& bad_value,
                          SimOptions& options, std::string& error) {
  return apply_whole<&SimOptions::max_satellites, 1, 32>(value, bad_value, options, error,
                                                         ": expected a whole number from 1 to 32");
}

bool apply_satellites(const std::string& value, const std::string& bad_value, SimOptions& options,
                      std::string& error) {
  // The limits are template arguments while the message is plain text, so a change to 24 or 32
  // must be made in the message too, and in the option's help.
  return apply_whole<&SimOptions::constellation_size, 24, 32>(
      value, bad_value, options, error, ": expected a whole number from 24 to 32");
}

bool apply_orbit_interval(const std::string& value, const std::string& bad_value,
                          SimOptions& options, std::string& error) {
  // Only whole seconds convert, because the target is an int; unlike the duration options this one
  // takes no suffix, so "15m" must be written as 900.
  return apply_whole<&SimOptions::orbit_interval, 1, 86400>(
      value, bad_value, options, error, ": expected whole seconds from 1 to 86400");
}

bool apply_orbit_epochs(const std::string& value, const std::string& bad_value, SimOptions& options,
                        std::string& error) {
  // Nine is the smallest number that leaves an epoch between the four spare ones at either end
  // that the usage text describes: 4 + 1 + 4.
  return apply_whole<&SimOptions::orbit_epochs, 9, 192>(value, bad_value, options, error,
                                                        ": expected a whole number from 9 to 192");
}

bool apply_rinex(const std::string& value, const std::string& bad_value, SimOptions& options,
                 std::string& error) {
  // The text itself is compared, not a number, so "2.11", "3.04" and "03" are refused although the
  // help names the versions 2.11 and 3.04.
  if (value != "2" && value != "3") return fail(error, bad_value + ": expected 2 or 3");
  options.rinex_version = value == "2" ? 2 : 3;
  return true;
}

// A real from `low` to `high` into `target`; `expected` completes the message.
bool apply_real(const std::string& value, const std::string& bad_value, double low, double high,
                double& target, std::string& error, const char* expected) {
  // `target` is a member of the options and receives the number before the limits are tested, so
  // after a false return it may hold a value out of range. Both limits are accepted values.
  if (!read_real(value, target) || !in_range(target, low, high)) {
    return fail(error, bad_value + expected);
  }
  return true;
}

// Three reals, each within ±`limit`, into `target`.
bool apply_components(const std::string& value, const std::string& bad_value, double limit,
                      Vector& target, std::string& error, const char* expected) {
  double values[3];
  // The numbers are read into a local array first, so `target` keeps its old components unless all
  // three pass. read_triple must stay first in the condition, since the array has no values until
  // it succeeds.
  if (!read_triple(value, values) || !in_range(values[0], -limit, limit) ||
      !in_range(values[1], -limit, limit) || !in_range(values[2], -limit, limit)) {
    return fail(error, bad_value + expected);
  }
  // For the motion options x, y and z hold east, north and up, in the order typed, and stay in the
  // units of the command line (mm or mm/yr); nothing is converted here.
  target = {values[0], values[1], values[2]};
  return true;
}

// --errors: every part of the error model off (with the default code noise) or at its
// realistic value. Applied before every other option, wherever it stands, so that the parts'
// own options adjust it.
bool apply_errors(const std::string& value, const std::string& bad_value, SimOptions& options,
                  std::string& error) {
  if (value == "none") {
    // The whole struct is replaced, so nothing of an earlier "--errors realistic" survives a later
    // "--errors none". The same replacement would wipe out any single part set before it, which is
    // why this function must run ahead of the other options.
    options.errors = ErrorOptions{};
    // The code noise is a member of SimOptions, not of ErrorOptions, so it has to be reset
    // separately. Taking it from a fresh SimOptions avoids repeating the default number here.
    options.code_sigma = SimOptions{}.code_sigma;
  } else if (value == "realistic") {
    options.errors = REALISTIC_ERRORS;
    options.code_sigma = REALISTIC_CODE_SIGMA;
  } else {
    return fail(error, bad_value + ": expected none or realistic");
  }
  return true;
}

bool apply_sigma_model(const std::string& value, const std::string& bad_value, SimOptions& options,
                       std::string& error) {
  // Only the law is chosen here; its size stays in code_sigma. By the help text, --sigma 0.5 with
  // "elevation" gives 0.5 / sin 30° = 1 m at 30° elevation, and at most 0.5 / 0.1 = 5 m near the
  // horizon.
  if (value == "constant") {
    options.errors.noise_elevation = NoiseElevation::CONSTANT;
  } else if (value == "elevation") {
    options.errors.noise_elevation = NoiseElevation::INVERSE_SINE;
  } else {
    return fail(error, bad_value + ": expected constant or elevation");
  }
  return true;
}

bool apply_phase_sigma(const std::string& value, const std::string& bad_value, SimOptions& options,
                       std::string& error) {
  // Giving 0 is not the same as leaving the option out. has_error_model counts any phase_sigma of
  // zero or more as set, so an explicit 0 asks for phases without white noise, while without the
  // option the phase noise follows the code's.
  return apply_real(value, bad_value, 0.0, 1.0, options.errors.phase_sigma, error,
                    ": expected metres from 0 to 1");
}

bool apply_multipath(const std::string& value, const std::string& bad_value, SimOptions& options,
                     std::string& error) {
  return apply_real(value, bad_value, 0.0, 100.0, options.errors.code_multipath, error,
                    ": expected metres from 0 to 100");
}

bool apply_phase_multipath(const std::string& value, const std::string& bad_value,
                           SimOptions& options, std::string& error) {
  return apply_real(value, bad_value, 0.0, 1.0, options.errors.phase_multipath, error,
                    ": expected metres from 0 to 1");
}

bool apply_multipath_time(const std::string& value, const std::string& bad_value,
                          SimOptions& options, std::string& error) {
  double& time = options.errors.multipath_time;
  // The unit is applied before the limits, so "2m" is tested as 120 s. Zero is refused: a
  // correlation time has to be positive, and multipath is switched off through its amplitudes
  // instead.
  if (!parse_duration(value, time) || !in_range(time, 1.0, 86400.0)) {
    return fail(error, bad_value + ": expected seconds from 1 to 86400");
  }
  return true;
}

bool apply_ionosphere(const std::string& value, const std::string& bad_value, SimOptions& options,
                      std::string& error) {
  return apply_real(value, bad_value, 0.0, 100.0, options.errors.ionosphere, error,
                    ": expected metres from 0 to 100");
}

bool apply_ionosphere_difference(const std::string& value, const std::string& bad_value,
                                 SimOptions& options, std::string& error) {
  // The sign matters: a negative value makes station 2's zenith delay the smaller one.
  // has_error_model therefore compares this member with zero for inequality, where it asks of the
  // amplitudes whether they are greater than zero.
  return apply_real(value, bad_value, -10.0, 10.0, options.errors.ionosphere_difference, error,
                    ": expected metres from -10 to 10");
}

bool apply_slips(const std::string& value, const std::string& bad_value, SimOptions& options,
                 std::string& error) {
  // The value is a rate per station and satellite, not a total. At 0.1 an hour, ten satellites
  // seen by two stations for one hour give 0.1 × 10 × 2 = 2 expected slips.
  return apply_real(value, bad_value, 0.0, 3600.0, options.errors.slip_rate, error,
                    ": expected slips per hour from 0 to 3600");
}

bool apply_slip_lli(const std::string& value, const std::string& bad_value, SimOptions& options,
                    std::string& error) {
  // This share has an effect only together with a slip rate above zero, so on its own it does not
  // count as an error model in has_error_model.
  return apply_real(value, bad_value, 0.0, 1.0, options.errors.slip_lli_share, error,
                    ": expected a fraction from 0 to 1");
}

bool apply_signal_strength(const std::string& value, const std::string& bad_value,
                           SimOptions& options, std::string& error) {
  double& strength = options.errors.signal_strength;
  // Zero is a switch rather than a strength, so it is tested apart from the range: 0 and 45 are
  // accepted, 20 is refused. The exact comparison works because a typed 0 converts to exactly 0.0.
  if (!read_real(value, strength) || !(strength == 0.0 || in_range(strength, 30.0, 60.0))) {
    return fail(error, bad_value + ": expected 0 (none) or dB-Hz from 30 to 60");
  }
  return true;
}

bool apply_velocity(const std::string& value, const std::string& bad_value, SimOptions& options,
                    std::string& error) {
  return apply_components(value, bad_value, 1000.0, options.motion.velocity, error,
                          ": expected VE,VN,VU in mm/yr, each within ±1000");
}

bool apply_annual(const std::string& value, const std::string& bad_value, SimOptions& options,
                  std::string& error) {
  return apply_components(value, bad_value, 1000.0, options.motion.annual, error,
                          ": expected AE,AN,AU in mm, each within ±1000");
}

bool apply_semiannual(const std::string& value, const std::string& bad_value, SimOptions& options,
                      std::string& error) {
  return apply_components(value, bad_value, 1000.0, options.motion.semiannual, error,
                          ": expected AE,AN,AU in mm, each within ±1000");
}

bool apply_step(const std::string& value, const std::string& bad_value, SimOptions& options,
                std::string& error) {
  // Stores the size of the offset only. Without --step-date it stays without effect, since
  // has_motion counts the step only when has_step is set; the two options may be given in either
  // order.
  return apply_components(value, bad_value, 10000.0, options.motion.step, error,
                          ": expected DE,DN,DU in mm, each within ±10000");
}

// A date of the years 1901 to 2099 into `target`.
bool apply_motion_date(const std::string& value, const std::string& bad_value, CalendarDate& target,
                       std::string& error) {
  // The test for an empty result must come first, because the year can be read only from a date
  // that parsed. `target` is written after both tests, so a refused date leaves it unchanged.
  const auto date = tools::parse_date(value);
  if (!date || date->year < 1901 || date->year > 2099) {
    return fail(error, bad_value + ": expected a date YYYY-MM-DD of the years 1901 to 2099");
  }
  target = *date;
  return true;
}

bool apply_reference_epoch(const std::string& value, const std::string& bad_value,
                           SimOptions& options, std::string& error) {
  // The flag records that a date was given. Without it --date serves as the reference epoch, which
  // cannot be filled in here because --date may stand further along the command line.
  options.motion.has_reference_epoch = true;
  return apply_motion_date(value, bad_value, options.motion.reference_epoch, error);
}

bool apply_step_date(const std::string& value, const std::string& bad_value, SimOptions& options,
                     std::string& error) {
  // It is this flag, not a nonzero --step, that says there is an offset. It is set before the date
  // is checked, which does no harm because a date that fails ends the parsing with an error.
  options.motion.has_step = true;
  return apply_motion_date(value, bad_value, options.motion.step_date, error);
}

// One option of the command line, as the usage text shows it and as it is checked.
struct OptionRow {
  const char* heading;       // the usage text's section heading before it, or null
  const char* name;          // "--date"
  const char* value_name;    // "YYYY-MM-DD"; null for a flag
  const char* help;          // the usage text's help, lines separated by '\n'
  const char* default_text;  // shown in brackets after the help; null: none shown
  Apply apply;               // null for a flag
};

// Every option, in the order of the usage text. The defaults shown are those of SimOptions
// (a test reads each back through its option).
constexpr OptionRow OPTIONS[] = {
    {"Time and sampling:", "--date", "YYYY-MM-DD", "reference date of the observation file",
     "2024-03-10", apply_date},
    {nullptr, "--start", "DURATION", "first epoch, after 0h of the reference date", "2h",
     apply_start},
    {nullptr, "--span", "DURATION", "last epoch minus first epoch", "1h", apply_span},
    {nullptr, "--interval", "SECONDS", "epoch spacing; start and span are multiples", "30",
     apply_interval},
    {"Stations (degrees, metres, WGS 84; station 2 by default 5500 m east, 4000 m north and\n"
     "35 m above station 1):",
     "--station1", "LAT,LON,H", "station 1, which dovra holds fixed", "47,8,500",
     apply_station<0, apply_geodetic>},
    {nullptr, "--station1-xyz", "X,Y,Z", "station 1 as Earth-fixed coordinates", nullptr,
     apply_station<0, apply_cartesian>},
    {nullptr, "--station2", "LAT,LON,H", "station 2, whose position dovra solves", nullptr,
     apply_station<1, apply_geodetic>},
    {nullptr, "--station2-xyz", "X,Y,Z", "station 2 as Earth-fixed coordinates", nullptr,
     apply_station<1, apply_cartesian>},
    {nullptr, "--apriori-error", "DX,DY,DZ", "station 2's header position minus its truth",
     "3,-2,4", apply_apriori_error},
    {nullptr, "--name1", "NAME", "station 1's name, up to four characters", "STA1",
     apply_station<0, apply_name>},
    {nullptr, "--name2", "NAME", "station 2's name", "STA2", apply_station<1, apply_name>},
    {"Motion of station 2 between days (its own east, north, up; millimetres; the position\n"
     "given is the one at the reference epoch, and each day is simulated at its date's):",
     "--velocity", "VE,VN,VU", "velocity in mm/yr", "0,0,0", apply_velocity},
    {nullptr, "--annual", "AE,AN,AU", "annual term: amplitude x sin(2 pi years since epoch)",
     "0,0,0", apply_annual},
    {nullptr, "--semiannual", "AE,AN,AU", "semi-annual term: amplitude x sin(4 pi years)", "0,0,0",
     apply_semiannual},
    {nullptr, "--reference-epoch", "YYYY-MM-DD", "date of the given position (default --date)",
     nullptr, apply_reference_epoch},
    {nullptr, "--step-date", "YYYY-MM-DD", "first day of an offset (default none)", nullptr,
     apply_step_date},
    {nullptr, "--step", "DE,DN,DU", "the offset from --step-date on, in mm", "0,0,0", apply_step},
    {"Observations:", "--seed", "N", "seed of every random draw (same seed, same files)", "1",
     apply_seed},
    {nullptr, "--sigma", "METRES", "standard deviation of the code noise, 0 for none", "0.5",
     apply_sigma},
    {nullptr, "--absent", "FRACTION",
     "chance that a station's observations of a satellite are\n"
     "written as absent (99999999.999)",
     "0", apply_absent},
    {nullptr, "--mask", "DEGREES", "elevation mask, at both stations", "10", apply_mask},
    {nullptr, "--max-satellites", "N",
     "most satellites per epoch, the highest first; dovra stops\n"
     "on more than 13 usable satellites",
     "13", apply_max_satellites},
    {"Errors (each off by default; --errors first, wherever it stands, then each part):",
     "--errors", "none|realistic",
     "every part below off, or at realistic values: code noise\n"
     "0.3 m / sin E, phase noise 0.003 m, multipath 0.2 m and\n"
     "0.005 m over 120 s, ionosphere 3 m differing by 0.03 m,\n"
     "0.1 slips an hour, half with loss of lock, S1 from 50",
     "none", apply_errors},
    {nullptr, "--sigma-model", "constant|elevation",
     "code noise --sigma at every elevation E, or --sigma /\n"
     "sin E (sin E held at 0.1 or more)",
     "constant", apply_sigma_model},
    {nullptr, "--phase-sigma", "METRES", "white phase noise (default a hundredth of the code's)",
     nullptr, apply_phase_sigma},
    {nullptr, "--multipath", "METRES",
     "Gauss-Markov multipath of each code, per station\n"
     "and satellite, 0 for none",
     "0", apply_multipath},
    {nullptr, "--phase-multipath", "METRES", "Gauss-Markov multipath of each phase", "0",
     apply_phase_multipath},
    {nullptr, "--multipath-time", "DURATION", "correlation time of the multipath", "120",
     apply_multipath_time},
    {nullptr, "--iono", "METRES",
     "L1 zenith ionospheric delay at the 14h local peak\n"
     "(a fifth of it at night), 0 for none; codes late,\n"
     "phases early, L2 by (f1/f2)^2",
     "0", apply_ionosphere},
    {nullptr, "--iono-difference", "METRES",
     "station 2's zenith delay minus station 1's at the\n"
     "peak",
     "0", apply_ionosphere_difference},
    {nullptr, "--slips", "PER_HOUR",
     "expected cycle slips per station and satellite and\n"
     "hour observed, 0 for none",
     "0", apply_slips},
    {nullptr, "--slip-lli", "FRACTION", "share of the slips with the loss-of-lock bit set", "0.5",
     apply_slip_lli},
    {nullptr, "--s1", "DBHZ",
     "S1 signal strength at the zenith (RINEX files), 0 for\n"
     "none",
     "0", apply_signal_strength},
    {"Orbits:", "--satellites", "N", "satellites in orbit, 24 to 32, in six planes", "30",
     apply_satellites},
    {nullptr, "--orbit-interval", "SECONDS", "SP3 epoch spacing, whole seconds", "900 or more",
     apply_orbit_interval},
    {nullptr, "--orbit-epochs", "N", "SP3 epochs, 9 to 192", "96 or 192", apply_orbit_epochs},
    {"RINEX:", "--rinex", "2|3",
     "also write each station's RINEX observation file, version\n"
     "2.11 or 3.04; time tags are then put on the 0.1-us grid and\n"
     "code ranges on the 1-mm grid in tarsel.out too, as RINEX\n"
     "holds them",
     nullptr, apply_rinex},
    {nullptr, "--rinex-nav", nullptr,
     "also write a RINEX navigation file (version of --rinex,\n"
     "else 3.04) whose ephemerides give the orbits and clocks",
     nullptr, nullptr},
    {"Other:", "--help", nullptr, "this text", nullptr, nullptr},
    {nullptr, "--version", nullptr, "the program's version", nullptr, nullptr},
};

constexpr std::size_t HELP_COLUMN = 28;     // where an option's help starts
constexpr std::size_t DEFAULT_COLUMN = 75;  // where its default starts, if the help leaves room

// The text starts right after the opening parenthesis, so nothing precedes "Usage:". The empty
// line at its end separates it from the first section heading, as usage_text adds no blank line of
// its own.
constexpr const char* USAGE_HEAD = R"(Usage: dovra-sim [options] DIR

Writes a two-station GPS scenario with known truth into the directory DIR (created if it
does not exist; files of the same names are replaced):
  tarsel.out  the merged code observations of both stations, ready for dovra
  orbit.sp3   the satellite orbits and clocks (SP3-c)
  truth.txt   station 2's true position and every parameter of the scenario (key = value)
Run dovra in DIR and compare its positions of station 2 with truth.txt. Defaults are in
brackets; durations are seconds, or minutes or hours with m or h (90m, 48h).

)";

// The line break right after the opening parenthesis is part of the text: it makes the blank line
// between the last option and this paragraph.
constexpr const char* USAGE_TAIL = R"(
The orbit file covers the span with four SP3 epochs to spare at either end: by default the
day's file (96 epochs at 900 s from 0h) when that covers it, else 96 or 192 epochs at 900 s,
and for spans longer than those reach (about 45 hours), 192 epochs at the shortest
whole-second interval that covers them, up to 1100 s. A bad command line is reported on one
line with exit status 2, before any file is written.
)";

// The usage lines of one option: name and value, help from HELP_COLUMN (its further lines
// indented to it), the default in brackets at DEFAULT_COLUMN or two blanks after the help.
std::string usage_lines(const OptionRow& row) {
  std::string text = "  ";
  text += row.name;
  if (row.value_name != nullptr) {
    text += ' ';
    text += row.value_name;
  }
  std::string_view help = row.help;
  // `first` makes the body run once even for an empty help text, so the padding after the option's
  // name is still written.
  for (bool first = true; !help.empty() || first; first = false) {
    const std::size_t end = help.find('\n');
    // On the first line the help starts at HELP_COLUMN, or two blanks after a longer name. "
    // --date YYYY-MM-DD" is 19 characters and is padded to 28; "  --sigma-model
    // constant|elevation" is 34, so its help starts after 36. Later lines begin just behind a line
    // break and get 28 blanks.
    text.resize(first ? std::max(text.size() + 2, HELP_COLUMN) : text.size() + HELP_COLUMN, ' ');
    text += help.substr(0, end);
    // The line break is removed with its line. The last line has none, and there npos + 1 would
    // wrap round to 0, remove nothing and keep the loop running for ever.
    help.remove_prefix(end == std::string_view::npos ? help.size() : end + 1);
    // A line break is added only when more help follows, so the text ends on the last help line
    // and the default can be appended to it.
    if (!help.empty()) text += '\n';
  }
  if (row.default_text != nullptr) {
    const std::size_t line_start = text.rfind('\n') + 1;  // 0 when there is one line
    const std::size_t width = text.size() - line_start;
    // For --date the line is 28 + 38 = 66 characters wide, so 75 - 66 = 9 blanks bring the bracket
    // to its column. The test comes first because the widths are unsigned: for a line wider than
    // 75 the subtraction would wrap round to a huge count.
    text.append(width + 2 > DEFAULT_COLUMN ? 2 : DEFAULT_COLUMN - width, ' ');
    text += '[';
    text += row.default_text;
    text += ']';
  }
  text += '\n';
  return text;
}

}  // namespace

// Checks in a fixed order: what CLI11 itself refuses, --help, --version, unknown options, the
// values, a missing directory, a second directory. The first failure sets `error` and returns
// false. Options applied before it stay changed, so `options` is complete only after true with the
// action RUN; for HELP and VERSION the values have not been looked at.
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
  std::map<std::string_view, const CLI::Option*> flags;
  std::map<const CLI::Option*, const OptionRow*> value_options;
  for (const OptionRow& row : OPTIONS) {
    // A row without an apply function is a flag and is only counted; each other row takes a value.
    // A new value option therefore needs only its function and its row, while a new flag must also
    // be looked up by name below.
    if (row.apply == nullptr) {
      const std::string_view name = row.name;
      // The short form -h exists only here; the map still files the flag under "--help", the name
      // used to look it up.
      flags[name] = app.add_flag(name == "--help" ? "-h,--help" : row.name);
    } else {
      // By default CLI11 refuses an option given twice when it expects one value. take_all keeps
      // the value of each occurrence, which the loop below needs in order to let the later one
      // win.
      value_options[app.add_option(row.name)->type_name(row.value_name)->take_all()] = &row;
    }
  }
  // A name without dashes makes this a positional argument. CLI11 writes it into options.directory
  // during the parse, before any value has been checked.
  const CLI::Option* directory = app.add_option("DIR", options.directory);
  try {
    // CLI11 takes the words last first.
    app.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
  } catch (const CLI::ParseError& failure) {
    // Reached when CLI11 itself cannot accept the words, for instance when an option stands last
    // without its value. The message is then CLI11's own wording.
    error = failure.what();
    return false;
  }
  // Asked before the values and the directory are examined, so "--help --span x" prints the help
  // instead of an error. With both flags given, --help wins over --version.
  if (flags.at("--help")->count() > 0) {
    action = CommandLineAction::HELP;
    return true;
  }
  if (flags.at("--version")->count() > 0) {
    action = CommandLineAction::VERSION;
    return true;
  }
  for (const std::string& extra : app.remaining()) {
    if (extra == "--") continue;
    // Picks out words that look like options; a lone "-" does not, and like any other surplus word
    // it is left for the directory check at the end. Reporting these first means that a mistyped
    // option name is named before any bad value.
    if (extra.size() > 1 && extra[0] == '-') {
      error = "unknown option " + in_quotes(extra) + " (see --help)";
      return false;
    }
  }
  // Each occurrence of an option, in command-line order, with its own value; --errors in a
  // pass of its own before the others, so that each part's own option adjusts it.
  for (const bool errors_pass : {true, false}) {
    // Declared inside the loop so that the counts start again from zero in the second pass.
    std::map<const CLI::Option*, std::size_t> occurrences;
    // parse_order names an option once per occurrence. For "--sigma 1 --seed 5 --sigma 2" it gives
    // sigma, seed, sigma, while the results of --sigma are "1" and "2"; the count picks the first
    // and then the second, and the value 2 remains.
    for (const CLI::Option* option : app.parse_order()) {
      const auto found = value_options.find(option);
      // Flags and the directory appear in the parse order too, but have no row with an apply
      // function and are passed over.
      if (found == value_options.end()) continue;
      const std::string& value = option->results().at(occurrences[option]++);
      // The row of --errors is recognised by its function. The first pass skips all the other rows
      // and the second skips this one, so each value is applied exactly once.
      if ((found->second->apply == apply_errors) != errors_pass) continue;
      const std::string bad_value =
          "invalid value " + in_quotes(value) + " for " + found->second->name;
      // The first value refused ends the parsing, which keeps the report to one line. A bad
      // --errors is reported ahead of any other bad value, even one that stands before it.
      if (!found->second->apply(value, bad_value, options, error)) return false;
    }
  }
  options.rinex_navigation = flags.at("--rinex-nav")->count() > 0;
  // Tested after the values, so a command line with both a bad value and no directory reports the
  // value.
  if (directory->count() == 0) {
    error = "no output directory given (usage: dovra-sim [options] DIR; see --help)";
    return false;
  }
  // Unknown options have already led to an error above, so what is left here besides "--" is a
  // surplus word. The loop returns at the first one, and that word is named beside the directory
  // CLI11 took.
  for (const std::string& extra : app.remaining()) {
    if (extra == "--") continue;
    error = "more than one directory given: " + in_quotes(options.directory) + " and " +
            in_quotes(extra);
    return false;
  }
  return true;
}

// The code noise is not part of ErrorOptions, so --sigma alone does not count as an error model.
// The correlation time and the loss-of-lock share are not asked about either, as they only shape
// multipath and slips that are tested here themselves.
bool has_error_model(const ErrorOptions& errors) {
  // A default-constructed set supplies the default noise law for the comparison, so the test holds
  // if that default is changed.
  const ErrorOptions none;
  return errors.noise_elevation != none.noise_elevation || errors.phase_sigma >= 0.0 ||
         errors.code_multipath > 0.0 || errors.phase_multipath > 0.0 || errors.ionosphere > 0.0 ||
         errors.ionosphere_difference != 0.0 || errors.slip_rate > 0.0 ||
         errors.signal_strength > 0.0;
}

// Exact comparison with zero is meant: an option left at "0,0,0" gives exact zeros, and any other
// component counts as motion. A step counts only together with its date, and a reference epoch
// alone is no motion, as there is nothing for it to refer to.
bool has_motion(const MotionOptions& motion) {
  const auto moves = [](const Vector& v) { return v.x != 0.0 || v.y != 0.0 || v.z != 0.0; };
  return moves(motion.velocity) || moves(motion.annual) || moves(motion.semiannual) ||
         (motion.has_step && moves(motion.step));
}

std::string usage_text() {
  std::string text = USAGE_HEAD;
  for (const OptionRow& row : OPTIONS) {
    // A heading belongs to the row that follows it, so moving or removing the first row of a
    // section must take care of its heading as well.
    if (row.heading != nullptr) {
      text += row.heading;
      text += '\n';
    }
    text += usage_lines(row);
  }
  text += USAGE_TAIL;
  return text;
}

std::vector<OptionDefault> shown_defaults() {
  std::vector<OptionDefault> defaults;
  for (const OptionRow& row : OPTIONS) {
    // Rows whose default is null are left out, among them the flags and options such as
    // --station2, whose default is described in a heading rather than in brackets.
    if (row.default_text != nullptr) defaults.push_back({row.name, row.default_text});
  }
  return defaults;
}

}  // namespace dovra::sim
