// What the RINEX files of a scenario share: the calendar form of a time tag as RINEX writes it,
// header lines, and the file names in the short (RINEX 2) and long (RINEX 3) styles.
#pragma once

#include <cstdint>
#include <string>

#include "earth_model.hpp"
#include "scenario.hpp"

namespace dovra::sim {

// RINEX epochs carry seconds with seven decimals (F11.7); a tag on this grid (seconds) is
// written without loss.
constexpr double RINEX_TIME_RESOLUTION = 1e-7;  // s
constexpr std::int64_t RINEX_TIME_UNITS_PER_SECOND = 10000000;

// A time of the scenario (seconds since 0h of the reference date) as RINEX writes it: the
// calendar date and time of day, the seconds rounded to seven decimals (correctly, from the
// exact value of the double), so that a roll-over into the next minute, hour or day is carried.
struct RinexTime {
  CalendarDate date;
  std::int64_t mjd = 0;
  int day_of_year = 0;  // 1..366
  int hour = 0;
  int minute = 0;
  std::int64_t second_units = 0;  // the seconds of the minute in units of 1e-7 s, 0..599999999
};
RinexTime rinex_time(std::int64_t reference_mjd, double seconds);

// The seconds of `time` as F11.7 ("  0.0012346", " 59.9987654").
std::string rinex_seconds(const RinexTime& time);

// `content` cut or padded to 60 columns, then the label in columns 61-80.
std::string rinex_header_line(const std::string& content, const std::string& label);

// The nearest time on the RINEX epoch grid of 1e-7 s, as the double nearest to that decimal.
double on_rinex_time_grid(double seconds);

// The nearest whole millimetre (metres in, metres out), as the double nearest to that decimal:
// RINEX holds code ranges with three decimals.
double on_millimetre_grid(double metres);

// The file name of station `station`'s (0 or 1) observation file in RINEX version `version`:
// "sta10700.24o" (station, day of year, session 0, two-digit year, 'o') for version 2,
// "STA100XXX_U_20240700200_01H_30S_GO.rnx" for version 3. The station part is the name's letters
// and digits (other characters become 'X', short names are padded with 'X'), lower case in the
// short style and upper case in the long one. Times are those of the epoch grid.
std::string rinex_observation_name(const Scenario& scenario, int station, int version);

// The navigation file's name: "brdc0700.24n" for version 2,
// "BRDC00XXX_U_20240700200_01H_GN.rnx" for version 3 (start and period of the observations).
std::string rinex_navigation_name(const Scenario& scenario, int version);

}  // namespace dovra::sim
