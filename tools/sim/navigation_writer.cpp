// The RINEX navigation file of a scenario: broadcast ephemerides that give back the model's
// orbits and clocks through the GPS user algorithm.
//
// The model's orbits are Keplerian in an inertial frame that coincides with the Earth-fixed
// frame at 0h of the reference date, so the broadcast elements hold them exactly: the harmonic
// corrections, the inclination rate and the rate of the node are zero, the mean motion
// correction makes up the difference between the model's mean motion and the one the user
// algorithm derives from the semi-major axis, and the longitude of the node is that of the
// inertial node carried back to the start of the GPS week. What remains is the rounding of the
// elements to the file's thirteen significant digits: a few micrometres.
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "earth_model.hpp"
#include "rinex_format.hpp"
#include "scenario_writers.hpp"
#include "tools/common/calendar.hpp"
#include "tools/common/text_fields.hpp"

namespace dovra::sim {

namespace {

constexpr double GPS_GRAVITATIONAL_PARAMETER = 3.986005e14;  // m³/s², the user algorithm's
constexpr std::int64_t EPHEMERIS_SPACING = 7200;             // s between reference times
constexpr double FIT_INTERVAL_HOURS = 4.0;
constexpr double USER_RANGE_ACCURACY = 2.0;  // m, the accuracy class written for every record

// A real in D19.12 form with one digit before the point ("-5.153639391693E+03"), the exponent
// letter D (RINEX 2) or E (RINEX 3).
std::string ephemeris_real(double value, char exponent_letter) {
  std::string result = fmt::format("{:19.12E}", value);
  const std::size_t e = result.find('E');
  if (e != std::string::npos) result[e] = exponent_letter;
  return result;
}

// The value a reader gets back from ephemeris_real.
double read_back(std::string text) {
  const std::size_t d = text.find('D');
  if (d != std::string::npos) text[d] = 'E';
  return std::strtod(text.c_str(), nullptr);
}

// An angle brought into (-π, π].
double reduced_angle(double angle) {
  double reduced = std::fmod(angle, 2.0 * PI);
  if (reduced > PI) reduced -= 2.0 * PI;
  if (reduced <= -PI) reduced += 2.0 * PI;
  return reduced;
}

void put_header(const Scenario& scenario, int version, TextFile& file) {
  const CalendarDate& date = scenario.options.date;
  auto line = [&file](const std::string& content, const char* label) {
    file.put(rinex_header_line(content, label));
    file.end_line();
  };
  line(version == 2 ? "     2.11           N: GPS NAV DATA"
                    : "     3.04           N: GNSS NAV DATA    G: GPS",
       "RINEX VERSION / TYPE");
  line(fmt::format("{:<20}{:<20}{:04}{:02}{:02} 000000 UTC", "dovra-sim", "dovra", date.year,
                   date.month, date.day),
       "PGM / RUN BY / DATE");
  line(fmt::format("dovra-sim scenario, seed {}: the model's orbits", scenario.options.seed),
       "COMMENT");
  line("and clocks; the model has no relativistic clock term", "COMMENT");
  line("", "END OF HEADER");
}

// One satellite's ephemeris with reference time `reference_time` (seconds since 0h of the
// reference date, a multiple of EPHEMERIS_SPACING): the SV / EPOCH / SV CLK line and seven
// BROADCAST ORBIT lines.
void put_ephemeris(const Scenario& scenario, const SatelliteOrbit& orbit,
                   std::int64_t reference_time, int issue, int version, TextFile& file) {
  const char letter = version == 2 ? 'D' : 'E';
  const std::string indent(version == 2 ? 3 : 4, ' ');
  const double t = static_cast<double>(reference_time);

  // GPS week and seconds of the week of the reference time; 0h of the reference date is a whole
  // day into its week, so the week's start is a whole number of seconds before.
  const GpsWeekTime start_of_day = gps_week_time(scenario.reference_mjd, 0.0);
  const std::int64_t day_start =
      start_of_day.week * SECONDS_PER_WEEK + std::llround(start_of_day.seconds_of_week);
  const std::int64_t absolute = day_start + reference_time;
  const std::int64_t week = tools::floor_divide(absolute, SECONDS_PER_WEEK);
  const std::int64_t seconds_of_week = absolute - week * SECONDS_PER_WEEK;

  // The mean motion correction is taken against the semi-major axis as the reader gets it back.
  const std::string root_a = ephemeris_real(std::sqrt(orbit.semi_major_axis), letter);
  const double a = read_back(root_a) * read_back(root_a);
  const double computed_mean_motion = std::sqrt(GPS_GRAVITATIONAL_PARAMETER / (a * a * a));
  const double mean_motion_correction = orbit.mean_motion - computed_mean_motion;
  const double mean_anomaly = reduced_angle(orbit.mean_anomaly_at_zero + orbit.mean_motion * t);
  // The user algorithm's node longitude tk after the reference time is Ω0 − ωe (toe + tk), toe
  // in seconds of the week; the model's is Ω − ωe (t + tk), t in seconds since 0h of the
  // reference date. They agree for Ω0 = Ω + ωe (toe − t), the time from the week's start to 0h.
  const double node_at_week_start =
      reduced_angle(orbit.ascending_node +
                    EARTH_ROTATION_RATE * static_cast<double>(day_start - week * SECONDS_PER_WEEK));

  const RinexTime epoch = rinex_time(scenario.reference_mjd, t);
  if (version == 2) {
    file.put(fmt::format("{:2} {:02} {:2} {:2} {:2} {:2} {:4.1f}", orbit.prn, epoch.date.year % 100,
                         epoch.date.month, epoch.date.day, epoch.hour, epoch.minute, 0.0));
  } else {
    file.put(fmt::format("G{:02} {:04} {:02} {:02} {:02} {:02} {:02}", orbit.prn, epoch.date.year,
                         epoch.date.month, epoch.date.day, epoch.hour, epoch.minute, 0));
  }
  file.put(ephemeris_real(satellite_clock(orbit, t), letter));
  file.put(ephemeris_real(orbit.clock_drift, letter));
  file.put(ephemeris_real(0.0, letter));
  file.end_line();

  const double rows[7][4] = {
      {static_cast<double>(issue), 0.0, mean_motion_correction, mean_anomaly},
      {0.0, orbit.eccentricity, 0.0, 0.0},  // sqrt(A) is written from its text below
      {static_cast<double>(seconds_of_week), 0.0, node_at_week_start, 0.0},
      {orbit.inclination, 0.0, orbit.argument_of_perigee, 0.0},
      {0.0, 1.0, static_cast<double>(week), 0.0},
      {USER_RANGE_ACCURACY, 0.0, 0.0, static_cast<double>(issue)},
      {static_cast<double>(seconds_of_week - EPHEMERIS_SPACING), FIT_INTERVAL_HOURS, 0.0, 0.0},
  };
  for (int row = 0; row < 7; ++row) {
    file.put(indent);
    for (int column = 0; column < 4; ++column) {
      if (row == 1 && column == 3) {
        file.put(root_a);
      } else {
        file.put(ephemeris_real(rows[row][column], letter));
      }
    }
    file.end_line();
  }
}

}  // namespace

void write_navigation_file(const Scenario& scenario, TextFile& file) {
  const int version = scenario.options.rinex_version != 0 ? scenario.options.rinex_version : 3;
  put_header(scenario, version, file);
  const OrbitPlan& plan = scenario.orbit;
  const std::int64_t first = tools::floor_divide(plan.first_time, EPHEMERIS_SPACING);
  const std::int64_t last_time = plan.first_time + (plan.epochs - 1) * plan.interval;
  const std::int64_t last = -tools::floor_divide(-last_time, EPHEMERIS_SPACING);
  for (std::int64_t k = first; k <= last; ++k) {
    // Issues of data count the reference times of the file, so each record's is its own.
    const int issue = static_cast<int>((k - first) % 256);
    for (const SatelliteOrbit& orbit : scenario.satellites) {
      put_ephemeris(scenario, orbit, k * EPHEMERIS_SPACING, issue, version, file);
    }
  }
}

}  // namespace dovra::sim
